#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::WorldMap::Components {

// An area of the map hidden under cover pieces until the story opens it. Quest steps name it by
// `roomId`.
class WorldMapRoomComponent : public Engine::Component {
public:
    std::string roomId;

    bool IsUnlocked() const { return isUnlocked; }
    // Stores the flag, then UpdateRoom.
    void SetUnlocked(bool unlocked);
    // Every cover piece below the room: active while locked, inactive once unlocked.
    void UpdateRoom();

    static void Reflect(Engine::TypeBuilder<WorldMapRoomComponent>& type);

private:
    bool isUnlocked = false; // not authored: the stored room states set it
};

} // namespace Modules::Game::WorldMap::Components
