#pragma once

#include "framework/game_modes/GameModeArgs.h"

#include <string>
#include <utility>

namespace Modules::Game::Modes::Quest {

// Run this quest (the quest book's choice).
class QuestGameModeArgs : public Framework::GameModes::GameModeArgs {
public:
    explicit QuestGameModeArgs(std::string questId) : questId(std::move(questId)) {}
    const std::string questId;
};

} // namespace Modules::Game::Modes::Quest
