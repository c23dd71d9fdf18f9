/*
 * Registers the world map's components with the engine, each under a string name: first the map,
 * its sectors, rooms and tiles and the manager, then the cameras and their activities. Authored
 * data picks a component by that name, as in the "type" entry of the camera state component's
 * example, so changing a string breaks data that still uses the old one. The Base calls link a
 * type to the class it derives from. The camera and activity base types are registered before the
 * types that name them.
 */
#include "game/world_map/WorldMapTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "game/world_map/camera/WorldMapCamera.h"
#include "game/world_map/camera/WorldMapCameraMain.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"
#include "game/world_map/camera/WorldMapCameraStateComponent.h"
#include "game/world_map/camera/activities/WorldMapCameraActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraFollowTargetActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraFreeMoveActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraFreeZoomActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraMoveToTargetActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraZoomActivity.h"
#include "game/world_map/components/WorldMapComponent.h"
#include "game/world_map/components/WorldMapRoomComponent.h"
#include "game/world_map/components/WorldMapRoomTileComponent.h"
#include "game/world_map/components/WorldMapSectorComponent.h"
#include "game/world_map/components/WorldMapTileComponent.h"
#include "game/world_map/managers/WorldMapManager.h"

namespace Modules::Game::WorldMap {

void RegisterWorldMapTypes()
{
    using namespace Engine;
    using namespace Components;
    RegisterComponent<WorldMapComponent>("WorldMapComponent");
    RegisterComponent<WorldMapSectorComponent>("WorldMapSectorComponent");
    RegisterComponent<WorldMapTileComponent>("WorldMapTileComponent");
    RegisterComponent<WorldMapRoomComponent>("WorldMapRoomComponent");
    RegisterComponent<WorldMapRoomTileComponent>("WorldMapRoomTileComponent");
    // This base is shared with the camera state component below, which overrides its load and save
    // calls to keep a view.
    RegisterComponent<Managers::WorldMapManager>("WorldMapManager")
        .Base<Framework::GameState::Components::GameStateComponent>();

    using namespace Camera;
    using namespace Camera::Activities;
    RegisterComponent<WorldMapCamera>("WorldMapCamera");
    // The main and quest cameras name the same base again in their own Reflect functions, so a
    // change of base class touches both places.
    RegisterComponent<WorldMapCameraMain>("WorldMapCameraMain").Base<WorldMapCamera>();
    RegisterComponent<WorldMapCameraQuest>("WorldMapCameraQuest").Base<WorldMapCamera>();
    RegisterComponent<WorldMapCameraStateComponent>("WorldMapCameraStateComponent")
        .Base<Framework::GameState::Components::GameStateComponent>();
    // The base activity has an empty per-frame step; on its own it only looks up its references
    // when it starts.
    RegisterComponent<WorldMapCameraActivity>("WorldMapCameraActivity");
    // The zoom activities set the start size on their first frame, which must come before the game
    // state manager's load (late in the same frame) so that a stored view wins; the default order
    // does that.
    RegisterComponent<WorldMapCameraFreeMoveActivity>("WorldMapCameraFreeMoveActivity").Base<WorldMapCameraActivity>();
    RegisterComponent<WorldMapCameraFreeZoomActivity>("WorldMapCameraFreeZoomActivity").Base<WorldMapCameraActivity>();
    // WorldMapCameraQuest looks for this activity and the two below on its own object, while
    // WorldMapCameraMain looks for the free-move one.
    RegisterComponent<WorldMapCameraFollowTargetActivity>("WorldMapCameraFollowTargetActivity").Base<WorldMapCameraActivity>();
    RegisterComponent<WorldMapCameraMoveToTargetActivity>("WorldMapCameraMoveToTargetActivity").Base<WorldMapCameraActivity>();
    RegisterComponent<WorldMapCameraZoomActivity>("WorldMapCameraZoomActivity").Base<WorldMapCameraActivity>();
}

} // namespace Modules::Game::WorldMap
