#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>

namespace Engine {
class Prefab;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Character::DataObjects {

// One character the game can build: its template. The id is not stored but read from the template's
// CharacterComponent (empty when the template is missing or has none).
//   {"type": "CharacterDefinition", "prefab": "characters/Mira.prefab.json"}
class CharacterDefinition : public Engine::Asset {
public:
    std::shared_ptr<const Engine::Prefab> prefab;

    const std::string& GetCharacterId() const;

    static void Reflect(Engine::TypeBuilder<CharacterDefinition>& type);

private:
    mutable std::shared_ptr<const Engine::Prefab> readFrom; // the template the id was read from
    mutable std::string characterId;
    mutable bool isRead = false;
};

} // namespace Modules::Game::Character::DataObjects
