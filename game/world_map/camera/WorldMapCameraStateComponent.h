#pragma once

#include "engine/core/Ref.h"
#include "framework/game_state/GameStateComponent.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::WorldMap::Camera {

class WorldMapCamera;

// Keeps a camera's view (position and zoom) with all game state under an authored key, so the map
// opens where the player left it. An empty key neither reads nor writes.
//   {"type": "WorldMapCameraStateComponent", "PrefsKey": "worldmapcamera_main"}
class WorldMapCameraStateComponent : public Framework::GameState::Components::GameStateComponent {
public:
    std::string PrefsKey;

    // A stored view replaces the start view; one that cannot be read (or holds numbers that are not
    // finite, or a size that is not positive) warns "Failed to deserialize " + key and is ignored.
    void LoadGameState() override;
    void SaveGameState() override;

    static void Reflect(Engine::TypeBuilder<WorldMapCameraStateComponent>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<WorldMapCamera> worldMapCamera;
};

} // namespace Modules::Game::WorldMap::Camera
