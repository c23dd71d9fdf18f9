/*
 * Stores a camera's position and zoom as JSON text in the preference store and puts them back on
 * load. Both directions go through the WorldMapCamera found on the same object at creation, and
 * both do nothing without a key, that camera or its engine camera. Loading checks the whole record
 * before it touches the view, so a bad one leaves the start view as it was.
 */
#include "game/world_map/camera/WorldMapCameraStateComponent.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/game_state/GameStateMessages.h"
#include "framework/utilities/Vector2DataJson.h"
#include "game/world_map/camera/WorldMapCamera.h"
#include "game/world_map/camera/WorldMapCameraStateData.h"
#include "game/world_map/camera/activities/WorldMapCameraFreeZoomActivity.h"
#include "game/world_map/camera/activities/WorldMapCameraZoomActivity.h"

#include <algorithm>
#include <cmath>

namespace Modules::Game::WorldMap::Camera {

// The member names are also the stored JSON names, so renaming one changes the save format.
LB_RECORD_NON_INTRUSIVE(WorldMapCameraStateData, position, orthographicSize)

void WorldMapCameraStateComponent::OnCreate() { worldMapCamera = GetSceneObject().FindComponent<WorldMapCamera>(); }

void WorldMapCameraStateComponent::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    WorldMapCamera* view = worldMapCamera.Get();
    if (PrefsKey.empty() || !view || !view->GetCamera())
        return;
    const auto text = Engine::FindStoredText(store, PrefsKey);
    if (!text)
        return;
    const auto data = Engine::FromJsonText<WorldMapCameraStateData>(*text, Engine::ReadMode::Strict);
    // The size is tested before the clamp below, which would otherwise turn a stored -3 into the
    // smallest allowed zoom and hide the damage.
    if (!data || !data->position.IsFinite() || !std::isfinite(data->orthographicSize) || !(data->orthographicSize > 0.0f)) {
        Engine::Log::Warning(Framework::GameState::GameStateMessages::FailedToDeserialize(PrefsKey));
        Engine::KeepUnreadableValue(store, PrefsKey, "not a readable camera record");
        return;
    }
    // A size beyond what the camera's zoom allows (edited or damaged saves) is brought into range.
    float size = data->orthographicSize;
    // The free-zoom limits win over those of the zoom activity, and with neither present the size
    // is used as stored. With limits 2 and 6, a stored 20 becomes 6. std::clamp needs the minimum
    // to be no greater than the maximum.
    if (const auto* freeZoom = GetSceneObject().FindComponent<Activities::WorldMapCameraFreeZoomActivity>())
        size = std::clamp(size, freeZoom->zoomMin, freeZoom->zoomMax);
    else if (const auto* zoom = GetSceneObject().FindComponent<Activities::WorldMapCameraZoomActivity>())
        size = std::clamp(size, zoom->zoomMin, zoom->zoomMax);
    // This call is virtual: on the main camera it also resets the free-move activity, so no pan or
    // glide undoes the loaded view.
    view->SetPosition(data->position.ToVec2());
    view->SetZoom(size);
}

void WorldMapCameraStateComponent::SaveGameState()
{
    // Without an engine camera GetZoom returns 0, a size that loading rejects, so nothing is
    // written then.
    const WorldMapCamera* view = worldMapCamera.Get();
    if (PrefsKey.empty() || !view || !view->GetCamera())
        return;
    const WorldMapCameraStateData data{ Framework::Utilities::Vector2Data::From(view->GetPosition()), view->GetZoom() };
    const std::string text = Engine::ToJsonText(data);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetString(PrefsKey, text);
    store.Save();
    Engine::Log::Info(text);
}

void WorldMapCameraStateComponent::Reflect(Engine::TypeBuilder<WorldMapCameraStateComponent>& type)
{
    type.Field("PrefsKey", &WorldMapCameraStateComponent::PrefsKey);
}

} // namespace Modules::Game::WorldMap::Camera
