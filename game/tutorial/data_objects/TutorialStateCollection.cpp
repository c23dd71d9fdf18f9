/*
 * Keeps the hints' states in one list, looked up by id with a linear search, and adds a state only
 * when its id is not there yet.
 */
#include "game/tutorial/data_objects/TutorialStateCollection.h"

#include <utility>

namespace Modules::Game::Tutorial::DataObjects {

const TutorialState* TutorialStateCollection::FindById(std::string_view tutorialId) const
{
    // The match is exact, including case.
    for (const TutorialState& state : items)
        if (state.tutorialId == tutorialId)
            return &state;
    return nullptr;
}

TutorialState* TutorialStateCollection::FindById(std::string_view tutorialId)
{
    for (TutorialState& state : items)
        if (state.tutorialId == tutorialId)
            return &state;
    return nullptr;
}

TutorialState& TutorialStateCollection::Add(TutorialState state)
{
    // An existing entry wins and the passed state is dropped: adding an id with done true leaves a
    // stored false as it is.
    if (TutorialState* existing = FindById(state.tutorialId))
        return *existing;
    items.push_back(std::move(state));
    return items.back();
}

} // namespace Modules::Game::Tutorial::DataObjects
