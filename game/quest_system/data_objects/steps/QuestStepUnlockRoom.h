#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Opens a room of the world map (lifts its mist).
class QuestStepUnlockRoom : public QuestStepDefinition {
public:
    std::string roomId;

    static void Reflect(Engine::TypeBuilder<QuestStepUnlockRoom>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
