/*
 * Points the player to the quest book when the next quest can be paid for. A mode switch to the
 * map can show the hint, and the quest book popup being shown completes it. It is the counterpart
 * of TutorialPlayMergeGame, which listens for the same switches but needs the opposite answer
 * about the balance.
 */
#include "game/tutorial/components/TutorialStartNextQuest.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/quest_system/managers/QuestManager.h"

namespace Modules::Game::Tutorial::Components {

void TutorialStartNextQuest::OnCreate()
{
    // The base's lookups come first: gameModeManager is read below, and the guard needs
    // tutorialManager.
    TutorialMapHint::OnCreate();
    Engine::Scene& scene = GetScene();
    currencyManager = scene.FindFirst<Framework::Currency::Managers::CurrencyManager>();
    popupManager = scene.FindFirst<::Framework::UI::Popups::PopupManager>();
    questManager = scene.FindFirst<QuestSystem::Managers::QuestManager>();
    Engine::Ref<TutorialStartNextQuest> self(this);
    if (auto* modes = gameModeManager.Get())
        changeSubscription = modes->onChange.Subscribe([self](const Framework::GameModes::Events::GameModeChangeEvent& event) {
            TutorialStartNextQuest* hint = self.Get();
            // The balance is checked at the moment of the switch; points gained while already on
            // the map do not show the hint until the next arrival.
            if (hint && hint->IsGuardPassed() && hint->CheckPrevious() && hint->HasEnoughDreamPoints() &&
                IsArrivalOnMap(event.gameModeIdPrevious, event.gameModeIdCurrent))
                hint->Show();
        });
    if (auto* popups = popupManager.Get())
        popupSubscription = popups->onShowPopup.Subscribe([self](const ::Framework::UI::Popups::Events::ShowPopupEvent& event) {
            TutorialStartNextQuest* hint = self.Get();
            // Only a visible hint is completed, so opening the book beforehand leaves it to show
            // later.
            if (hint && hint->IsVisible() && event.popupId == hint->popupIdQuestBook)
                hint->Complete();
        });
}

bool TutorialStartNextQuest::HasEnoughDreamPoints() const
{
    // False when either manager is missing, so the hint then stays hidden.
    return TutorialMapHint::HasEnoughDreamPoints(questManager.Get(), currencyManager.Get());
}

void TutorialStartNextQuest::Reflect(Engine::TypeBuilder<TutorialStartNextQuest>& type)
{
    type.Field("popupIdQuestBook", &TutorialStartNextQuest::popupIdQuestBook);
}

} // namespace Modules::Game::Tutorial::Components
