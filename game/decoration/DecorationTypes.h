#pragma once

namespace Modules::Game::DecorationSystem {

// The decorations of the map, their journal and the choose-option popup.
void RegisterDecorationTypes();

} // namespace Modules::Game::DecorationSystem
