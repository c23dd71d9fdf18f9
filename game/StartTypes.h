#pragma once

namespace Modules::Game {

// The consent gate and title modes, and the currency panels.
void RegisterStartTypes();

} // namespace Modules::Game
