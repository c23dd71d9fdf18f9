/*
 * Tells the engine's component registry the name of each tutorial component and manager, and the
 * base type of those that derive from another registered type. The base links repeat the C++
 * inheritance: the four concrete hints name TutorialMapHint, which in turn names
 * TutorialComponent.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/game_state/GameStateComponent.h"
#include "game/tutorial/components/TutorialComponent.h"
#include "game/tutorial/components/TutorialFirstQuest.h"
#include "game/tutorial/components/TutorialMapHint.h"
#include "game/tutorial/components/TutorialPlayMergeGame.h"
#include "game/tutorial/components/TutorialPointer.h"
#include "game/tutorial/components/TutorialQuestBookOpenAfterQuest.h"
#include "game/tutorial/components/TutorialStartNextQuest.h"
#include "game/tutorial/managers/TutorialManager.h"
#include "game/tutorial/managers/TutorialStateManager.h"

namespace Modules::Game::Tutorial {

void RegisterTutorialTypes()
{
    using namespace Engine;
    using Framework::GameState::Components::GameStateComponent;
    RegisterComponent<Managers::TutorialStateManager>("TutorialStateManager").Base<GameStateComponent>();
    RegisterComponent<Managers::TutorialManager>("TutorialManager");
    // The bases come before the types that name them: TutorialComponent first, then
    // TutorialMapHint, then the hints.
    RegisterComponent<Components::TutorialComponent>("TutorialComponent");
    RegisterComponent<Components::TutorialMapHint>("TutorialMapHint").Base<Components::TutorialComponent>();
    // Each hint's Reflect lists just the fields its own class adds, so this link has to match the
    // class's real C++ base.
    RegisterComponent<Components::TutorialFirstQuest>("TutorialFirstQuest").Base<Components::TutorialMapHint>();
    RegisterComponent<Components::TutorialPlayMergeGame>("TutorialPlayMergeGame").Base<Components::TutorialMapHint>();
    RegisterComponent<Components::TutorialStartNextQuest>("TutorialStartNextQuest").Base<Components::TutorialMapHint>();
    RegisterComponent<Components::TutorialQuestBookOpenAfterQuest>("TutorialQuestBookOpenAfterQuest").Base<Components::TutorialMapHint>();
    // Not a hint: it derives from the engine's Component directly and has no tutorial id or done
    // state.
    RegisterComponent<Components::TutorialPointer>("TutorialPointer");
}

} // namespace Modules::Game::Tutorial
