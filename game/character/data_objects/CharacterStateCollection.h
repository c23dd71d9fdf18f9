#pragma once

#include "game/character/data_objects/CharacterState.h"

#include <string_view>
#include <vector>

namespace Modules::Game::Character::DataObjects {

// The characters' positions, stored under "characterstates" as {"items": [...]}. Its JSON form is
// in CharacterStateJson.h.
struct CharacterStateCollection {
    std::vector<CharacterState> items;

    // Appends unless a state with the same id is present: the first one wins.
    bool Add(CharacterState state)
    {
        if (FindById(state.characterId))
            return false;
        items.push_back(std::move(state));
        return true;
    }
    const CharacterState* FindById(std::string_view characterId) const
    {
        for (const CharacterState& state : items)
            if (state.characterId == characterId)
                return &state;
        return nullptr;
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

} // namespace Modules::Game::Character::DataObjects
