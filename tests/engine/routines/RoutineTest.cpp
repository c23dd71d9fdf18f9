/*
 * Starts coroutines on a component, steps the runtime frame by frame and checks in which frame,
 * and in what order, they resume. StartRoutine runs the body at once up to its first wait that is
 * not already met; later frames resume it. The tests cover the kinds of wait, nesting, and the
 * ways a routine can end early: being stopped, or its owner being deactivated or destroyed.
 * GetRunningRoutineCount tells whether an ended routine was really let go.
 */
#include "support/RuntimeFixture.h"

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace {

using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitSeconds;
using Engine::WaitUntil;

// Adds nothing to Component; it exists to own routines.
class Host : public Engine::Component {};

class RoutineTest : public Testing::RuntimeFixture {
protected:
    // The base fixture is built before this initializer runs, so the scene is already there to
    // create the object in.
    Host& host = GetScene().CreateObject("host").AddComponent<Host>();
    std::vector<std::string> steps;

    // Notes the frame at the start and after either wait, so the log shows where the body was
    // suspended.
    Routine Counting()
    {
        steps.push_back("begin@" + std::to_string(Engine::Time::FrameCount()));
        co_await NextFrame{};
        steps.push_back("next@" + std::to_string(Engine::Time::FrameCount()));
        co_await WaitSeconds{ 0.5 };
        steps.push_back("half@" + std::to_string(Engine::Time::FrameCount()));
    }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesOnLaterFrames)
{
    Step(); // frame 1
    host.StartRoutine(Counting());
    EXPECT_THAT(steps, ::testing::ElementsAre("begin@1"));
    Step(); // frame 2
    EXPECT_THAT(steps, ::testing::ElementsAre("begin@1", "next@2"));
    // Frame 2 starts at t = 1/60; 0.5 s later is the first frame starting at or after 31/60 s: frame 32.
    Step(29);
    // The count is now 31, and frame 31 starts at 30/60 s, still short of the 31/60 s that is
    // needed.
    EXPECT_EQ(steps.size(), 2u);
    Step();
    EXPECT_THAT(steps.back(), "half@32");
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitSecondsZeroStillWaitsOneFrame)
{
    Step();
    bool resumed = false;
    // A coroutine lambda reaches its captures through the closure object, not through a copy in
    // its own frame. The closure must therefore be a named local that lives as long as the routine
    // can be resumed; a temporary would leave the captures dangling.
    auto routine = [&]() -> Routine {
        co_await WaitSeconds{ 0.0 };
        resumed = true;
    };
    host.StartRoutine(routine());
    EXPECT_FALSE(resumed);
    Step();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndPassesAtOnceWhenAlreadyTrue)
{
    bool ready = false;
    int passes = 0;
    auto routine = [&]() -> Routine {
        co_await WaitUntil{ [&] { return true; } };
        ++passes;
        co_await WaitUntil{ [&] { return ready; } };
        ++passes;
    };
    host.StartRoutine(routine());
    // No frame has been stepped yet, so the wait whose condition already held did not suspend the
    // routine at all.
    EXPECT_EQ(passes, 1);
    Step(3);
    EXPECT_EQ(passes, 1);
    ready = true;
    Step();
    EXPECT_EQ(passes, 2);
}

TEST_F(RoutineTest, AwaitingARoutineResumesInTheFrameTheInnerOneEnds)
{
    std::vector<int64_t> frames;
    auto inner = [&]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        frames.push_back(Engine::Time::FrameCount());
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        frames.push_back(Engine::Time::FrameCount());
    };
    Step();
    // Starts in frame 1, where the inner body runs to its first wait. Its two waits end in frames
    // 2 and 3, and the outer one goes on within frame 3, hence 3 twice.
    host.StartRoutine(outer());
    Step(2);
    EXPECT_THAT(frames, ::testing::ElementsAre(3, 3));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood)
{
    int ticks = 0;
    auto routine = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    host.StartRoutine(routine());
    Step(2);
    // The start gives one tick and the two frames one each, so this is 3.
    const int before = ticks;
    host.GetSceneObject().SetActive(false);
    Step(3);
    // Activating again must not bring the routine back; it would have to be started anew.
    host.GetSceneObject().SetActive(true);
    Step(3);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectEndsCleanly)
{
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        // Destruction waits for the end of the frame, so the body can still go on to its next
        // wait; from there it must not be resumed.
        GetScene().Destroy(host.GetSceneObject());
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its owner was destroyed";
    };
    host.StartRoutine(routine());
    Step(3);
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfIsFreedAfterItSuspends)
{
    int after = 0;
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        // The routine is running while it is stopped, so its frame cannot be freed here. It goes
        // on to the next wait and is dropped once suspended.
        host.StopAllRoutines();
        co_await NextFrame{};
        ++after;
    };
    host.StartRoutine(routine());
    Step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentIsRefused)
{
    host.GetSceneObject().SetActive(false);
    auto routine = [&]() -> Routine { co_await NextFrame{}; };
    // A refused start is told by a null handle and one warning, not by an exception.
    EXPECT_TRUE(host.StartRoutine(routine()).IsNull());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Routine not started"), 1);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne)
{
    int a = 0, b = 0;
    // The counter is a reference parameter, so the coroutine keeps only a reference and a and b
    // must outlive it.
    auto loop = [](int& counter) -> Routine {
        for (;;) {
            ++counter;
            co_await NextFrame{};
        }
    };
    auto first = host.StartRoutine(loop(a));
    host.StartRoutine(loop(b));
    Step();
    host.StopRoutine(first);
    Step(2);
    // Either loop counts once on starting. The first gets one more frame before it is stopped, 1 +
    // 1 = 2; the second runs through all three, 1 + 3 = 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

// Each routine waits a while and writes down its name and the frame it woke in.
TEST_F(RoutineTest, WaitingRoutinesWakeInTimeOrderAndTiesInStartOrder)
{
    struct Case {
        const char* name;
        double seconds;
    };
    // Listed out of time order, so waking in list order would fail. The two ties share a due time,
    // and only their start order can separate them.
    const Case cases[] = { { "late", 1.0 }, { "soon", 0.1 }, { "tieA", 0.5 }, { "never", 1e9 }, { "tieB", 0.5 }, { "now", 0.0 } };
    std::vector<std::string> woke;
    // The name is taken by value, so the coroutine frame holds its own copy across the wait.
    auto waiting = [&](std::string name, double seconds) -> Routine {
        co_await WaitSeconds{ seconds };
        woke.push_back(name + "@" + std::to_string(Engine::Time::FrameCount()));
    };
    Step(); // frame 1 at t = 0
    for (const Case& entry : cases)
        host.StartRoutine(waiting(entry.name, entry.seconds));
    StepSeconds(1.2);
    // Frame n starts at (n - 1) / 60 s: 0.1 s is frame 7, 0.5 s frame 31, 1.0 s frame 61.
    EXPECT_THAT(woke, ::testing::ElementsAre("now@2", "soon@7", "tieA@31", "tieB@31", "late@61"));
    // The one left is "never", still waiting for its 1e9 seconds.
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 1u);
}

TEST_F(RoutineTest, RoutinesStartedAndStoppedWhileOthersWaitKeepTheirOwnTimes)
{
    std::vector<std::string> woke;
    auto waiting = [&](std::string name, double seconds) -> Routine {
        co_await WaitSeconds{ seconds };
        woke.push_back(name);
    };
    Step();
    // Due times in seconds: "first" 0.5, "stopped" 0.2. Those begun after 0.1 s are "added" at 0.2
    // and the second "restarted" at 0.4, which gives the expected order.
    host.StartRoutine(waiting("first", 0.5));
    const auto stopped = host.StartRoutine(waiting("stopped", 0.2));
    StepSeconds(0.1);
    host.StopRoutine(stopped);
    host.StartRoutine(waiting("added", 0.1)); // wakes before "first"
    const auto restarted = host.StartRoutine(waiting("restarted", 0.1));
    // If this stop failed to take hold, "restarted" would be written twice.
    host.StopRoutine(restarted);
    host.StartRoutine(waiting("restarted", 0.3));
    StepSeconds(1.0);
    EXPECT_THAT(woke, ::testing::ElementsAre("added", "restarted", "first"));
}

TEST_F(RoutineTest, AWaitingRoutineOfADestroyedOwnerNeverWakes)
{
    Host& other = GetScene().CreateObject("other").AddComponent<Host>();
    int woke = 0;
    auto waiting = [&](double seconds) -> Routine {
        co_await WaitSeconds{ seconds };
        ++woke;
    };
    Step();
    other.StartRoutine(waiting(0.2));
    host.StartRoutine(waiting(0.2));
    // Both routines are due at 0.2 s, but the destroyed owner is gone by then, so only the one on
    // host counts.
    GetScene().Destroy(other.GetSceneObject());
    StepSeconds(1.0);
    EXPECT_EQ(woke, 1);
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsAnotherDueInTheSameFrameKeepsItAsleep)
{
    std::vector<std::string> woke;
    // Captured by reference and filled in only after the stopper has started. That is early
    // enough, as the stopper reads it after its wait.
    Engine::RoutineHandle victim;
    auto child = [&]() -> Routine {
        woke.push_back("child began");
        co_await NextFrame{};
        woke.push_back("child@" + std::to_string(Engine::Time::FrameCount()));
    };
    auto stopper = [&]() -> Routine {
        co_await WaitSeconds{ 0.2 };
        woke.push_back("stopper");
        host.StopRoutine(victim);
        // A routine started now runs to its first wait, and is not resumed before the next frame.
        host.StartRoutine(child());
    };
    auto target = [&]() -> Routine {
        co_await WaitSeconds{ 0.2 };
        woke.push_back("victim");
    };
    Step();
    // Started first, so it also wakes first of the two due in frame 13 (12/60 = 0.2 s). The child
    // it starts there is resumed in frame 14.
    host.StartRoutine(stopper());
    victim = host.StartRoutine(target());
    StepSeconds(0.5);
    EXPECT_THAT(woke, ::testing::ElementsAre("stopper", "child began", "child@14"));
}

} // namespace
