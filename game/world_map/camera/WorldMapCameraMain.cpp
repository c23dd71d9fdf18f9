#include "game/world_map/camera/WorldMapCameraMain.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/world_map/camera/activities/WorldMapCameraFreeMoveActivity.h"

namespace Modules::Game::WorldMap::Camera {

void WorldMapCameraMain::OnStart() { FindFreeMove(); }

Activities::WorldMapCameraFreeMoveActivity* WorldMapCameraMain::FindFreeMove()
{
    if (!freeMoveActivity)
        freeMoveActivity = GetSceneObject().FindComponent<Activities::WorldMapCameraFreeMoveActivity>();
    return freeMoveActivity.Get();
}

void WorldMapCameraMain::SetPosition(const glm::vec2& position)
{
    WorldMapCamera::SetPosition(position);
    // A view handed over before the first frame (a stored view, a mode switch) must stick too.
    if (Activities::WorldMapCameraFreeMoveActivity* freeMove = FindFreeMove())
        freeMove->Reset();
}

void WorldMapCameraMain::Reflect(Engine::TypeBuilder<WorldMapCameraMain>& type) { type.Base<WorldMapCamera>(); }

} // namespace Modules::Game::WorldMap::Camera
