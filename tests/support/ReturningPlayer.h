#pragma once

#include "engine/store/PreferenceStore.h"

namespace Testing {

// A player who has begun the story: its first chapter is open, so entering the main mode shows the
// map and the main screen instead of leading into the first chapter as for a new player. Call it
// before the game's managers load their state.
inline void SetReturningPlayer(Engine::PreferenceStore& store)
{
    store.SetString("questchapterstates", R"({"items":[{"chapterId":"chapter1","unlocked":true}]})");
}

} // namespace Testing
