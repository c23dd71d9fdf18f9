#pragma once

#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Modules::Game::QuestSystem::Handlers {

// Places a new decoration on the map: a clone of the step's template at a named spot, named so that
// later steps find it, with the step's decoration id and look. It is journaled before it drops in,
// and the step is done when its spawn animation has played.
class QuestStepPlaceObjectHandler : public QuestStepHandler {
protected:
    void OnStart() override;

private:
    void Finish();
};

} // namespace Modules::Game::QuestSystem::Handlers
