#pragma once

#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

// Waits the step's delay in game time. The end is tested strictly after the start frame, so even a
// delay of 0 lasts into the next frame.
class QuestStepDelayHandler : public QuestStepHandler {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    double timeToWait = 0.0; // game time at which the wait ends
};

} // namespace Modules::Game::QuestSystem::Handlers
