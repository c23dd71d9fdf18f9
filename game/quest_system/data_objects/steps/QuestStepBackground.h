#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Shows a full picture behind the story on the quest screen, or hides it (no background). The
// screen is always the quest screen: screenId is kept for content written for other screens.
class QuestStepBackground : public QuestStepDefinition {
public:
    std::string background; // sprite name; empty: hide the picture
    std::string screenId = "quest";

    static void Reflect(Engine::TypeBuilder<QuestStepBackground>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
