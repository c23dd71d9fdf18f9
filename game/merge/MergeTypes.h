#pragma once

namespace Modules::Game::Merge {

// Registers the merge board's components and definition assets.
void RegisterMergeTypes();

} // namespace Modules::Game::Merge
