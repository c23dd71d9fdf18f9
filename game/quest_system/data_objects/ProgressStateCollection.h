#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Modules::Game::QuestSystem::DataObjects {

// The stored list behind the quest and the chapter states: one entry per id, in order of creation,
// written as {"items": [...]}. Lookups answer the first entry with the id, so two stored entries with
// one id are both kept and the first one wins; Add never appends a second one.
template <class State>
class ProgressStateCollection {
public:
    std::vector<State> items;

    const State* FindById(std::string_view id) const
    {
        for (const State& state : items)
            if (state.GetId() == id)
                return &state;
        return nullptr;
    }
    State* FindById(std::string_view id)
    {
        for (State& state : items)
            if (state.GetId() == id)
                return &state;
        return nullptr;
    }
    // Appends the state unless one with its id exists; returns the entry with the id.
    State& Add(State state)
    {
        if (State* existing = FindById(state.GetId()))
            return *existing;
        items.push_back(std::move(state));
        return items.back();
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    size_t Size() const { return items.size(); }
};

} // namespace Modules::Game::QuestSystem::DataObjects
