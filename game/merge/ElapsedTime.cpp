/*
 * Works out the time since the last save and how many products fit into it.
 */
#include "game/merge/ElapsedTime.h"

#include "engine/core/Calendar.h"
#include "game/merge/MergeGameState.h"

#include <algorithm>
#include <cmath>

namespace Modules::Game::Merge {

double SecondsSinceSave(const MergeGameState& record)
{
    if (!record.lastSaveTime)
        return 0.0;
    const long long seconds = Engine::Calendar::Now().ToEpochSeconds() - record.lastSaveTime->ToEpochSeconds();
    return seconds > 0 ? static_cast<double>(seconds) : 0.0;
}

int CatchUpCount(double elapsedSeconds, double secondsPerProduct, int room)
{
    // The negated comparisons also reject NaN, which a plain "<= 0.0" would let through.
    if (room <= 0 || !(secondsPerProduct > 0.0) || !(elapsedSeconds > 0.0))
        return 0;
    const double count = std::floor(elapsedSeconds / secondsPerProduct);
    // The limit is compared as a double, since a huge count would not fit an int. 25 seconds at 10
    // each give 2.
    return count >= static_cast<double>(room) ? room : static_cast<int>(count);
}

} // namespace Modules::Game::Merge
