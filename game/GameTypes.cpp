#include "game/GameTypes.h"

#include "game/merge/MergeTypes.h"

namespace Modules::Game {

void RegisterGameTypes()
{
    Merge::RegisterMergeTypes();
}

} // namespace Modules::Game
