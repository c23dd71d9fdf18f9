#include "game/GameTypes.h"

#include "game/StartTypes.h"
#include "game/decoration/DecorationTypes.h"
#include "game/merge/MergeTypes.h"

namespace Modules::Game {

void RegisterGameTypes()
{
    Merge::RegisterMergeTypes();
    RegisterStartTypes();
    DecorationSystem::RegisterDecorationTypes();
}

} // namespace Modules::Game
