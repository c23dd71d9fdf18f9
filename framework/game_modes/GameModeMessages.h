#pragma once

#include <string>
#include <string_view>

// The log texts of the game mode manager. They are fixed: tests and readers of the log rely on them
// word for word, so they are written only here and never reworded.
namespace Modules::Framework::GameModes::GameModeMessages {

// A template in the manager's list that carries no mode.
inline std::string MissingGameModeBehaviour(std::string_view templateName)
{
    return "Missing GameModeBehaviour: " + std::string(templateName);
}

} // namespace Modules::Framework::GameModes::GameModeMessages
