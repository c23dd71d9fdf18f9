#pragma once

#include "game/quest_system/data_objects/QuestEnums.h"

namespace Modules::Game::QuestSystem::Events {

// The story's state machine moved from one state to another (never to the state it was in).
class QuestManagerStateChangeEvent {
public:
    QuestManagerStateChangeEvent(DataObjects::QuestManagerState statePrevious, DataObjects::QuestManagerState stateCurrent)
        : statePrevious(statePrevious), stateCurrent(stateCurrent)
    {
    }
    const DataObjects::QuestManagerState statePrevious;
    const DataObjects::QuestManagerState stateCurrent;
};

} // namespace Modules::Game::QuestSystem::Events
