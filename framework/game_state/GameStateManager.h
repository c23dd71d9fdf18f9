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

    // While held, Save writes nothing. A quest holds saves from its start until its completion save:
    // a save in between (the app paused or quitting, a mode change) would store its price and its
    // changes to the world without its completion, and a player who closes the game mid-quest would
    // pay twice. Owners that write balances on their own (the board) skip them while saves are held.
    void SetSavesHeld(bool isHeld) { areSavesHeld = isHeld; }
    bool AreSavesHeld() const { return areSavesHeld; }

protected:
    void OnStart() override;

private:
    bool areSavesHeld = false;
};

} // namespace Modules::Framework::GameState::Managers
