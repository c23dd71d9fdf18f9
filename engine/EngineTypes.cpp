#include "engine/EngineTypes.h"

namespace Engine {

void RegisterEngineTypes()
{
    // Engine components (renderers, UI, audio) register here as they are added.
}

} // namespace Engine
