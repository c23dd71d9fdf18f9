#pragma once

namespace Modules::Framework::GameModes {

// The argument a mode receives on activation. Modes test the concrete type of what they get; null is
// allowed everywhere.
class GameModeArgs {
public:
    virtual ~GameModeArgs() = default;
};

} // namespace Modules::Framework::GameModes
