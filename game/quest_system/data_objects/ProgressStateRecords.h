#pragma once

// The stored form of the quest and chapter states, for the .cpp files that read or write them (it
// pulls in the JSON library):
//   "queststates":         {"items":[{"questId":"q1","unlocked":true,"complete":false,"done":false}]}
//   "questchapterstates":  {"items":[{"chapterId":"c1","unlocked":true,"complete":false,"done":false}]}

#include "engine/json/Records.h"
#include "game/quest_system/data_objects/QuestChapterState.h"
#include "game/quest_system/data_objects/QuestState.h"

namespace Modules::Game::QuestSystem::DataObjects {

LB_RECORD_NON_INTRUSIVE(QuestState, questId, unlocked, complete, done)
LB_RECORD_NON_INTRUSIVE(QuestStateCollection, items)
LB_RECORD_NON_INTRUSIVE(QuestChapterState, chapterId, unlocked, complete, done)
LB_RECORD_NON_INTRUSIVE(QuestChapterStateCollection, items)

} // namespace Modules::Game::QuestSystem::DataObjects

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/game_state/GameStateMessages.h"

#include <string>
#include <type_traits>

namespace Modules::Game::QuestSystem::DataObjects {

// What the quest and the chapter state managers share: the lookup that creates a state on first use,
// and the load and save of the collection under its key.
struct ProgressStateTexts {
    const char* prefsKey;
    std::string (*definitionNotFound)(std::string_view id); // the warnings, from QuestMessages.h
    std::string (*stateExists)(std::string_view id);
    bool logsRecords; // the chapter manager logs the text it loads and saves
};

// The state of a defined id, created (all flags false) if it has none yet; null, with a warning, when
// the id names no definition. An existing state is answered with a warning too: the managers look
// states up this way in ordinary play, and the warning is part of what they log then. The pointer is
// valid until the next state is created.
template <class Collection>
auto* GetOrCreateState(Collection& collection, const std::string& id, bool isDefined, const ProgressStateTexts& texts)
{
    using State = std::remove_cvref_t<decltype(collection.items.front())>;
    if (!isDefined) {
        Engine::Log::Warning(texts.definitionNotFound(id));
        return static_cast<State*>(nullptr);
    }
    if (State* existing = collection.FindById(id)) {
        Engine::Log::Warning(texts.stateExists(id));
        return existing;
    }
    return &collection.Add(State::New(id));
}

// Replaces the collection with the stored one. Text that does not read as the record (not JSON, a
// member of the wrong type) is warned about, copied aside (see UnreadableValues.h) and leaves the
// collection as it was. States of ids that no longer exist are kept.
template <class Collection>
void LoadStates(Collection& collection, const ProgressStateTexts& texts)
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    const auto text = Engine::FindStoredText(store, texts.prefsKey);
    if (!text)
        return;
    if (texts.logsRecords)
        Engine::Log::Info(*text);
    if (auto loaded = Engine::FromJsonText<Collection>(*text, Engine::ReadMode::Strict)) {
        collection = std::move(*loaded);
    } else {
        Engine::Log::Warning(Framework::GameState::GameStateMessages::FailedToDeserialize(texts.prefsKey));
        Engine::KeepUnreadableValue(store, texts.prefsKey, "not a readable state record");
    }
}

template <class Collection>
void SaveStates(const Collection& collection, const ProgressStateTexts& texts)
{
    const std::string text = Engine::ToJsonText(collection);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetString(texts.prefsKey, text);
    store.Save();
    if (texts.logsRecords)
        Engine::Log::Info(text);
}

} // namespace Modules::Game::QuestSystem::DataObjects
