/*
 * Leads the player back to the quest book after a story scene. A switch from mode \"quest\" to the
 * map can show the hint, if the quest manager reports questId complete and chapterId not. The
 * quest book popup being shown then completes it.
 */
#include "game/tutorial/components/TutorialQuestBookOpenAfterQuest.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/tutorial/TutorialMessages.h"

namespace Modules::Game::Tutorial::Components {

void TutorialQuestBookOpenAfterQuest::OnCreate()
{
    // Needed before the subscriptions below, since the base looks up gameModeManager.
    TutorialMapHint::OnCreate();
    Engine::Scene& scene = GetScene();
    popupManager = scene.FindFirst<::Framework::UI::Popups::PopupManager>();
    questManager = scene.FindFirst<QuestSystem::Managers::QuestManager>();
    Engine::Ref<TutorialQuestBookOpenAfterQuest> self(this);
    if (auto* modes = gameModeManager.Get())
        changeSubscription = modes->onChange.Subscribe([self](const Framework::GameModes::Events::GameModeChangeEvent& event) {
            TutorialQuestBookOpenAfterQuest* hint = self.Get();
            // Unlike TutorialPlayMergeGame and TutorialStartNextQuest, this trigger does not ask
            // CheckPrevious, so tutorialIdPrevious has no effect here. Progress is read at the
            // moment of the switch: \"quest\" to \"main\" can show the hint, \"merge\" to \"main\"
            // can't.
            if (hint && hint->IsGuardPassed() && hint->IsQuestComplete() && !hint->IsChapterComplete() &&
                event.gameModeIdCurrent == MapGameModeId && event.gameModeIdPrevious == "quest")
                hint->Show();
        });
    if (auto* popups = popupManager.Get())
        popupSubscription = popups->onShowPopup.Subscribe([self](const ::Framework::UI::Popups::Events::ShowPopupEvent& event) {
            TutorialQuestBookOpenAfterQuest* hint = self.Get();
            if (!hint)
                return;
            // Logs each popup shown while the hint exists, whether or not the hint is visible or
            // the popup is the quest book.
            Engine::Log::Info(TutorialMessages::ShowPopup(event.popupId));
            // Opening the book while the hint is hidden does not use it up; it can still show
            // after a later story.
            if (hint->IsVisible() && event.popupId == hint->popupIdQuestBook)
                hint->Complete();
        });
}

bool TutorialQuestBookOpenAfterQuest::IsQuestComplete() const
{
    const QuestSystem::Managers::QuestManager* quests = questManager.Get();
    // False without a quest manager, which keeps the hint hidden.
    return quests && quests->IsQuestComplete(questId);
}

bool TutorialQuestBookOpenAfterQuest::IsChapterComplete() const
{
    const QuestSystem::Managers::QuestManager* quests = questManager.Get();
    // Also false without a quest manager, which would read as an open chapter; the trigger stays
    // closed then because IsQuestComplete fails.
    return quests && quests->IsChapterComplete(chapterId);
}

void TutorialQuestBookOpenAfterQuest::Reflect(Engine::TypeBuilder<TutorialQuestBookOpenAfterQuest>& type)
{
    type.Field("popupIdQuestBook", &TutorialQuestBookOpenAfterQuest::popupIdQuestBook)
        .Field("chapterId", &TutorialQuestBookOpenAfterQuest::chapterId)
        .Field("questId", &TutorialQuestBookOpenAfterQuest::questId);
}

} // namespace Modules::Game::Tutorial::Components
