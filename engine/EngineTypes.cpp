#include "engine/EngineTypes.h"

#include "engine/physics/PhysicsTypes.h"

namespace Engine {

void RegisterEngineTypes()
{
    // Engine components (renderers, UI, audio) register here as they are added.
    RegisterPhysicsTypes();
}

} // namespace Engine
