#pragma once

#include "engine/content/Asset.h"
#include "game/merge/MergeQuest.h"
#include "game/merge/ResourceData.h"

#include <vector>

namespace Modules::Game::Merge {

// The goal list of one order slot; goal number n (1-based) is element n - 1.
class MergeQuestSlotScriptable : public Engine::Asset {
public:
    float refillTime = 10.0f; // seconds of the countdown between two goals
    std::vector<MergeQuest> goals;

    int GetGoalCount() const { return static_cast<int>(goals.size()); }
    // The goal of a number, clamped to 1 .. count; the list has at least one goal (checked on load).
    const MergeQuest& GetGoal(int number) const;
    ResourceData RequiredItemData(int number) const;

    static void Reflect(Engine::TypeBuilder<MergeQuestSlotScriptable>& type);
};

} // namespace Modules::Game::Merge
