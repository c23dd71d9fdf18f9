#pragma once

#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

// Plays a character's animation: sets the trigger named by the step on the character's animator and
// finishes at once. A character (or an animator) that cannot be found is warned about; the story goes
// on.
class QuestStepPlayerCharacterAnimationHandler : public QuestStepHandler {
protected:
    void OnStart() override;
};

} // namespace Modules::Game::QuestSystem::Handlers
