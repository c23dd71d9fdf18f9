#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Removes a scene object (a decoration) from the map.
class QuestStepRemoveObject : public QuestStepDefinition {
public:
    std::string targetId;

    static void Reflect(Engine::TypeBuilder<QuestStepRemoveObject>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
