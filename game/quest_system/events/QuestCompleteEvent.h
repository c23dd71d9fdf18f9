#pragma once

#include <string>
#include <utility>

namespace Modules::Game::QuestSystem::Events {

// A quest was completed for the first time (a replay raises none).
class QuestCompleteEvent {
public:
    explicit QuestCompleteEvent(std::string questId) : questId(std::move(questId)) {}
    const std::string questId;
};

} // namespace Modules::Game::QuestSystem::Events
