/*
 * Makes the ResetPrefs component known to the engine under the name "ResetPrefs".
 */
#include "game/utilities/UtilityTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "game/utilities/ResetPrefs.h"

namespace Modules::Game::Utilities {

void RegisterUtilityTypes() { Engine::RegisterComponent<ResetPrefs>("ResetPrefs"); }

} // namespace Modules::Game::Utilities
