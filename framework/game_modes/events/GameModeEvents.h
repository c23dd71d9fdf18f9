#pragma once

#include <string>

namespace Modules::Framework::GameModes::Events {

// Raised after a mode was activated; carries the identifier that was passed to SwitchTo.
class GameModeActivateEvent {
public:
    explicit GameModeActivateEvent(std::string gameModeId) : gameModeId(std::move(gameModeId)) {}
    const std::string gameModeId;
};

// Raised after a mode was deactivated.
class GameModeDeactivateEvent {
public:
    explicit GameModeDeactivateEvent(std::string gameModeId) : gameModeId(std::move(gameModeId)) {}
    const std::string gameModeId;
};

// Raised at the end of every switch: the mode it deactivated and the one it activated ("" for none).
class GameModeChangeEvent {
public:
    GameModeChangeEvent(std::string gameModeIdPrevious, std::string gameModeIdCurrent)
        : gameModeIdPrevious(std::move(gameModeIdPrevious)), gameModeIdCurrent(std::move(gameModeIdCurrent))
    {
    }
    const std::string gameModeIdPrevious;
    const std::string gameModeIdCurrent;
};

} // namespace Modules::Framework::GameModes::Events
