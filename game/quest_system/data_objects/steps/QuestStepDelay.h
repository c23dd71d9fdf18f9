#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Waits; even a delay of 0 lasts until the next frame.
class QuestStepDelay : public QuestStepDefinition {
public:
    float delay = 0.0f; // seconds

    static void Reflect(Engine::TypeBuilder<QuestStepDelay>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
