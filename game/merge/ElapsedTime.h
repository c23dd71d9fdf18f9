#pragma once

namespace Modules::Game::Merge {

struct MergeGameState;

// Whole seconds from the record's last save to the local time now; 0 for a record that was never
// saved (a new board makes up for nothing) and for a save that lies in the future (a clock set back).
double SecondsSinceSave(const MergeGameState& record);

// How many products a catch-up adds: the elapsed time over the time per product, truncated, and
// clamped to 0 .. room. Safe for any elapsed time and any period.
int CatchUpCount(double elapsedSeconds, double secondsPerProduct, int room);

} // namespace Modules::Game::Merge
