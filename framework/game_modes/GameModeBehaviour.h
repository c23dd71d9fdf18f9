#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::GameModes {

class GameModeArgs;

// One top-level state of the game: the consent gate, the title screen, the map, a quest, the board.
// A mode is active exactly when its own scene object's own flag is set. Derived modes call the base
// operation first and then do their own work.
class GameModeBehaviour : public Engine::Component {
public:
    std::string gameModeId;

    virtual void Init();
    virtual void Activate(std::shared_ptr<GameModeArgs> args);
    virtual void Deactivate();
    // The back key (Escape on a desktop) with no popup open: true when the mode goes back somewhere
    // (the board goes home); false when it has nowhere to go back to (the player is then asked
    // whether to quit).
    virtual bool Back() { return false; }

    bool IsActive() const;

    static void Reflect(Engine::TypeBuilder<GameModeBehaviour>& type);
};

} // namespace Modules::Framework::GameModes
