#include "game/merge/XpProgress.h"

#include "game/merge/MergeLevelDefinitions.h"

#include <algorithm>
#include <climits>

namespace Modules::Game::Merge {

XpProgress XpProgress::Make(const MergeLevelDefinitions& table, int level, int xp)
{
    const long long levelStart = table.GetTotalRequiredXPForLevel(level);
    const long long levelEnd = table.GetTotalRequiredXPForLevel(level + 1);
    XpProgress progress;
    progress.withinLevel = static_cast<int>(std::clamp<long long>(xp - levelStart, INT_MIN, INT_MAX));
    progress.required = table.GetRequiredXPForLevel(level + 1);
    const long long span = levelEnd - levelStart;
    // A level that spans nothing shows a full bar; the fill never leaves 0..1 even when the level
    // lags behind the XP for a frame.
    progress.fill = span > 0 ? std::clamp(static_cast<float>(static_cast<double>(xp - levelStart) /
                                                             static_cast<double>(span)),
                                          0.0f, 1.0f)
                             : 1.0f;
    return progress;
}

} // namespace Modules::Game::Merge
