#pragma once

#include "framework/game_modes/GameModeArgs.h"

namespace Modules::Game::Modes::Quest {

// Start the story from its first chapter (a new player).
class QuestGameModeStartFirstChapterArgs : public Framework::GameModes::GameModeArgs {};

} // namespace Modules::Game::Modes::Quest
