/*
 * Plays the story as a state machine driven by the frame update. Starting a chapter unlocks its
 * first quests and shows a popup; the intro then plays a hidden quest if one is open. A running
 * quest lives in `context`, which works through the steps with one handler at a time. When they
 * run out, the completion is recorded, saved and shown, and the manager goes on to a hidden quest,
 * the end of the chapter or idling. Saves are held while a quest runs, so that its price and its
 * completion are stored together.
 */
#include "game/quest_system/managers/QuestManager.h"

#include "engine/core/Log.h"
#include "engine/input/Key.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/utilities/DeveloperKeys.h"
#include "game/quest_system/QuestMessages.h"
#include "game/quest_system/data_objects/ChapterCompletePopupArgs.h"
#include "game/quest_system/data_objects/ChapterStartPopupArgs.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestChapterState.h"
#include "game/quest_system/data_objects/QuestCompletePopupArgs.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/data_objects/QuestState.h"
#include "game/quest_system/handlers/QuestStepHandler.h"
#include "game/quest_system/handlers/QuestStepHandlerFactory.h"
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestStateManager.h"

#include <algorithm>

#include <cassert>

namespace Modules::Game::QuestSystem::Managers {

using namespace DataObjects;
using Framework::Analytics::Events::ProgressionStatus;

// Section: life and the frame

QuestManager::QuestManager() : questStepHandlerFactory(std::make_unique<Handlers::QuestStepHandlerFactory>()) {}

// Defined in this file because deleting the factory needs its complete type, which is included
// above.
QuestManager::~QuestManager() = default;

// The managers the story works with live in the game's scene beside this one; a quest or chapter
// may be started in the frame the scene starts, before anyone's first frame.
void QuestManager::OnCreate()
{
    Engine::Scene& scene = GetScene();
    currencyManager = scene.FindFirst<Framework::Currency::Managers::CurrencyManager>();
    gameStateManager = scene.FindFirst<Framework::GameState::Managers::GameStateManager>();
    popupManager = scene.FindFirst<::Framework::UI::Popups::PopupManager>();
    questStateManager = scene.FindFirst<QuestStateManager>();
    questChapterStateManager = scene.FindFirst<QuestChapterStateManager>();
    // The game state and popup managers are left out of the check: without them saves and popups
    // are passed over. The assert is gone in builds with NDEBUG, so the code below still tests
    // each reference before using it.
    assert(currencyManager && questStateManager && questChapterStateManager &&
           "the story needs the balances and the quest and chapter states beside it");
}

void QuestManager::OnDestroy()
{
    // A quest cut short here would otherwise leave the hold on the game state manager in place
    // after this manager is gone.
    HoldSaves(false);
    if (context)
        questStepHandlerFactory->Destroy(context->questStepHandler.Get());
    onQuestStart.RemoveAllListeners();
    onQuestComplete.RemoveAllListeners();
    onStateChange.RemoveAllListeners();
    onTrackQuest.RemoveAllListeners();
}

void QuestManager::OnUpdate()
{
    // A testing aid: jump to the second chapter. Only with developer keys switched on (--dev).
    if (Framework::Utilities::DeveloperKeys::WasPressedThisFrame(Engine::Key::Y) && questChapterCollection &&
        questChapterCollection->Count() >= 2 && questChapterCollection->chapters[1])
        StartChapter(questChapterCollection->chapters[1]->chapterId);

    // One case runs per update. A state set inside a case is acted on in the next update, so a
    // chain such as QuestFinished to ChapterCompleted to a new chapter is spread over several
    // frames.
    switch (state) {
    case State::QuestStarted:
        SetState(State::QuestRunning);
        break;
    case State::QuestRunning:
        UpdateQuestRunning();
        break;
    case State::QuestFinished:
        UpdateQuestFinished();
        break;
    case State::ChapterIntro:
        UpdateChapterIntro();
        break;
    case State::ChapterFinished:
        UpdateChapterFinished();
        break;
    case State::Idle:
    case State::QuestCompleted:
    case State::ChapterStarted:
    case State::ChapterCompleted:
        break; // each waits for a call from outside
    }
}

void QuestManager::SetState(State newState)
{
    // Setting the current state again sends no event, so listeners hear of real changes only.
    if (newState == state)
        return;
    const State previous = state;
    // Stored before the event goes out, so that a listener that reads the state, or calls back
    // into the manager, meets the new one.
    state = newState;
    onStateChange.Invoke(Events::QuestManagerStateChangeEvent(previous, newState));
}

// Section: quests

void QuestManager::StartQuest(const std::string& questId)
{
    // Quests are not queued: while one is running, a second start is refused and the running one
    // is left untouched.
    if (context) {
        Engine::Log::Warning(QuestMessages::QuestContextIsNotNull(questId));
        return;
    }
    const QuestDefinition* quest = questChapterCollection ? questChapterCollection->FindQuestDefinition(questId) : nullptr;
    if (!quest) {
        // The manager stays idle; the quest mode sees that and takes the player back to the map.
        Engine::Log::Warning(QuestMessages::QuestDefinitionNotFound(questId));
        return;
    }
    // The quest book checked the balance; a price that cannot be paid is simply not taken.
    // A quest without a price (an intro, a scene after a quest) has nothing to take.
    if (Framework::Currency::Managers::CurrencyManager* currencies = currencyManager.Get(); currencies && quest->costs.amount != 0)
        currencies->Debit(quest->costs);
    // The step id starts at -1 because an update asks for stepId + 1, which makes step 0 the first
    // one.
    context = QuestExecutionContext{ quest, -1, nullptr };
    // Held before the state change and the events go out, so that a save requested by a listener
    // cannot store the price without the completion.
    HoldSaves(true);
    SetState(State::QuestRunning);
    onQuestStart.Invoke(Events::QuestStartEvent(questId));
    onTrackQuest.Invoke(quest->questId, ProgressionStatus::Start);
}

void QuestManager::UpdateQuestRunning()
{
    if (!context)
        return;
    if (Handlers::QuestStepHandler* handler = context->questStepHandler.Get(); handler && handler->IsFinished()) {
        questStepHandlerFactory->Destroy(handler);
        // Cleared by hand so that the test below finds the slot empty in this same update and the
        // next step follows without a lost frame.
        context->questStepHandler = nullptr;
    }
    if (!context->questStepHandler) {
        // In a quest with steps 0 to 2, stepId is 2 while the last one runs. Once that is
        // finished, step 3 is looked for and not found, and the quest completes.
        if (const auto* step = context->questDefinition->FindStep(context->stepId + 1)) {
            // Counted up before the handler is created, so that a step without one is not tried
            // again on the next update.
            ++context->stepId;
            // A step without a handler is skipped: the context stays without one and the next
            // update moves on to the following step.
            if (Handlers::QuestStepHandler* created = questStepHandlerFactory->Create(GetScene(), step)) {
                created->questDefinition = context->questDefinition;
                created->questStepDefinition = step;
                context->questStepHandler = created;
            }
            // At most one step is taken up per update, even when it turned out to have no handler.
            return;
        }
        CompleteQuest();
    }
}

void QuestManager::CompleteQuest()
{
    if (!context)
        return;
    // Refers to the definition itself and not to the context, which FinishQuest throws away.
    const QuestDefinition& quest = *context->questDefinition;
    Engine::Log::Info(QuestMessages::CompleteQuest(quest.questId));
    if (IsQuestComplete(quest.questId)) {
        // A replay: no event, no unlocks, no save, no popup.
        FinishQuest();
        return;
    }
    // Marked before the event and the unlocking: UnlockQuestsOnComplete asks which quests are
    // complete, and this one has to count among them.
    if (QuestStateManager* quests = questStateManager.Get())
        quests->MarkComplete(quest.questId, true);
    onTrackQuest.Invoke(quest.questId, ProgressionStatus::Complete);
    onQuestComplete.Invoke(Events::QuestCompleteEvent(quest.questId));
    // Runs before the save, so that the newly opened quests are stored along with the completion
    // that opened them.
    UnlockQuestsOnComplete();
    // The completion save is the one the quest was waiting for: from here on its price and its
    // changes are stored with its completion.
    HoldSaves(false);
    SaveAll();
    SetState(State::QuestCompleted);
    // A quest with a popup waits in QuestCompleted until FinishQuest is called from outside.
    if (!quest.IsHidden()) {
        if (::Framework::UI::Popups::PopupManager* popups = popupManager.Get())
            popups->Show("quest_complete", std::make_shared<QuestCompletePopupArgs>(&quest));
        return;
    }
    // A hidden quest has no popup to wait for, so it finishes itself and the story moves on in the
    // next update.
    FinishQuest();
}

void QuestManager::FinishQuest()
{
    if (context)
        Engine::Log::Info(QuestMessages::FinishQuest(context->questDefinition->questId, context->stepId));
    // Must be empty before QuestFinished is handled, because StartQuest refuses the next hidden
    // quest while a context is set. The log line above still needs it, so it comes first.
    context.reset();
    // A replay gets here without the release in CompleteQuest. After a first completion the hold
    // is already gone and this only repeats it.
    HoldSaves(false);
    SetState(State::QuestFinished);
}

void QuestManager::UpdateQuestFinished()
{
    // Hidden quests go first. One that is still open also keeps the chapter from counting as
    // complete, so its scene plays before the chapter is closed.
    if (ProceedToHiddenQuest())
        Engine::Log::Info(QuestMessages::ToHiddenQuest);
    else if (ProceedToChapterComplete())
        Engine::Log::Info(QuestMessages::ToChapterComplete);
    else
        SetState(State::Idle);
}

bool QuestManager::ProceedToHiddenQuest()
{
    const QuestDefinition* hidden = FindNextHiddenQuest();
    if (!hidden)
        return false;
    StartQuest(hidden->questId);
    // True tells the caller that the next move was left to StartQuest, so it does not set a state
    // of its own.
    return true;
}

bool QuestManager::ProceedToChapterComplete()
{
    // Only a chapter that is not yet complete can be current, so one that has been closed is not
    // closed a second time from here.
    const QuestChapterDefinition* chapter = GetCurrentChapter();
    if (!chapter || !AreAllChapterQuestsComplete(chapter->chapterId))
        return false;
    CompleteChapter(chapter->chapterId);
    return true;
}

std::vector<std::string> QuestManager::UnlockQuestsOnComplete()
{
    std::vector<std::string> unlocked;
    if (!questChapterCollection)
        return unlocked;
    // Goes through all chapters, so a quest may depend on quests of another chapter. One pass is
    // enough: unlocking a quest completes nothing and so cannot make a further one ready.
    for (const auto& chapter : *questChapterCollection) {
        if (!chapter)
            continue;
        for (const auto& quest : *chapter) {
            // Quests that are already open are passed over, so the returned list names only those
            // opened by this call.
            if (!quest || quest->questUnlockCondition != QuestUnlockCondition::UnlockOnComplete ||
                IsQuestUnlocked(quest->questId))
                continue;
            // Needed because std::all_of is true for an empty list: a quest that names no
            // requirement would open as soon as any other quest was completed.
            if (quest->unlockOnComplete.empty()) {
                Engine::Log::Warning(QuestMessages::MissingQuestRequirement(quest->questId));
                continue;
            }
            // An id that names no quest never counts as complete.
            const bool isReady = std::all_of(quest->unlockOnComplete.begin(), quest->unlockOnComplete.end(),
                                             [this](const std::string& required) { return IsQuestComplete(required); });
            if (!isReady)
                continue;
            if (QuestStateManager* quests = questStateManager.Get())
                if (QuestState* questState = quests->GetOrCreate(quest->questId))
                    questState->unlocked = true;
            unlocked.push_back(quest->questId);
            Engine::Log::Info(QuestMessages::UnlockQuest(quest->questId));
        }
    }
    return unlocked;
}

const QuestDefinition* QuestManager::FindNextHiddenQuest() const
{
    const QuestChapterDefinition* chapter = GetCurrentChapter();
    if (!chapter)
        return nullptr;
    // Takes the first match in the chapter's order. Since completed quests are passed over, asking
    // again after each scene leads through several hidden quests one after another.
    for (const auto& quest : *chapter)
        if (quest && quest->IsHidden() && IsQuestUnlocked(quest->questId) && !IsQuestComplete(quest->questId))
            return quest.get();
    return nullptr;
}

// Section: chapters

void QuestManager::StartFirstChapter() { StartChapter(questChapterCollection ? questChapterCollection->FirstChapterId() : ""); }

void QuestManager::StartChapter(const std::string& chapterId)
{
    const QuestChapterDefinition* chapter = questChapterCollection ? questChapterCollection->FindById(chapterId) : nullptr;
    if (!chapter) {
        // Without a chapter there is no start popup to tap, so nothing would move the story on:
        // idle instead, which takes the player back to the map.
        Engine::Log::Warning(QuestMessages::QuestChapterDefinitionNotFound(chapterId));
        SetState(State::Idle);
        return;
    }
    // Unlocks before the popup is shown, so that the intro's search for a hidden quest finds this
    // chapter's opening quests already open.
    UnlockChapter(chapterId);
    if (::Framework::UI::Popups::PopupManager* popups = popupManager.Get())
        popups->Show("chapter_start", std::make_shared<ChapterStartPopupArgs>(chapter));
    // The manager now waits; only a later ContinueToIntro leads from here into the intro.
    SetState(State::ChapterStarted);
}

bool QuestManager::UnlockChapter(const std::string& chapterId)
{
    if (!questChapterCollection || !questChapterCollection->FindById(chapterId))
        return false;
    if (QuestChapterStateManager* chapters = questChapterStateManager.Get())
        if (QuestChapterState* chapterState = chapters->GetOrCreate(chapterId))
            chapterState->unlocked = true;
    // Also runs for a chapter that was open before, which picks up opening quests that have no
    // unlocked state yet.
    UnlockQuestsAtChapterStart(chapterId);
    return true;
}

void QuestManager::UnlockQuestsAtChapterStart(const std::string& chapterId)
{
    const QuestChapterDefinition* chapter = questChapterCollection ? questChapterCollection->FindById(chapterId) : nullptr;
    QuestStateManager* quests = questStateManager.Get();
    if (!chapter || !quests)
        return;
    // Only raises the unlocked flag. Starting a chapter again therefore leaves the completion of
    // its quests as it was.
    for (const auto& quest : *chapter)
        if (quest && quest->questUnlockCondition == QuestUnlockCondition::UnlockAtChapterStart)
            if (QuestState* questState = quests->GetOrCreate(quest->questId))
                questState->unlocked = true;
}

void QuestManager::ContinueToIntro()
{
    // A second or late tap on the start popup must not throw a running quest or an idle manager
    // back into the intro.
    if (state != State::ChapterStarted) {
        Engine::Log::Info(QuestMessages::CannotContinueToIntro(GetStateName(state)));
        return;
    }
    SetState(State::ChapterIntro);
}

void QuestManager::UpdateChapterIntro()
{
    // Starts one hidden quest at most. If two are open, the second is started by
    // UpdateQuestFinished after the first has ended, without a return to this state.
    if (ProceedToHiddenQuest())
        return;
    Engine::Log::Info(QuestMessages::NoHiddenQuestForIntro);
    SetState(State::Idle);
}

void QuestManager::CompleteChapter(const std::string& chapterId)
{
    if (const QuestChapterDefinition* chapter = questChapterCollection ? questChapterCollection->FindById(chapterId) : nullptr) {
        if (QuestChapterStateManager* chapters = questChapterStateManager.Get())
            if (QuestChapterState* chapterState = chapters->GetOrCreate(chapterId))
                chapterState->complete = true;
        // Saved before the popup appears, so the completion does not depend on the player tapping
        // it away.
        SaveAll();
        if (::Framework::UI::Popups::PopupManager* popups = popupManager.Get())
            popups->Show("chapter_complete", std::make_shared<ChapterCompletePopupArgs>(chapter));
    }
    // Waits for FinishChapter, which lets the next update look for the following chapter.
    SetState(State::ChapterCompleted);
}

void QuestManager::FinishChapter()
{
    Engine::Log::Info(QuestMessages::FinishChapter);
    SetState(State::ChapterFinished);
}

void QuestManager::UpdateChapterFinished()
{
    if (ProceedToNextChapter())
        Engine::Log::Info(QuestMessages::ToNextChapter);
    else
        SetState(State::Idle);
}

bool QuestManager::ProceedToNextChapter()
{
    const QuestChapterDefinition* next = FindNextChapter();
    Engine::Log::Info(QuestMessages::NextChapter);
    Engine::Log::Info(next ? std::string_view(next->title) : QuestMessages::NoneFound);
    if (!next)
        return false;
    // StartChapter sets the state itself, which is why UpdateChapterFinished goes to Idle only
    // when no chapter was found.
    StartChapter(next->chapterId);
    return true;
}

bool QuestManager::AreAllChapterQuestsComplete(const std::string& chapterId) const
{
    const QuestChapterDefinition* chapter = questChapterCollection ? questChapterCollection->FindById(chapterId) : nullptr;
    if (!chapter)
        return false;
    // Hidden and still locked quests count too, so one of them left open keeps the chapter open.
    // Empty entries are taken as complete, and so is a chapter without any quests.
    return std::all_of(chapter->begin(), chapter->end(),
                       [this](const auto& quest) { return !quest || IsQuestComplete(quest->questId); });
}

const QuestChapterDefinition* QuestManager::FindNextChapter() const
{
    if (!questChapterCollection)
        return nullptr;
    // Looks for an unlocked chapter whose follower is still locked. With three chapters of which
    // the first two are open, the first is passed over because its follower is open, and the
    // second yields the third.
    for (const auto& chapter : *questChapterCollection) {
        if (!chapter || !IsChapterUnlocked(chapter->chapterId))
            continue;
        Engine::Log::Info(QuestMessages::IsUnlocked(chapter->title));
        const QuestChapterDefinition* following = questChapterCollection->FindNextById(chapter->chapterId);
        // The story's last chapter is open already, so there is nothing left to go on to.
        if (!following)
            return nullptr;
        const bool isFollowingUnlocked = IsChapterUnlocked(following->chapterId);
        Engine::Log::Info(QuestMessages::NextChapterIsUnlocked(following->GetPath(), isFollowingUnlocked));
        if (!isFollowingUnlocked)
            return following;
    }
    return nullptr;
}

// Section: queries

const QuestChapterDefinition* QuestManager::GetCurrentChapter() const
{
    if (!questChapterCollection)
        return nullptr;
    // Several chapters can be open at once; the earliest one in the collection that is not
    // complete counts as the current one.
    for (const auto& chapter : *questChapterCollection)
        if (chapter && IsChapterUnlocked(chapter->chapterId) && !IsChapterComplete(chapter->chapterId))
            return chapter.get();
    return nullptr;
}

// Lists open quests of the current chapter in its order, leaving out hidden ones, which the
// manager starts by itself. The unnamed flag has no effect on the result.
std::vector<const QuestDefinition*> QuestManager::FindNextQuests(int numQuests, bool) const
{
    std::vector<const QuestDefinition*> found;
    const QuestChapterDefinition* chapter = GetCurrentChapter();
    if (!chapter)
        return found;
    for (const auto& quest : *chapter) {
        if (!quest || quest->IsHidden() || !IsQuestUnlocked(quest->questId) || IsQuestComplete(quest->questId))
            continue;
        found.push_back(quest.get());
        // Tested after a quest has been added, so a limit of 0 gives the same result as a limit of
        // 1.
        if (static_cast<int>(found.size()) >= numQuests)
            break;
    }
    return found;
}

// Gives the two ends of the progress bar's last move: the share of normal quests complete before
// the latest one, and the share with it. Hidden quests do not count.
void QuestManager::GetChapterProgress(const std::string& chapterId, float& progressStart, float& progressEnd) const
{
    // Set first, so that an unknown chapter or one without normal quests reports 0 for both.
    progressStart = 0.0f;
    progressEnd = 0.0f;
    const QuestChapterDefinition* chapter = questChapterCollection ? questChapterCollection->FindById(chapterId) : nullptr;
    if (!chapter)
        return;
    int normal = 0;
    int complete = 0;
    for (const auto& quest : *chapter)
        if (quest && quest->IsNormal()) {
            ++normal;
            if (IsQuestComplete(quest->questId))
                ++complete;
        }
    // Keeps the divisions below from dividing by zero.
    if (normal == 0)
        return;
    progressEnd = std::clamp(static_cast<float>(complete) / static_cast<float>(normal), 0.0f, 1.0f);
    // With 3 of 4 quests complete the range runs from 0.5 to 0.75. With none complete the start
    // would be -0.25, which the clamp raises to 0.
    progressStart = std::clamp(static_cast<float>(complete - 1) / static_cast<float>(normal), 0.0f, 1.0f);
}

// Like the other state queries below, answers false when the manager that holds the states is not
// there.
bool QuestManager::IsQuestUnlocked(const std::string& questId) const
{
    const QuestStateManager* quests = questStateManager.Get();
    return quests && quests->IsQuestUnlocked(questId);
}

bool QuestManager::IsQuestComplete(const std::string& questId) const
{
    const QuestStateManager* quests = questStateManager.Get();
    return quests && quests->IsQuestComplete(questId);
}

bool QuestManager::IsQuestDone(const std::string& questId) const
{
    const QuestStateManager* quests = questStateManager.Get();
    return quests && quests->IsQuestDone(questId);
}

bool QuestManager::IsChapterUnlocked(const std::string& chapterId) const
{
    const QuestChapterStateManager* chapters = questChapterStateManager.Get();
    return chapters && chapters->IsChapterUnlocked(chapterId);
}

bool QuestManager::IsChapterComplete(const std::string& chapterId) const
{
    const QuestChapterStateManager* chapters = questChapterStateManager.Get();
    return chapters && chapters->IsChapterComplete(chapterId);
}

bool QuestManager::IsChapterDone(const std::string& chapterId) const
{
    const QuestChapterStateManager* chapters = questChapterStateManager.Get();
    return chapters && chapters->IsChapterDone(chapterId);
}

bool QuestManager::IsFirstChapterUnlocked() const
{
    // The count is tested before the first chapter's id is asked for, so an empty story simply
    // reports false.
    if (!questChapterCollection || questChapterCollection->Count() == 0)
        return false;
    return IsChapterUnlocked(questChapterCollection->FirstChapterId());
}

// Section: saving

void QuestManager::HoldSaves(bool isHeld)
{
    if (Framework::GameState::Managers::GameStateManager* gameState = gameStateManager.Get())
        gameState->SetSavesHeld(isHeld);
}

void QuestManager::SaveAll()
{
    // The hold has to be released before this is called. CompleteQuest does so just ahead of it,
    // and the end of a chapter is reached only after FinishQuest has done so.
    if (Framework::GameState::Managers::GameStateManager* gameState = gameStateManager.Get())
        gameState->Save();
}

void QuestManager::Reflect(Engine::TypeBuilder<QuestManager>& type)
{
    // The strings are the names used through reflection and do not follow when a C++ member is
    // renamed. The methods include the calls the waiting states depend on: FinishQuest leads out
    // of QuestCompleted, ContinueToIntro out of ChapterStarted and FinishChapter out of
    // ChapterCompleted.
    type.Field("questChapterCollection", &QuestManager::questChapterCollection)
        .Field("onQuestStart", &QuestManager::onQuestStart)
        .Field("onQuestComplete", &QuestManager::onQuestComplete)
        .Field("onStateChange", &QuestManager::onStateChange)
        .Field("onTrackQuest", &QuestManager::onTrackQuest)
        .Method("StartQuest", &QuestManager::StartQuest)
        .Method("StartFirstChapter", &QuestManager::StartFirstChapter)
        .Method("StartChapter", &QuestManager::StartChapter)
        .Method("ContinueToIntro", &QuestManager::ContinueToIntro)
        .Method("FinishQuest", &QuestManager::FinishQuest)
        .Method("FinishChapter", &QuestManager::FinishChapter);
}

} // namespace Modules::Game::QuestSystem::Managers
