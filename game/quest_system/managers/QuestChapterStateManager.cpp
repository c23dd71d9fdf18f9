/*
 * Keeps the unlocked, complete and done flags of chapters and answers questions about them.
 * Changes go through GetOrCreate, which checks the id against the story's chapters and leaves the
 * creating to the shared state helpers. Queries look only at states that exist. Loading and saving
 * pass the whole state collection to the same helpers.
 */
#include "game/quest_system/managers/QuestChapterStateManager.h"

#include "engine/reflection/FieldCodec.h"
#include "game/quest_system/QuestMessages.h"
#include "game/quest_system/data_objects/ProgressStateRecords.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"

namespace Modules::Game::QuestSystem::Managers {
namespace {

using DataObjects::QuestChapterState;

constexpr DataObjects::ProgressStateTexts Texts{ QuestChapterStateManager::PrefsKey,
                                                 QuestMessages::QuestChapterDefinitionNotFound,
                                                 QuestMessages::QuestChapterAlreadyCompleted, true };

} // namespace

QuestChapterState* QuestChapterStateManager::GetOrCreate(const std::string& chapterId)
{
    // Without a chapter collection no id counts as defined, whatever states have been loaded.
    const bool isDefined = questChapterCollection && questChapterCollection->FindById(chapterId);
    return DataObjects::GetOrCreateState(questChapterStateCollection, chapterId, isDefined, Texts);
}

void QuestChapterStateManager::MarkUnlocked(const std::string& chapterId, bool)
{
    // Null means that no state could be had for this id; the call then changes nothing, as in the
    // two setters below.
    if (QuestChapterState* state = GetOrCreate(chapterId))
        state->unlocked = true;
}

void QuestChapterStateManager::MarkComplete(const std::string& chapterId, bool complete)
{
    if (QuestChapterState* state = GetOrCreate(chapterId))
        state->complete = complete;
}

void QuestChapterStateManager::MarkDone(const std::string& chapterId, bool done)
{
    if (QuestChapterState* state = GetOrCreate(chapterId))
        state->done = done;
}

bool QuestChapterStateManager::IsChapterUnlocked(const std::string& chapterId) const
{
    // Looks the state up without GetOrCreate, so that merely asking adds no record to the
    // collection that is saved.
    const QuestChapterState* state = questChapterStateCollection.FindById(chapterId);
    return state && state->unlocked;
}

bool QuestChapterStateManager::IsChapterComplete(const std::string& chapterId) const
{
    const QuestChapterState* state = questChapterStateCollection.FindById(chapterId);
    return state && state->complete;
}

bool QuestChapterStateManager::IsChapterDone(const std::string& chapterId) const
{
    const QuestChapterState* state = questChapterStateCollection.FindById(chapterId);
    return state && state->done;
}

void QuestChapterStateManager::LoadGameState() { DataObjects::LoadStates(questChapterStateCollection, Texts); }

void QuestChapterStateManager::SaveGameState() { DataObjects::SaveStates(questChapterStateCollection, Texts); }

void QuestChapterStateManager::Reflect(Engine::TypeBuilder<QuestChapterStateManager>& type)
{
    type.Field("questChapterCollection", &QuestChapterStateManager::questChapterCollection);
}

} // namespace Modules::Game::QuestSystem::Managers
