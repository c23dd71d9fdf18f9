#include "engine/EngineTypes.h"
#if LB_TEST_LAYER >= 1
#include "framework/FrameworkTypes.h"
#endif
#if LB_TEST_LAYER >= 2
#include "game/GameTypes.h"
#endif

#include <gmock/gmock.h>

// Each layer's tests link that layer and the ones below it, and register their types only.
// LB_TEST_LAYER: 0 engine, 1 framework, 2 game, 3 app, 4 tools.
int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    Engine::RegisterEngineTypes();
#if LB_TEST_LAYER >= 1
    Modules::Framework::RegisterFrameworkTypes();
#endif
#if LB_TEST_LAYER >= 2
    Modules::Game::RegisterGameTypes();
#endif
    return RUN_ALL_TESTS();
}
