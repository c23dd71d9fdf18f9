/*
 * Checks when coroutine routines start, wait, resume and stop, using a fixture that advances the
 * runtime one frame per Step. A component starts each routine, which runs at once up to its first
 * wait and is then resumed by later steps. Tests record frame numbers or counters from inside the
 * routine and compare them after a known number of frames. Stopping is tried through the handle,
 * the component, the object's active state and its destruction.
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

// Adds nothing to Component; it only gives the tests a concrete type to start routines on.
class Host : public Engine::Component {};

class RoutineTest : public Testing::RuntimeFixture {
protected:
    // Members are initialised after the base class, so the fixture's scene already exists here.
    Host& host = GetScene().CreateObject("host").AddComponent<Host>();
    std::vector<std::string> steps;

    // As a member coroutine it reaches steps through this, so the fixture must outlive every
    // resumption.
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
    // Frame 31 starts at 30/60 s, one frame short of the 31/60 s needed.
    EXPECT_EQ(steps.size(), 2u);
    Step();
    EXPECT_THAT(steps.back(), "half@32");
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitSecondsZeroStillWaitsOneFrame)
{
    Step();
    bool resumed = false;
    // The captures live in the lambda object, not in the coroutine frame. The lambda is therefore
    // kept in a named local that outlives the routine; a temporary would leave the resumed body
    // with dangling captures.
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
    // The first condition holds already, so that wait costs no frame and the routine has reached
    // the second one before any Step.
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
    host.StartRoutine(outer());
    Step(2);
    // Started in frame 1, the inner routine resumes in frames 2 and 3 and ends. The outer one
    // continues within frame 3 instead of waiting for frame 4, so both record 3.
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
    // One tick on starting and one in each of two frames gives 3.
    const int before = ticks;
    host.GetSceneObject().SetActive(false);
    Step(3);
    host.GetSceneObject().SetActive(true);
    Step(3);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(GetScene().GetRunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectEndsCleanly)
{
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        // Destroy returns to the routine, which runs on to its next wait and must not be resumed
        // from there.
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
        // The call comes from inside the running coroutine. Its frame may only be destroyed once
        // it is suspended, so the release has to wait for the next co_await.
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
    EXPECT_TRUE(host.StartRoutine(routine()).IsNull());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Routine not started"), 1);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne)
{
    int a = 0, b = 0;
    // The lambda captures nothing; the coroutine frame keeps the reference parameter, so each
    // routine counts in its own variable, which must outlive it.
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
    // The first counted once on starting and once in the next frame before it was stopped. The
    // second went on for two more frames: 1 + 1 + 2 = 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

} // namespace
