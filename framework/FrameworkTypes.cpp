#include "framework/FrameworkTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ServiceTypes.h"
#include "framework/camera/CameraTypes.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/game_modes/GameModeSwitcher.h"
#include "framework/game_state/GameStateComponent.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/game_state/SaveFailureBanner.h"
#include "framework/ui/FrameworkUiTypes.h"
#include "framework/ui/UiToolkitTypes.h"

namespace Modules::Framework {

// Execution orders: lower runs first within a frame phase. Components that build indexes on their
// first frame run before -100..0; the game state manager loads last in the first frame so that
// everything it restores into exists.
namespace ExecutionOrder {
constexpr int GameState = 1000;
// The modes are built and the first mode entered once every state is restored: entering the map
// asks whether the story has begun.
constexpr int GameModes = 1100;
} // namespace ExecutionOrder

void RegisterFrameworkTypes()
{
    using namespace Engine;
    RegisterComponent<GameModes::GameModeBehaviour>("GameModeBehaviour");
    RegisterComponent<GameModes::GameModeManager>("GameModeManager").Order(ExecutionOrder::GameModes);
    RegisterComponent<GameModes::GameModeSwitcher>("GameModeSwitcher");
    RegisterComponent<GameState::Components::GameStateComponent>("GameStateComponent");
    RegisterComponent<GameState::Managers::GameStateManager>("GameStateManager").Order(ExecutionOrder::GameState);
    RegisterComponent<GameState::Components::SaveFailureBanner>("SaveFailureBanner");
    UI::RegisterUiToolkitTypes();
    UI::RegisterFrameworkUiTypes();
    // After the toolkit and the screen and popup bases: the service screens and popups derive from them.
    RegisterServiceTypes();
    Camera::RegisterCameraTypes();
}

} // namespace Modules::Framework
