#pragma once

#include "engine/scene/Component.h"

namespace Modules::Framework::GameState::Components {

// Base of every manager that owns persisted state. The game state manager loads all of them on its
// first frame and saves all of them on request.
class GameStateComponent : public Engine::Component {
public:
    // Reads the component's key(s) and rebuilds its state.
    virtual void LoadGameState() = 0;
    // Writes the component's state to its key(s) and flushes the store.
    virtual void SaveGameState() = 0;
    // Nothing in the game consults it; saving happens only on explicit requests.
    virtual bool ShouldAutoSave() const { return true; }
};

} // namespace Modules::Framework::GameState::Components
