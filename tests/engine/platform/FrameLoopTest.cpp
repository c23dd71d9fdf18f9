#include "engine/platform/FrameLoop.h"
#include "engine/platform/SaveStorage.h"

#include <gtest/gtest.h>

namespace {

// On the desktop the loop runs in place: the step until it says stop, never again after that, then
// the finish once, whose exit code Run returns.
TEST(FrameLoopTest, OnTheDesktopStepsUntilStopThenFinishesOnce)
{
    int steps = 0;
    int finishes = 0;
    const int exitCode = Engine::FrameLoop::Run([&] { return ++steps < 3; },
                                                [&] {
                                                    ++finishes;
                                                    EXPECT_EQ(steps, 3);
                                                    return 7;
                                                });
    EXPECT_EQ(exitCode, 7);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Engine::FrameLoop::IsPacedByHost());
}

// The desktop's save needs no preparing: the game runs inside Prepare, on the path it asked for.
TEST(FrameLoopTest, OnTheDesktopTheSaveIsReadyAtOnce)
{
    std::string openedPath;
    const int exitCode = Engine::SaveStorage::Prepare("/somewhere/save.db", [&](const Engine::SaveStorage::Prepared& prepared) {
        openedPath = prepared.storePath;
        EXPECT_TRUE(prepared.notice.empty());
        return 3;
    });
    EXPECT_EQ(exitCode, 3);
    EXPECT_EQ(openedPath, "/somewhere/save.db");
    Engine::SaveStorage::Flush();
    EXPECT_FALSE(Engine::SaveStorage::IsFlushing());
}

} // namespace
