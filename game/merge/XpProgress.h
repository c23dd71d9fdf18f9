#pragma once

#include <string>

namespace Modules::Game::Merge {

class MergeLevelDefinitions;

// What the XP bar shows for a player at a level with a total XP: the XP within the level out of what
// the level spans, the bar's fill (0 to 1) and its text ("5/20").
struct XpProgress {
    int withinLevel = 0;
    int required = 0;
    float fill = 0.0f;

    std::string GetText() const { return std::to_string(withinLevel) + "/" + std::to_string(required); }
    // True when the XP within the level reaches what the next level needs.
    bool ReachesNextLevel() const { return withinLevel >= required; }

    static XpProgress Make(const MergeLevelDefinitions& table, int level, int xp);
};

} // namespace Modules::Game::Merge
