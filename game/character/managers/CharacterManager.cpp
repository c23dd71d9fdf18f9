/*
 * Indexes the scene's characters by id and carries their positions to and from the preference
 * store. Loading hands each stored state to RestoreCharacter, which looks in the index, spawns
 * from the definition if nothing is found, and moves the character onto walkable ground. Saving
 * walks the same index. The index must be built before LoadGameState, or characters already in the
 * scene would be spawned a second time. A spawned character joins the index, and so the saves,
 * once RefreshIndex runs.
 */
#include "game/character/managers/CharacterManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMap.h"
#include "engine/nav/NavSurface.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/game_state/GameStateMessages.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/data_objects/CharacterDefinition.h"
#include "game/character/data_objects/CharacterDefinitions.h"
#include "game/character/data_objects/CharacterStateJson.h"

namespace Modules::Game::Character::Managers {

using Components::CharacterComponent;
using DataObjects::CharacterState;
using DataObjects::CharacterStateCollection;

void CharacterManager::RefreshIndex()
{
    characters.clear();
    // Exists searches the list while it is being filled, so a second character with the same id
    // stays in the scene but is left out of the index.
    for (CharacterComponent* character : GetScene().FindAll<CharacterComponent>())
        if (!Exists(character->characterId))
            characters.emplace_back(character);
}

bool CharacterManager::Exists(std::string_view characterId) const { return FindById(characterId) != nullptr; }

CharacterComponent* CharacterManager::FindById(std::string_view characterId) const
{
    // Entries whose reference no longer resolves are skipped, not removed, so the index may hold
    // more entries than there are characters to find.
    for (const auto& character : characters)
        if (CharacterComponent* live = character.Get(); live && live->characterId == characterId)
            return live;
    return nullptr;
}

bool CharacterManager::IsValid(std::string_view characterId) const
{
    return characterDefinitions && characterDefinitions->FindById(characterId);
}

CharacterComponent* CharacterManager::SpawnCharacter(std::string_view characterId)
{
    const DataObjects::CharacterDefinition* definition = characterDefinitions ? characterDefinitions->FindById(characterId) : nullptr;
    if (!definition || !definition->prefab)
        return nullptr;
    return GetScene().Instantiate(*definition->prefab).FindComponent<CharacterComponent>();
}

void CharacterManager::RestoreCharacter(const CharacterState& characterState)
{
    CharacterComponent* character = FindById(characterState.characterId);
    Engine::Log::Warning(character ? character->GetSceneObject().GetName() : std::string("null"));
    if (!character)
        character = SpawnCharacter(characterState.characterId);
    if (!character)
        return;
    // Tested after the spawn, so a state with an unusable position still brings its character into
    // the scene, at the template's own place.
    if (!characterState.position.IsFinite())
        return;
    glm::vec2 position = characterState.position.ToVec2();
    // A save from an older map, or an edited one, may put a character into a house or off the map.
    // Parts of the map that are closed for now (a room under mist) are still places to stand.
    if (const Engine::NavSurface* surface = navSurface.Get())
        if (const Engine::NavMap* map = surface->GetBaseMap(); map && !map->IsEmpty())
            position = map->FindNearestWalkable(position);
    character->SetPosition(position);
}

// Without a surface the reference stays empty, and RestoreCharacter then uses stored positions as
// they are.
void CharacterManager::OnCreate() { navSurface = GetScene().FindFirst<Engine::NavSurface>(); }

void CharacterManager::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    CharacterStateCollection states;
    if (const auto text = Engine::FindStoredText(store, PrefsKey)) {
        if (auto loaded = Engine::FromJsonText<CharacterStateCollection>(*text, Engine::ReadMode::Strict)) {
            states = std::move(*loaded);
        } else {
            // states stays empty here, so no character is moved. The key is passed to
            // KeepUnreadableValue now because the next SaveGameState writes over it.
            Engine::Log::Warning(Framework::GameState::GameStateMessages::FailedToDeserialize(PrefsKey));
            Engine::KeepUnreadableValue(store, PrefsKey, "not a readable character record");
        }
    }
    for (const CharacterState& state : states)
        RestoreCharacter(state);
}

// Replaces the whole record with what the index holds at this moment; nothing is merged from the
// earlier text. Add keeps the first state if two characters share an id.
void CharacterManager::SaveGameState()
{
    CharacterStateCollection states;
    for (const auto& character : characters)
        if (const CharacterComponent* live = character.Get())
            states.Add({ live->characterId, Framework::Utilities::Vector2Data::From(live->GetPosition()) });
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetString(PrefsKey, Engine::ToJsonText(states));
    store.Save();
}

void CharacterManager::Reflect(Engine::TypeBuilder<CharacterManager>& type)
{
    type.Field("characterDefinitions", &CharacterManager::characterDefinitions)
        .Method("RefreshIndex", &CharacterManager::RefreshIndex);
}

} // namespace Modules::Game::Character::Managers
