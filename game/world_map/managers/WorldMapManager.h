#pragma once

#include "engine/core/Ref.h"
#include "framework/game_state/GameStateComponent.h"
#include "game/world_map/data_objects/WorldMapRoomStateCollection.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::WorldMap::Components {
class WorldMapRoomComponent;
}

namespace Modules::Game::WorldMap::Managers {

// Opens the rooms of the map and remembers which are open. It collects every room of the scene on
// its creation step; the story unlocks rooms by id; the states are stored with all game state under
// "worldmaproomstates" and applied again on load, before the player sees the map.
class WorldMapManager : public Framework::GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "worldmaproomstates";

    DataObjects::WorldMapRoomStateCollection worldMapRoomStateCollection;
    std::vector<Engine::Ref<Components::WorldMapRoomComponent>> worldMapRoomComponents;

    // The first collected room with this id, or null.
    Components::WorldMapRoomComponent* FindById(std::string_view roomId) const;
    // Opens the room at once (its cover pieces switch off) and records it for the next save. An
    // unknown id does nothing.
    void UnlockRoom(const std::string& roomId);
    // Applies every stored state to its room; states of rooms not in the scene are kept.
    void RestoreRooms();

    void LoadGameState() override;
    void SaveGameState() override;

    static void Reflect(Engine::TypeBuilder<WorldMapManager>& type);

protected:
    void OnCreate() override;
};

} // namespace Modules::Game::WorldMap::Managers
