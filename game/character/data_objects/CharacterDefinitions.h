#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Character::DataObjects {

class CharacterDefinition;

// The authored list of characters, enumerable in list order.
//   {"type": "CharacterDefinitions", "items": ["characters/mira.json", ...]}
class CharacterDefinitions : public Engine::Asset {
public:
    std::vector<std::shared_ptr<const CharacterDefinition>> items;

    // The first definition whose template carries this character id, or null.
    const CharacterDefinition* FindById(std::string_view characterId) const;
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    static void Reflect(Engine::TypeBuilder<CharacterDefinitions>& type);
};

} // namespace Modules::Game::Character::DataObjects
