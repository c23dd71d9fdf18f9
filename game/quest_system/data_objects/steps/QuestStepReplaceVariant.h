#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Switches a decoration to another of its variants.
class QuestStepReplaceVariant : public QuestStepDefinition {
public:
    std::string targetId;
    int targetVariantId = 0;

    static void Reflect(Engine::TypeBuilder<QuestStepReplaceVariant>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
