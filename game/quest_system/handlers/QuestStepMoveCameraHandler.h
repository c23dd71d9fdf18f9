#pragma once

#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

// Sends the story's camera to a named object of the map, jumping there or gliding, and zooms it in
// to its closest view. The step is done at once: the camera goes on moving while later steps run.
class QuestStepMoveCameraHandler : public QuestStepHandler {
protected:
    void OnStart() override;
};

} // namespace Modules::Game::QuestSystem::Handlers
