/*
 * Teaches the player to start one particular quest from the quest book. OnCreate subscribes to two
 * events: a popup being shown can show the hint, and a quest starting can complete it. In between,
 * OnUpdate keeps the overlay in step with the book, while the hint itself still counts as visible.
 */
#include "game/tutorial/components/TutorialFirstQuest.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/managers/QuestManager.h"

namespace Modules::Game::Tutorial::Components {

void TutorialFirstQuest::OnCreate()
{
    // The base sets gameModeManager, which OnUpdate reads, and subscribes the overlay to mode
    // switches.
    TutorialMapHint::OnCreate();
    Engine::Scene& scene = GetScene();
    popupManager = scene.FindFirst<::Framework::UI::Popups::PopupManager>();
    questManager = scene.FindFirst<QuestSystem::Managers::QuestManager>();
    Engine::Ref<TutorialFirstQuest> self(this);
    if (auto* popups = popupManager.Get())
        popupSubscription = popups->onShowPopup.Subscribe([self](const ::Framework::UI::Popups::Events::ShowPopupEvent& event) {
            TutorialFirstQuest* hint = self.Get();
            // The guard also rejects a hint that is already done, so opening the book again later
            // does not bring it back.
            if (hint && hint->IsGuardPassed() && hint->IsFirstQuestInList() && event.popupId == hint->popupIdQuestBook)
                hint->Show();
        });
    if (auto* quests = questManager.Get())
        questStartSubscription = quests->onQuestStart.Subscribe([self](const QuestSystem::Events::QuestStartEvent& event) {
            TutorialFirstQuest* hint = self.Get();
            // The quest starting while this hint is hidden does not mark it done.
            if (hint && hint->IsVisible() && event.questId == hint->questId)
                hint->Complete();
        });
}

void TutorialFirstQuest::OnUpdate()
{
    Engine::SceneObject* overlay = content.Get();
    const ::Framework::UI::Popups::PopupManager* popups = popupManager.Get();
    const Framework::GameModes::GameModeManager* modes = gameModeManager.Get();
    const Framework::GameModes::GameModeBehaviour* mode = modes ? modes->FindActiveGameMode() : nullptr;
    // Off the map the hint's content is hidden already, by the mode.
    if (!overlay || !popups || !IsVisible() || !mode || mode->gameModeId != MapGameModeId)
        return;
    // Returning to the map switches the overlay on through ShowContentFor even if the book is
    // closed; this check then switches it off.
    const bool isBookShown = popups->IsVisible(popupIdQuestBook);
    // Acts on a change only. Without this return the text would be typed from the start at each
    // update while the book is open.
    if (overlay->IsActiveSelf() == isBookShown)
        return;
    overlay->SetActive(isBookShown);
    if (isBookShown)
        WriteText();
}

bool TutorialFirstQuest::IsFirstQuestInList() const
{
    // With no quest manager or no open quest this is null, and the hint does not show.
    const QuestSystem::DataObjects::QuestDefinition* next = FindNextQuest(questManager.Get());
    return next && next->questId == questId;
}

void TutorialFirstQuest::Reflect(Engine::TypeBuilder<TutorialFirstQuest>& type)
{
    type.Field("questId", &TutorialFirstQuest::questId).Field("popupIdQuestBook", &TutorialFirstQuest::popupIdQuestBook);
}

} // namespace Modules::Game::Tutorial::Components
