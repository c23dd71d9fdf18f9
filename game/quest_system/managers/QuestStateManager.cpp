/*
 * Keeps the progress flags of quests in one collection and answers questions about them. The
 * setters go through GetOrCreate, which first asks the chapter collection whether the id is
 * defined; the queries only look an id up, so asking about a quest leaves the collection as it
 * was. Loading and saving hand the same collection and the same texts to shared helpers.
 */
#include "game/quest_system/managers/QuestStateManager.h"

#include "engine/reflection/FieldCodec.h"
#include "game/quest_system/QuestMessages.h"
#include "game/quest_system/data_objects/ProgressStateRecords.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"

namespace Modules::Game::QuestSystem::Managers {
namespace {

using DataObjects::QuestState;

constexpr DataObjects::ProgressStateTexts Texts{ QuestStateManager::PrefsKey, QuestMessages::QuestDefinitionNotFound,
                                                 QuestMessages::QuestAlreadyExists, false };

} // namespace

QuestState* QuestStateManager::GetOrCreate(const std::string& questId)
{
    // Without a chapter collection every id counts as undefined, just like an id the collection
    // does not know.
    const bool isDefined = questChapterCollection && questChapterCollection->FindQuestDefinition(questId);
    return DataObjects::GetOrCreateState(questStateCollection, questId, isDefined, Texts);
}

void QuestStateManager::MarkUnlocked(const std::string& questId, bool)
{
    if (QuestState* state = GetOrCreate(questId))
        state->unlocked = true;
}

void QuestStateManager::MarkComplete(const std::string& questId, bool complete)
{
    if (QuestState* state = GetOrCreate(questId)) {
        // Has to run before the assignment: when a quest goes from false to true the message
        // carries false, and after the assignment it would carry true.
        Engine::Log::Warning(QuestMessages::QuestStateBeforeComplete(state->complete));
        state->complete = complete;
    }
}

void QuestStateManager::MarkDone(const std::string& questId, bool done)
{
    if (QuestState* state = GetOrCreate(questId))
        state->done = done;
}

bool QuestStateManager::IsQuestUnlocked(const std::string& questId) const
{
    const QuestState* state = questStateCollection.FindById(questId);
    // The null test comes first, so a quest without state answers false and is never dereferenced.
    return state && state->unlocked;
}

bool QuestStateManager::IsQuestComplete(const std::string& questId) const
{
    const QuestState* state = questStateCollection.FindById(questId);
    return state && state->complete;
}

bool QuestStateManager::IsQuestDone(const std::string& questId) const
{
    const QuestState* state = questStateCollection.FindById(questId);
    return state && state->done;
}

void QuestStateManager::LoadGameState() { DataObjects::LoadStates(questStateCollection, Texts); }

void QuestStateManager::SaveGameState() { DataObjects::SaveStates(questStateCollection, Texts); }

void QuestStateManager::Reflect(Engine::TypeBuilder<QuestStateManager>& type)
{
    // The progress itself is not reflected; it travels through LoadGameState and SaveGameState
    // instead.
    type.Field("questChapterCollection", &QuestStateManager::questChapterCollection);
}

} // namespace Modules::Game::QuestSystem::Managers
