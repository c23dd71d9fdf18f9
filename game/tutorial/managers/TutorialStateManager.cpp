/*
 * Keeps the done flags of the hints in one collection in memory and copies it as a whole to and
 * from a single JSON text in the preference store. Marking goes through GetOrCreate and changes
 * memory only, while asking never creates a state. SaveGameState is what carries the marks to the
 * store.
 */
#include "game/tutorial/managers/TutorialStateManager.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/game_state/GameStateMessages.h"
#include "game/tutorial/TutorialMessages.h"

namespace Modules::Game::Tutorial::Managers {

using DataObjects::TutorialState;

TutorialState& TutorialStateManager::GetOrCreate(const std::string& tutorialId)
{
    if (TutorialState* existing = tutorialStateCollection.FindById(tutorialId)) {
        Engine::Log::Warning(TutorialMessages::TutorialAlreadyCompleted(tutorialId));
        return *existing;
    }
    return tutorialStateCollection.Add(TutorialState{ tutorialId, false });
}

void TutorialStateManager::MarkDone(const std::string& tutorialId, bool done) { GetOrCreate(tutorialId).done = done; }

bool TutorialStateManager::IsTutorialDone(const std::string& tutorialId) const
{
    const TutorialState* state = tutorialStateCollection.FindById(tutorialId);
    return state && state->done;
}

void TutorialStateManager::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    const auto text = Engine::FindStoredText(store, PrefsKey);
    // With nothing stored the states in memory stay as they are, so a caller that wants an empty
    // record must clear the collection before loading.
    if (!text)
        return;
    // The text is read into a separate value and moved in only on success, so a failed read cannot
    // leave the collection half replaced.
    if (auto loaded = Engine::FromJsonText<DataObjects::TutorialStateCollection>(*text, Engine::ReadMode::Strict)) {
        tutorialStateCollection = std::move(*loaded);
    } else {
        Engine::Log::Warning(Framework::GameState::GameStateMessages::FailedToDeserialize(PrefsKey));
        Engine::KeepUnreadableValue(store, PrefsKey, "not a readable tutorial record");
    }
}

void TutorialStateManager::SaveGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetString(PrefsKey, Engine::ToJsonText(tutorialStateCollection));
    store.Save();
}

} // namespace Modules::Game::Tutorial::Managers
