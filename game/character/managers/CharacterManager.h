#pragma once

#include "engine/core/Ref.h"
#include "framework/game_state/GameStateComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class NavSurface;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Character::Components {
class CharacterComponent;
}
namespace Modules::Game::Character::DataObjects {
class CharacterDefinitions;
struct CharacterState;
} // namespace Modules::Game::Character::DataObjects

namespace Modules::Game::Character::Managers {

// The index of the characters of the scene by id (built on its first frame, before the game state
// is loaded) and the keeper of their positions under "characterstates".
//   {"type": "CharacterManager", "characterDefinitions": "characters/CharacterDefinitions.json"}
class CharacterManager : public Framework::GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "characterstates";

    std::vector<Engine::Ref<Components::CharacterComponent>> characters;
    std::shared_ptr<const DataObjects::CharacterDefinitions> characterDefinitions;

    // Rebuilds the index from the live characters; the first character found for an id wins.
    void RefreshIndex();
    bool Exists(std::string_view characterId) const;
    Components::CharacterComponent* FindById(std::string_view characterId) const;
    // A definition with this id exists.
    bool IsValid(std::string_view characterId) const;
    // A clone of the definition's template (no parent, at the template's own position), not added
    // to the index; null without a definition.
    Components::CharacterComponent* SpawnCharacter(std::string_view characterId);
    // Puts the character (spawned when not indexed) at the stored position; a position off the
    // walkable ground moves to the nearest walkable point, one that is not a number is ignored.
    void RestoreCharacter(const DataObjects::CharacterState& characterState);

    void LoadGameState() override;
    void SaveGameState() override;

    static void Reflect(Engine::TypeBuilder<CharacterManager>& type);

protected:
    void OnCreate() override;
    void OnStart() override { RefreshIndex(); }

private:
    Engine::Ref<Engine::NavSurface> navSurface; // the map's ground, where restored characters stand
};

} // namespace Modules::Game::Character::Managers
