#pragma once

#include "game/quest_system/data_objects/ProgressStateCollection.h"

#include <string>
#include <utility>

namespace Modules::Game::QuestSystem::DataObjects {

// The progress of one quest. In play the flags only ever turn true: locked, unlocked, complete.
// `done` is stored and kept, but nothing in the game sets it.
struct QuestState {
    std::string questId;
    bool unlocked = false;
    bool complete = false;
    bool done = false;

    // A new state: the id, every flag false.
    static QuestState New(std::string id) { return QuestState{ std::move(id) }; }
    const std::string& GetId() const { return questId; }
};

// Stored under "queststates".
struct QuestStateCollection : ProgressStateCollection<QuestState> {};

} // namespace Modules::Game::QuestSystem::DataObjects
