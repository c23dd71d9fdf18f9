#pragma once

#include <string_view>

// The log texts of the game's own screens and popups. They are fixed, spelling included: tests and
// readers of the log rely on them word for word, so they are written only here and never reworded.
namespace Modules::Game::UI::UiMessages {

// The story popup: a tap on it, and the step it then moves on to.
inline constexpr std::string_view ClickProceed = "click proceeed";
inline constexpr std::string_view Proceed = "proceeed";

} // namespace Modules::Game::UI::UiMessages
