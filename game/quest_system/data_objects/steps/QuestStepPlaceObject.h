#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <memory>
#include <string>

namespace Engine {
class Prefab;
}

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Places a new decoration at a marked spot of the map.
class QuestStepPlaceObject : public QuestStepDefinition {
public:
    std::string targetId;                               // the scene object that marks the spot
    std::shared_ptr<const Engine::Prefab> objectPrefab; // the decoration to clone
    std::string objectName;                             // the clone's name, which later steps look up
    std::string decorationId;
    int variantId = 0;

    static void Reflect(Engine::TypeBuilder<QuestStepPlaceObject>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
