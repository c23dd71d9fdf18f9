#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Plays an animation of a character: sets the trigger named by animation on its animator.
class QuestStepPlayerCharacterAnimation : public QuestStepDefinition {
public:
    std::string characterId;
    std::string animation;

    static void Reflect(Engine::TypeBuilder<QuestStepPlayerCharacterAnimation>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
