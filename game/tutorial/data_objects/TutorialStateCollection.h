#pragma once

#include "engine/json/Records.h"
#include "game/tutorial/data_objects/TutorialState.h"

#include <string_view>
#include <vector>

namespace Modules::Game::Tutorial::DataObjects {

// The hints' states, one per id in order of creation, stored as {"items": [...]}. Lookups answer the
// first state with the id; Add never appends a second one.
struct TutorialStateCollection {
    std::vector<TutorialState> items;

    const TutorialState* FindById(std::string_view tutorialId) const;
    TutorialState* FindById(std::string_view tutorialId);
    // Appends the state unless one with its id exists; returns the state stored under the id.
    TutorialState& Add(TutorialState state);

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    LB_RECORD(TutorialStateCollection, items)
};

} // namespace Modules::Game::Tutorial::DataObjects
