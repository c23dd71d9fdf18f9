/*
 * Passes load and save requests on to the scene's GameStateComponents, which are looked up afresh
 * on each call.
 */
#include "framework/game_state/GameStateManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "framework/game_state/GameStateComponent.h"

namespace Modules::Framework::GameState::Managers {

using Components::GameStateComponent;

void GameStateManager::OnStart() { Load(); }

void GameStateManager::Load()
{
    for (GameStateComponent* component : GetScene().FindAll<GameStateComponent>())
        component->LoadGameState();
}

void GameStateManager::Save()
{
    if (areSavesHeld) {
        Engine::Log::Info("Saving all game state is held back until the running quest completes");
        return;
    }
    // Must stay alive until the loop is done: components flush the store themselves, and the batch
    // is what joins those writes into one transaction.
    Engine::PreferenceBatch batch(Engine::PreferenceStore::Current());
    for (GameStateComponent* component : GetScene().FindAll<GameStateComponent>())
        component->SaveGameState();
}

} // namespace Modules::Framework::GameState::Managers
