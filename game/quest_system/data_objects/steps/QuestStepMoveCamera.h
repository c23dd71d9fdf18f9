#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Glides (or jumps) the quest camera to a scene object found by name.
class QuestStepMoveCamera : public QuestStepDefinition {
public:
    CameraTargetType targetType = CameraTargetType::SceneObject;
    std::string targetId;
    bool teleport = false;

    static void Reflect(Engine::TypeBuilder<QuestStepMoveCamera>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
