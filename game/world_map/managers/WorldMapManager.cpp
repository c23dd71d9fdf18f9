/*
 * Keeps two views of the rooms in step: the components in the scene and the stored unlock records.
 * Unlocking changes both in memory, saving writes the records as JSON text, and loading replaces
 * the records and applies them to the components. OnCreate has to run before unlocking or loading,
 * because both find rooms through the list it collects.
 */
#include "game/world_map/managers/WorldMapManager.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/game_state/GameStateMessages.h"
#include "game/world_map/components/WorldMapRoomComponent.h"
#include "game/world_map/data_objects/WorldMapRoomStateJson.h"

namespace Modules::Game::WorldMap::Managers {

using Components::WorldMapRoomComponent;
using DataObjects::WorldMapRoomStateCollection;

void WorldMapManager::OnCreate()
{
    worldMapRoomComponents.clear();
    for (WorldMapRoomComponent* room : GetScene().FindAll<WorldMapRoomComponent>())
        worldMapRoomComponents.emplace_back(room);
}

WorldMapRoomComponent* WorldMapManager::FindById(std::string_view roomId) const
{
    // References whose room is gone are skipped, so the list need not be pruned.
    for (const auto& room : worldMapRoomComponents)
        if (WorldMapRoomComponent* live = room.Get(); live && live->roomId == roomId)
            return live;
    return nullptr;
}

void WorldMapManager::UnlockRoom(const std::string& roomId)
{
    WorldMapRoomComponent* room = FindById(roomId);
    // Leaving before the record is touched keeps ids without a room out of the saved data.
    if (!room)
        return;
    room->SetUnlocked(true);
    // An existing record is updated in place, so unlocking the same room twice still leaves one
    // record.
    if (auto* state = worldMapRoomStateCollection.FindById(roomId))
        state->unlocked = true;
    else
        worldMapRoomStateCollection.items.push_back({ roomId, true });
}

void WorldMapManager::RestoreRooms()
{
    // Only rooms with a record are touched; the others keep the state they already have.
    for (const auto& state : worldMapRoomStateCollection)
        if (WorldMapRoomComponent* room = FindById(state.roomId))
            room->SetUnlocked(state.unlocked);
}

void WorldMapManager::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    std::optional<WorldMapRoomStateCollection> loaded;
    if (const auto text = Engine::FindStoredText(store, PrefsKey)) {
        Engine::Log::Info(*text);
        // Text that cannot be read as a room record leaves loaded empty, the same as when nothing
        // is stored.
        loaded = Engine::FromJsonText<WorldMapRoomStateCollection>(*text, Engine::ReadMode::Strict);
        if (!loaded) {
            Engine::Log::Warning(Framework::GameState::GameStateMessages::FailedToDeserialize(PrefsKey));
            // This has to come before the next save, which writes new text under the same key.
            Engine::KeepUnreadableValue(store, PrefsKey, "not a readable room record");
        }
    }
    // The old records are replaced in every case, so nothing from an earlier load or unlock
    // survives a failed one.
    worldMapRoomStateCollection = loaded ? std::move(*loaded) : WorldMapRoomStateCollection{};
    RestoreRooms();
}

void WorldMapManager::SaveGameState()
{
    const std::string text = Engine::ToJsonText(worldMapRoomStateCollection);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // The text is set in the store first, and Save follows so that it includes the new value.
    store.SetString(PrefsKey, text);
    store.Save();
    Engine::Log::Info(text);
}

void WorldMapManager::Reflect(Engine::TypeBuilder<WorldMapManager>& type)
{
    type.Method("UnlockRoom", &WorldMapManager::UnlockRoom)
        .Method("RestoreRooms", &WorldMapManager::RestoreRooms)
        .Method("LoadGameState", &WorldMapManager::LoadGameState)
        .Method("SaveGameState", &WorldMapManager::SaveGameState);
}

} // namespace Modules::Game::WorldMap::Managers
