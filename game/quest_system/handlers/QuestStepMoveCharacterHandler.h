#pragma once

#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

// Sends a character of the map walking to a waypoint. The step is done at once: the character walks
// on while later steps run (a dialogue can start while it is still on its way).
class QuestStepMoveCharacterHandler : public QuestStepHandler {
protected:
    void OnStart() override;
};

} // namespace Modules::Game::QuestSystem::Handlers
