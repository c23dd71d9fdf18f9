#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// The player picks the look of a decoration on the map.
class QuestStepChooseOption : public QuestStepDefinition {
public:
    std::string targetName; // the scene object whose decoration is restyled

    static void Reflect(Engine::TypeBuilder<QuestStepChooseOption>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
