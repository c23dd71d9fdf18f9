#pragma once

#include "game/quest_system/data_objects/ProgressStateCollection.h"

#include <string>
#include <utility>

namespace Modules::Game::QuestSystem::DataObjects {

// The progress of one chapter: unlocked once started, complete once all its quests were complete and
// the chapter was closed. `done` is stored and kept, but nothing in the game sets it.
struct QuestChapterState {
    std::string chapterId;
    bool unlocked = false;
    bool complete = false;
    bool done = false;

    // A new state: the id, every flag false.
    static QuestChapterState New(std::string id) { return QuestChapterState{ std::move(id) }; }
    const std::string& GetId() const { return chapterId; }
};

// Stored under "questchapterstates".
struct QuestChapterStateCollection : ProgressStateCollection<QuestChapterState> {};

} // namespace Modules::Game::QuestSystem::DataObjects
