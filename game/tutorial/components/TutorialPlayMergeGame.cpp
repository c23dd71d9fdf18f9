/*
 * Sends the player to the dream board when the next quest can't be paid for. The mode manager
 * drives both ends: onChange, which carries the previous and the current mode, can show the hint,
 * and onActivate for \"merge\" completes it.
 */
#include "game/tutorial/components/TutorialPlayMergeGame.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"
#include "game/quest_system/managers/QuestManager.h"

namespace Modules::Game::Tutorial::Components {

using namespace Framework::GameModes::Events;

void TutorialPlayMergeGame::OnCreate()
{
    // Must come first, as the base fills gameModeManager, which is read below.
    TutorialMapHint::OnCreate();
    Engine::Scene& scene = GetScene();
    currencyManager = scene.FindFirst<Framework::Currency::Managers::CurrencyManager>();
    questManager = scene.FindFirst<QuestSystem::Managers::QuestManager>();
    Framework::GameModes::GameModeManager* modes = gameModeManager.Get();
    if (!modes)
        return;
    Engine::Ref<TutorialPlayMergeGame> self(this);
    changeSubscription = modes->onChange.Subscribe([self](const GameModeChangeEvent& event) {
        TutorialPlayMergeGame* hint = self.Get();
        // The negated check also holds when no quest is open, or when the quest or currency
        // manager is missing.
        if (hint && hint->IsGuardPassed() && hint->CheckPrevious() && !hint->HasEnoughDreamPoints() &&
            IsArrivalOnMap(event.gameModeIdPrevious, event.gameModeIdCurrent))
            hint->Show();
    });
    activateSubscription = modes->onActivate.Subscribe([self](const GameModeActivateEvent& event) {
        TutorialPlayMergeGame* hint = self.Get();
        if (hint && hint->IsVisible() && event.gameModeId == "merge")
            hint->Complete();
    });
}

bool TutorialPlayMergeGame::HasEnoughDreamPoints() const
{
    // The class name is needed: this method hides the base's static one of the same name.
    return TutorialMapHint::HasEnoughDreamPoints(questManager.Get(), currencyManager.Get());
}

// The class adds no fields to those of its bases.
void TutorialPlayMergeGame::Reflect(Engine::TypeBuilder<TutorialPlayMergeGame>&) {}

} // namespace Modules::Game::Tutorial::Components
