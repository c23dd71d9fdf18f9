#pragma once

#include "engine/core/Ref.h"
#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Game::Character::Managers {
class CharacterManager;
}

namespace Modules::Game::QuestSystem::Handlers {

// A speech bubble over a character of the map for the step's duration. The step either waits until
// the bubble is gone or is done at once while the bubble stays up; it waits the same time when the
// character cannot be found, so the story's rhythm does not change.
class QuestStepBubbleHandler : public QuestStepHandler {
public:
    double timeToWait = 0.0; // game time at which the bubble is gone; 0 when not waiting

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<Character::Managers::CharacterManager> characterManager;
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
};

} // namespace Modules::Game::QuestSystem::Handlers
