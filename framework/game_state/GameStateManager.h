#pragma once

#include "engine/scene/Component.h"

namespace Modules::Framework::GameState::Managers {

// Loads every persisted component of the scene on its first frame (after the components that build
// indexes, which run earlier in the frame) and saves all of them when asked.
class GameStateManager : public Engine::Component {
public:
    // Every live GameStateComponent on an active object, in scene lookup order.
    void Load();
    // Writes every component's records as one store transaction: a crash in the middle of a save
    // leaves the previous complete save, never a mix of old and new records.
    void Save();

protected:
    void OnStart() override;
};

} // namespace Modules::Framework::GameState::Managers
