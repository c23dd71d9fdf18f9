#include "game/GameTypes.h"

namespace Modules::Game {

void RegisterGameTypes()
{
}

} // namespace Modules::Game
