/*
 * Runs the three layers' registration functions in dependency order: engine first, then framework,
 * then game.
 */
#include "app/RegisterTypes.h"

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"

namespace Lanternbrook {

void RegisterAllTypes()
{
    Engine::RegisterEngineTypes();
    Modules::Framework::RegisterFrameworkTypes();
    Modules::Game::RegisterGameTypes();
}

} // namespace Lanternbrook
