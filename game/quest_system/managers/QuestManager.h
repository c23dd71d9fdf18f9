#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "framework/analytics/events/ProgressionEvent.h"
#include "game/quest_system/data_objects/QuestEnums.h"
#include "game/quest_system/data_objects/QuestExecutionContext.h"
#include "game/quest_system/events/QuestCompleteEvent.h"
#include "game/quest_system/events/QuestManagerStateChangeEvent.h"
#include "game/quest_system/events/QuestStartEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}
namespace Modules::Framework::GameState::Managers {
class GameStateManager;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterCollection;
class QuestChapterDefinition;
class QuestDefinition;
} // namespace Modules::Game::QuestSystem::DataObjects
namespace Modules::Game::QuestSystem::Handlers {
class QuestStepHandlerFactory;
}

namespace Modules::Game::QuestSystem::Managers {

class QuestChapterStateManager;
class QuestStateManager;

// The story's state machine. It starts chapters and quests, runs a quest's steps one after the other
// through their handlers, charges a quest's price, marks quests and chapters complete, applies the
// unlock rules, saves all game state when a quest is completed for the first time and when a chapter
// is completed, and hands over to the chapter and quest popups whenever the player has to confirm.
// It never reads the player's input itself (but for the developer key Y): popups and the quest
// book call its operations.
//
// While a quest runs, saves of all game state are held back until its completion: a quest cut off
// by the end of the game then leaves no trace (its price and its changes to the world are not
// stored) and can simply be played again.
class QuestManager : public Engine::Component {
public:
    using State = DataObjects::QuestManagerState;

    std::shared_ptr<const DataObjects::QuestChapterCollection> questChapterCollection;
    Engine::Event<Events::QuestStartEvent> onQuestStart;
    Engine::Event<Events::QuestCompleteEvent> onQuestComplete;
    Engine::Event<Events::QuestManagerStateChangeEvent> onStateChange;
    Framework::Analytics::Events::ProgressionEvent onTrackQuest;

    QuestManager();
    ~QuestManager() override;

    // Charges the quest's price (without a balance check: the quest book checks) and runs it.
    void StartQuest(const std::string& questId);
    void StartFirstChapter();
    // Unlocks the chapter and its opening quests and shows its start popup.
    void StartChapter(const std::string& chapterId);
    // The chapter start popup's tap: on to the chapter's intro.
    void ContinueToIntro();
    // The quest complete popup's tap (and at once for hidden quests and replays).
    void FinishQuest();
    // The chapter complete popup's tap: on to the next chapter.
    void FinishChapter();

    // Up to numQuests unlocked, incomplete normal quests of the current chapter, in chapter order; at
    // least one when any qualifies. Hidden quests are never listed (includeHidden has no effect).
    std::vector<const DataObjects::QuestDefinition*> FindNextQuests(int numQuests, bool includeHidden) const;
    // The first chapter that is unlocked and not complete, or null.
    const DataObjects::QuestChapterDefinition* GetCurrentChapter() const;
    // The share of the chapter's normal quests that are complete now (end) and before the latest
    // completion (start); both 0 for an unknown chapter or one without normal quests.
    void GetChapterProgress(const std::string& chapterId, float& progressStart, float& progressEnd) const;

    bool IsQuestUnlocked(const std::string& questId) const;
    bool IsQuestComplete(const std::string& questId) const;
    bool IsQuestDone(const std::string& questId) const;
    bool IsChapterUnlocked(const std::string& chapterId) const;
    bool IsChapterComplete(const std::string& chapterId) const;
    bool IsChapterDone(const std::string& chapterId) const;
    bool IsFirstChapterUnlocked() const;
    bool IsQuestInProgress() const { return context.has_value(); }
    const DataObjects::QuestExecutionContext* GetContext() const { return context ? &*context : nullptr; }

    State GetState() const { return state; }
    // Raises onStateChange when the state changes; listeners run inside the call.
    void SetState(State newState);

    static void Reflect(Engine::TypeBuilder<QuestManager>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void UpdateQuestRunning();
    void CompleteQuest();
    void UpdateQuestFinished();
    bool ProceedToHiddenQuest();
    bool ProceedToChapterComplete();
    bool UnlockChapter(const std::string& chapterId);
    std::vector<std::string> UnlockQuestsOnComplete();
    void UnlockQuestsAtChapterStart(const std::string& chapterId);
    void UpdateChapterIntro();
    void CompleteChapter(const std::string& chapterId);
    void UpdateChapterFinished();
    bool ProceedToNextChapter();
    bool AreAllChapterQuestsComplete(const std::string& chapterId) const;
    const DataObjects::QuestDefinition* FindNextHiddenQuest() const;
    const DataObjects::QuestChapterDefinition* FindNextChapter() const;
    void HoldSaves(bool isHeld);
    void SaveAll();

    Engine::Ref<Framework::Currency::Managers::CurrencyManager> currencyManager;
    Engine::Ref<Framework::GameState::Managers::GameStateManager> gameStateManager;
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<QuestStateManager> questStateManager;
    Engine::Ref<QuestChapterStateManager> questChapterStateManager;
    std::unique_ptr<Handlers::QuestStepHandlerFactory> questStepHandlerFactory;
    std::optional<DataObjects::QuestExecutionContext> context;
    State state = State::Idle;
};

} // namespace Modules::Game::QuestSystem::Managers
