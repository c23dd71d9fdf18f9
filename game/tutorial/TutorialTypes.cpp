#include "game/tutorial/TutorialTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/game_state/GameStateComponent.h"
#include "game/tutorial/components/TutorialComponent.h"
#include "game/tutorial/managers/TutorialManager.h"
#include "game/tutorial/managers/TutorialStateManager.h"

namespace Modules::Game::Tutorial {

void RegisterTutorialTypes()
{
    using namespace Engine;
    using Framework::GameState::Components::GameStateComponent;
    RegisterComponent<Managers::TutorialStateManager>("TutorialStateManager").Base<GameStateComponent>();
    RegisterComponent<Managers::TutorialManager>("TutorialManager");
    RegisterComponent<Components::TutorialComponent>("TutorialComponent");
}

} // namespace Modules::Game::Tutorial
