#pragma once

#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

// Switches a named decoration of the map to another of its looks, journals the change and ends the
// step when the change animation has played (also when the look asked for is the one shown).
class QuestStepReplaceVariantHandler : public QuestStepHandler {
protected:
    void OnStart() override;

private:
    void Finish();
};

} // namespace Modules::Game::QuestSystem::Handlers
