#include "game/world_map/components/WorldMapRoomComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/world_map/components/WorldMapRoomTileComponent.h"

namespace Modules::Game::WorldMap::Components {

void WorldMapRoomComponent::SetUnlocked(bool unlocked)
{
    isUnlocked = unlocked;
    UpdateRoom();
}

void WorldMapRoomComponent::UpdateRoom()
{
    // Cover pieces of an unlocked room are inactive, so the search must see inactive objects too.
    for (WorldMapRoomTileComponent* cover : GetSceneObject().FindComponentsInChildren<WorldMapRoomTileComponent>(true))
        cover->GetSceneObject().SetActive(!isUnlocked);
}

void WorldMapRoomComponent::Reflect(Engine::TypeBuilder<WorldMapRoomComponent>& type)
{
    type.Field("roomId", &WorldMapRoomComponent::roomId);
}

} // namespace Modules::Game::WorldMap::Components
