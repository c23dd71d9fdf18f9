#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Walks a character of the map to a waypoint.
class QuestStepMoveCharacter : public QuestStepDefinition {
public:
    std::string characterId;
    std::string targetId; // waypoint id

    static void Reflect(Engine::TypeBuilder<QuestStepMoveCharacter>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
