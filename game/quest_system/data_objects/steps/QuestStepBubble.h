#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// A speech bubble over a character on the map.
class QuestStepBubble : public QuestStepDefinition {
public:
    std::string characterId;
    std::string locaKey;
    float duration = 5.0f; // seconds the bubble stays
    bool waitUntilBubbleDisappears = false;

    static void Reflect(Engine::TypeBuilder<QuestStepBubble>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
