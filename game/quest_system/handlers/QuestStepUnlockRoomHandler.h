#pragma once

#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

// Opens a room of the world map and finishes at once. Without a world map it warns and finishes, so
// the story goes on.
class QuestStepUnlockRoomHandler : public QuestStepHandler {
protected:
    void OnStart() override;
};

} // namespace Modules::Game::QuestSystem::Handlers
