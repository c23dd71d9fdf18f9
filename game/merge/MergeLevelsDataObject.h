#pragma once

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

// Row k of the merge level table: the XP within level k + 1 that reaches level k + 2, and the coins
// paid when level k + 2 is reached.
struct MergeLevelsDataObject {
    int requiredXP = 0;
    int coinReward = 0;

    static void Reflect(Engine::TypeBuilder<MergeLevelsDataObject>& type);
};

} // namespace Modules::Game::Merge
