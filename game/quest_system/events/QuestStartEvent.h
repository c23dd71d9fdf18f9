#pragma once

#include <string>
#include <utility>

namespace Modules::Game::QuestSystem::Events {

// A quest has started (its price was charged and its first step is next).
class QuestStartEvent {
public:
    explicit QuestStartEvent(std::string questId) : questId(std::move(questId)) {}
    const std::string questId;
};

} // namespace Modules::Game::QuestSystem::Events
