/*
 * Registers LoadingScreen with the engine under the string name content uses for it, without
 * stating a base type.
 */
#include "framework/ui/screens/loading/LoadingScreenTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/screens/loading/LoadingScreen.h"

namespace Modules::Framework::UI::Screens::Loading {

void RegisterLoadingScreenTypes() { Engine::RegisterComponent<LoadingScreen>("LoadingScreen"); }

} // namespace Modules::Framework::UI::Screens::Loading
