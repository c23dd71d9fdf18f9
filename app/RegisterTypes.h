#pragma once

namespace Lanternbrook {

// Registers every reflected type of the engine, the framework and the game, bases first.
void RegisterAllTypes();

} // namespace Lanternbrook
