/*
 * Checks single tweens from start to end: values over time, delay, loops, pause, both ways of
 * killing, punches, and what happens when a target is destroyed or a callback changes the set of
 * tweens. Most tests create a tween through Tweens, step the game in frames of 1/60 second and
 * compare the value, the callback counts and the handle. A Ref to a tween becomes null once the
 * tween has ended, so handles are tested before use where a tween may be gone. The last test works
 * without the fixture and covers how the manager is bound to its runtime.
 */
#include "support/TweenTestSupport.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using Engine::Easing;
using Engine::LoopType;
using Engine::Ref;
using Engine::Tween;
using Engine::Tweens;

class TweenTest : public Testing::TweenFixture {};

TEST_F(TweenTest, MoveLandsExactlyOnItsEndValueAfterItsDuration)
{
    Engine::SceneObject& object = MakeObject();
    const glm::vec3 end(10.0f, -3.3f, 7.7f);
    int completed = 0;
    Ref<Tween> tween = Tweens::LocalMove(object, end, 0.5).OnComplete([&] { ++completed; });

    StepSeconds(0.25);
    // Default easing OutQuad: half the time gives three quarters of the way.
    EXPECT_NEAR(LocalPosition(object).x, 7.5f, 1e-4f);
    EXPECT_TRUE(IsActive(tween));

    // 15 of the 30 frames have been played. 14 more stop one frame short of the end, so the next
    // single step must be the one that lands and completes.
    Step(14);
    EXPECT_LT(LocalPosition(object).x, 10.0f);
    EXPECT_EQ(completed, 0);
    Step(1);
    EXPECT_EQ(LocalPosition(object), end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(IsActive(tween));
    EXPECT_TRUE(tween.IsNull());

    Step(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Manager().GetActiveCount(), 0u);
}

TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesToOthers)
{
    Engine::SceneObject& object = MakeObject("Thing", glm::vec3(1, 2, 3));
    Tweens::LocalMoveY(object, 12.0f, 0.5).SetEasing(Easing::Linear);
    // The two tweens overlap on one position, so each may write only its own component; writing
    // back a whole stored vector would undo the other's work. Half way, x is 1 + 5 = 6 and y is 2
    // + 5 = 7.
    Tweens::LocalMoveX(object, 11.0f, 0.5).SetEasing(Easing::Linear);
    StepSeconds(0.25);
    EXPECT_NEAR(LocalPosition(object).x, 6.0f, 1e-4f);
    EXPECT_NEAR(LocalPosition(object).y, 7.0f, 1e-4f);
    EXPECT_EQ(LocalPosition(object).z, 3.0f);
    StepSeconds(0.25);
    EXPECT_EQ(LocalPosition(object), glm::vec3(11, 12, 3));
}

TEST_F(TweenTest, WorldMovesPlaceTheObjectInWorldSpace)
{
    Engine::SceneObject& parent = MakeObject("Parent", glm::vec3(100, 0, 0));
    Engine::SceneObject& child = GetScene().CreateObject("Child", &parent);
    // The parent stands at x = 100, so a local move would end at 210 in the world; a world move
    // has to end at 110. The parent moves in z meanwhile, so the child's z is not compared.
    Tweens::Move(child, glm::vec3(110, 5, 0), 0.5);
    Tweens::MoveZ(parent, 4.0f, 0.5);
    StepSeconds(0.5);
    const glm::vec3 world = child.GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 110.0f, 1e-4f);
    EXPECT_NEAR(world.y, 5.0f, 1e-4f);
    EXPECT_EQ(parent.GetTransform().GetLocalPosition(), glm::vec3(100, 0, 4));
}

TEST_F(TweenTest, ScaleAndRotateReachTheirEnds)
{
    Engine::SceneObject& object = MakeObject();
    Tweens::Scale(object, 2.5f, 0.3);
    Tweens::LocalRotate(object, glm::vec3(0, 0, 90), 0.3);
    StepSeconds(0.3);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), glm::vec3(2.5f));
    EXPECT_NEAR(object.GetTransform().GetLocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds)
{
    Engine::SceneObject& object = MakeObject();
    Tweens::LocalMoveX(object, 10.0f, 0.5).SetEasing(Easing::Linear).SetDelay(0.25);
    StepSeconds(0.1);
    EXPECT_EQ(LocalPosition(object).x, 0.0f);
    // Moved by someone else during the delay: the tween starts from here.
    object.GetTransform().SetLocalPosition(glm::vec3(4, 0, 0));
    // This ends the delay of 0.25 exactly, with no movement yet. A quarter second later the move
    // from 4 to 10 is half done, at 7.
    StepSeconds(0.15);
    EXPECT_EQ(LocalPosition(object).x, 4.0f);
    StepSeconds(0.25);
    EXPECT_NEAR(LocalPosition(object).x, 7.0f, 1e-4f);
    StepSeconds(0.25);
    EXPECT_EQ(LocalPosition(object).x, 10.0f);
}

// Expected x after each quarter of the whole run, which is two loops of 0.5, so `atHalf` is the
// boundary between the loops.
struct LoopCase {
    LoopType type;
    float atQuarter, atHalf, atThreeQuarters, atEnd;
};

class TweenLoopTest : public Testing::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, TwoLoopsPlayInTurnAndCompleteOnce)
{
    const LoopCase& c = GetParam();
    Engine::SceneObject& object = MakeObject();
    int completed = 0;
    Tweens::LocalMoveX(object, 10.0f, 0.5).SetEasing(Easing::Linear).SetLoops(2, c.type).OnComplete([&] {
        ++completed;
    });
    const float expected[] = { c.atQuarter, c.atHalf, c.atThreeQuarters, c.atEnd };
    for (float value : expected) {
        StepSeconds(0.25);
        EXPECT_NEAR(LocalPosition(object).x, value, 1e-4f) << "at " << Engine::Time::GameTime();
    }
    // The loop above allows a tolerance; the final value has to be exact.
    EXPECT_EQ(LocalPosition(object).x, c.atEnd);
    EXPECT_EQ(completed, 1);
    Step(30);
    EXPECT_EQ(completed, 1);
}

// At the boundary Restart already shows the start of the second loop, 0 and not 10, while its last
// loop stays on 10. Yoyo turns round at 10 and ends back at 0.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{ LoopType::Restart, 5.0f, 0.0f, 5.0f, 10.0f },
                                           LoopCase{ LoopType::Yoyo, 5.0f, 10.0f, 5.0f, 0.0f }));

TEST_F(TweenTest, EndlessYoyoKeepsSwingingUntilKilledToTheEnd)
{
    Engine::SceneObject& object = MakeObject();
    int completed = 0;
    Ref<Tween> tween =
        Tweens::LocalMoveX(object, 10.0f, 0.5).SetEasing(Easing::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++completed;
        });
    // 10.75 / 0.5 = 21.5 loops. Counted from 0, loop 21 is odd and so runs backwards, and half way
    // through it x is 5.
    StepSeconds(10.75); // loop 21, on its way back
    EXPECT_TRUE(IsActive(tween));
    EXPECT_NEAR(LocalPosition(object).x, 5.0f, 1e-3f);
    // An endless tween has no last loop to finish, so killing it to the end lands on the end value
    // 10, even though it was on its way back to 0.
    tween->Kill(true);
    EXPECT_EQ(LocalPosition(object).x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(IsActive(tween));
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd)
{
    Engine::SceneObject& a = MakeObject("A");
    Engine::SceneObject& b = MakeObject("B");
    int completedA = 0;
    int completedB = 0;
    Ref<Tween> first = Tweens::LocalMoveX(a, 10.0f, 1.0).SetEasing(Easing::Linear).OnComplete([&] { ++completedA; });
    Ref<Tween> second = Tweens::LocalMoveX(b, 10.0f, 1.0).SetEasing(Easing::Linear).OnComplete([&] { ++completedB; });
    StepSeconds(0.5);

    // Two equal tweens at the same point: false leaves the value at 5 and skips OnComplete, true
    // jumps to 10 and calls it.
    first->Kill(false);
    second->Kill(true);
    EXPECT_NEAR(LocalPosition(a).x, 5.0f, 1e-4f);
    EXPECT_EQ(LocalPosition(b).x, 10.0f);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(completedB, 1);
    EXPECT_FALSE(IsActive(first));
    EXPECT_FALSE(IsActive(second));

    StepSeconds(1.0);
    EXPECT_NEAR(LocalPosition(a).x, 5.0f, 1e-4f);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(completedB, 1);
}

TEST_F(TweenTest, KillWithCompleteBeforeTheDelayEndsStillLandsOnTheEnd)
{
    Engine::SceneObject& object = MakeObject("Thing", glm::vec3(3, 0, 0));
    Ref<Tween> tween = Tweens::LocalMoveX(object, 10.0f, 1.0).SetDelay(5.0);
    Step(2);
    // Only two frames of the delay have passed and the move has not begun, yet completing must
    // still write the end value.
    tween->Kill(true);
    EXPECT_EQ(LocalPosition(object).x, 10.0f);
}

TEST_F(TweenTest, KillAllByTargetKillsOnlyThatTargetsTweens)
{
    Engine::SceneObject& a = MakeObject("A");
    Engine::SceneObject& b = MakeObject("B");
    Tweens::LocalMoveX(a, 10.0f, 1.0);
    Tweens::Scale(a, 3.0f, 1.0);
    Ref<Tween> other = Tweens::LocalMoveX(b, 10.0f, 1.0);
    StepSeconds(0.5);

    EXPECT_TRUE(Manager().IsTweening(a));
    // Returns how many tweens were killed: the move and the scale of `a`, not the move of `b`. The
    // second call below finds none left and returns 0.
    EXPECT_EQ(Manager().KillAll(a, true), 2);
    EXPECT_EQ(LocalPosition(a).x, 10.0f);
    EXPECT_EQ(a.GetTransform().GetLocalScale(), glm::vec3(3.0f));
    EXPECT_FALSE(Manager().IsTweening(a));
    EXPECT_TRUE(IsActive(other));
    EXPECT_EQ(Manager().GetActiveCount(), 1u);
    EXPECT_EQ(Manager().KillAll(a), 0);
}

// Plain fields that the tests animate through getter and setter lambdas.
class Tinted : public Engine::Component {
public:
    Engine::Color color = Engine::Color::White();
    float alpha = 1.0f;
};

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensWithoutCallingThem)
{
    Engine::SceneObject& object = MakeObject();
    Tinted& tinted = object.AddComponent<Tinted>();
    int updates = 0;
    int completed = 0;
    Ref<Tween> move = Tweens::LocalMoveX(object, 10.0f, 1.0).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    // The lambdas refer to the component, which goes away with its object. The tween must
    // therefore not call them once the object is destroyed.
    Ref<Tween> fade = Tweens::ColorTo(
        tinted, [&tinted] { return tinted.color; }, [&tinted](const Engine::Color& c) { tinted.color = c; },
        Engine::Color::Black(), 1.0);
    StepSeconds(0.5);
    EXPECT_GT(updates, 0);

    GetScene().Destroy(object);
    Step(1); // destroyed at the end of this frame
    // The object lives until the end of the frame just played, so an update in that frame is
    // allowed. Counting starts after it, and from here the number must not grow.
    const int updatesAtDestroy = updates;
    Step(5);
    EXPECT_EQ(updates, updatesAtDestroy);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(IsActive(move));
    EXPECT_FALSE(IsActive(fade));
    EXPECT_EQ(Manager().GetActiveCount(), 0u);
}

TEST_F(TweenTest, ColourAndFloatTweensGoThroughTheirAccessors)
{
    Engine::SceneObject& object = MakeObject();
    Tinted& tinted = object.AddComponent<Tinted>();
    tinted.color = Engine::Color{ 1, 0, 0, 1 };
    Tweens::ColorTo(
        tinted, [&tinted] { return tinted.color; }, [&tinted](const Engine::Color& c) { tinted.color = c; },
        Engine::Color{ 0, 0, 1, 0.5f }, 0.5)
        .SetEasing(Easing::Linear);
    Tweens::FloatTo(
        tinted, [&tinted] { return tinted.alpha; }, [&tinted](float value) { tinted.alpha = value; }, 0.0f, 0.5)
        .SetEasing(Easing::Linear);
    std::vector<float> values;
    // This tween has no target and no getter; it passes each value from 2 to 4 to the callback.
    Tweens::Value(2.0f, 4.0f, 0.5, [&](float value) { values.push_back(value); }).SetEasing(Easing::Linear);

    StepSeconds(0.25);
    // Half way each channel is the mean of its ends, alpha included: (1 + 0.5) / 2 = 0.75.
    EXPECT_NEAR(tinted.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(tinted.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(tinted.color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(tinted.alpha, 0.5f, 1e-4f);
    StepSeconds(0.25);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(tinted.color, (Engine::Color{ 0, 0, 1, 0.5f }));
    EXPECT_EQ(tinted.alpha, 0.0f);
    // One value a frame for 30 frames, the first a frame into the tween, the last exactly the end.
    ASSERT_EQ(values.size(), 30u);
    EXPECT_NEAR(values.front(), 2.0f + 2.0f / 30.0f, 1e-4f);
    EXPECT_EQ(values.back(), 4.0f);
}

TEST_F(TweenTest, AValueTweenTiedToATargetDiesWithIt)
{
    Engine::SceneObject& object = MakeObject();
    int calls = 0;
    // A value tween belongs to no object by itself, so without SetTarget the destruction below
    // would not end it.
    Ref<Tween> tween = Tweens::Value(0.0f, 1.0f, 1.0, [&](float) { ++calls; }).SetTarget(object);
    Step(3);
    GetScene().Destroy(object);
    Step(1);
    const int callsAtDestroy = calls;
    Step(3);
    EXPECT_EQ(calls, callsAtDestroy);
    EXPECT_FALSE(IsActive(tween));
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay)
{
    Engine::SceneObject& object = MakeObject();
    Ref<Tween> tween = Tweens::LocalMoveX(object, 10.0f, 0.5).SetEasing(Easing::Linear);
    StepSeconds(0.25);
    // A paused tween stays active and only stops playing. The second spent paused does not count
    // towards its duration, so 0.25 more after Play completes the 0.5.
    tween->Pause();
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
    StepSeconds(1.0);
    EXPECT_NEAR(LocalPosition(object).x, 5.0f, 1e-4f);
    tween->Play();
    StepSeconds(0.25);
    EXPECT_EQ(LocalPosition(object).x, 10.0f);
}

TEST_F(TweenTest, PunchScaleSwingsAroundTheStartAndEndsOnIt)
{
    Engine::SceneObject& object = MakeObject();
    object.GetTransform().SetLocalScale(glm::vec3(2.0f));
    Tweens::PunchScale(object, glm::vec3(0.5f), 1.0, 4, 0.5f);
    float highest = 2.0f;
    float lowest = 2.0f;
    // Stops one frame before the end, so the extremes come from the swing itself and the exact
    // return to the start is checked separately.
    for (int frame = 0; frame < 59; ++frame) {
        Step(1);
        highest = std::max(highest, object.GetTransform().GetLocalScale().x);
        lowest = std::min(lowest, object.GetTransform().GetLocalScale().x);
    }
    EXPECT_GT(highest, 2.3f);
    // The punch is 0.5 on a start of 2, so the swing may not rise above 2.5. On the other side
    // elasticity 0.5 halves that reach, to 2 - 0.25 = 1.75.
    EXPECT_LE(highest, 2.5f);
    EXPECT_LT(lowest, 1.95f);              // swings past the start on the other side...
    EXPECT_GE(lowest, 2.0f - 0.5f * 0.5f); // ...by no more than elasticity allows
    Step(1);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), glm::vec3(2.0f));
}

// Wave is tested directly over 0 to 1: with elasticity 0 it must not go below 0, and with
// elasticity 1 it must not exceed 1. Both ends have to be exactly 0 so that a punch leaves its
// target where it started.
TEST(PunchWaveTest, ElasticityZeroNeverCrossesTheStart)
{
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        EXPECT_GE(Engine::PunchTween::Wave(t, 10, 0.0f), 0.0);
        EXPECT_LE(Engine::PunchTween::Wave(t, 10, 1.0f), 1.0);
    }
    EXPECT_EQ(Engine::PunchTween::Wave(0.0, 10, 1.0f), 0.0);
    EXPECT_EQ(Engine::PunchTween::Wave(1.0, 10, 1.0f), 0.0);
    // 0.05 is the middle of the first tenth, and the expected height is 1 - 0.05 = 0.95.
    EXPECT_NEAR(Engine::PunchTween::Wave(0.05, 10, 1.0f), 0.95, 1e-9); // top of the first swing
}

TEST_F(TweenTest, ATweenStartedFromACallbackPlaysFromTheNextFrame)
{
    Engine::SceneObject& object = MakeObject();
    Ref<Tween> second;
    double secondStartedAt = -1.0;
    double secondEndedAt = -1.0;
    Tweens::LocalMoveX(object, 10.0f, 0.25).OnComplete([&] {
        secondStartedAt = Engine::Time::GameTime();
        // The new tween starts during the frame at 0.25 but must not advance in it, so y is still
        // 0 after that step. It then gets its full quarter second and ends at 0.5.
        second = Tweens::LocalMoveY(object, 10.0f, 0.25).OnComplete([&] { secondEndedAt = Engine::Time::GameTime(); });
    });
    StepSeconds(0.25);
    EXPECT_DOUBLE_EQ(secondStartedAt, 0.25);
    EXPECT_EQ(LocalPosition(object).y, 0.0f);
    EXPECT_TRUE(IsActive(second));
    StepSeconds(0.25);
    EXPECT_DOUBLE_EQ(secondEndedAt, 0.5);
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 10, 0));
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringTheWalk)
{
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < 4; ++i)
        objects.push_back(&MakeObject());
    Ref<Tween> later;
    Ref<Tween> self;
    int started = 0;
    // The first kills a tween further down the list, the second kills itself, the third starts many
    // new ones (enough to move any list that held them).
    Tweens::Value(0, 1, 1.0, [&](float) {
        if (later)
            later->Kill(false);
    });
    // The lambda reads `self` when it is called, which works because the handle is assigned before
    // the first step.
    self = Tweens::Value(0, 1, 1.0, [&](float) { self->Kill(true); });
    Tweens::Value(0, 1, 1.0, [&](float) {
        // `started` is 0 only on the first call, so the 200 tweens are made once. They use i % 3
        // and so leave the fourth object to `later`.
        if (started == 0)
            for (int i = 0; i < 200; ++i, ++started)
                Tweens::LocalMoveY(*objects[static_cast<size_t>(i % 3)], 1.0f, 0.5);
    });
    later = Tweens::LocalMoveX(*objects[3], 10.0f, 1.0);
    Step(2);
    EXPECT_FALSE(IsActive(later));
    EXPECT_EQ(LocalPosition(*objects[3]).x, 0.0f);
    EXPECT_FALSE(IsActive(self));
    EXPECT_EQ(started, 200);
    // Long enough for the new tweens of 0.5 to end, while the two remaining value tweens, 1.0
    // long, are only about 0.63 in.
    StepSeconds(0.6);
    EXPECT_EQ(LocalPosition(*objects[0]).y, 1.0f);
    EXPECT_EQ(Manager().GetActiveCount(), 2u); // the killer of `later` and the starter play on
}

TEST_F(TweenTest, KillAllFromACallbackKillsTheRestSafely)
{
    Engine::SceneObject& object = MakeObject();
    int completed = 0;
    // This tween has no target, so KillAll on the object does not include the very tween whose
    // callback is running. It ends at 0.1, when the moves are far from done, so their three
    // completions can only come from the kill.
    Tweens::Value(0, 1, 0.1).OnComplete([&] { Manager().KillAll(object, true); });
    for (int i = 0; i < 3; ++i)
        Tweens::LocalMoveX(object, 5.0f, 1.0).OnComplete([&] { ++completed; });
    StepSeconds(0.1);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(LocalPosition(object).x, 5.0f);
    Step(1);
    EXPECT_EQ(Manager().GetActiveCount(), 0u);
}

// Starts a tween from its first update, as game components do.
class Bouncer : public Engine::Component {
public:
    // The time the move took, counted from its start and not a point in game time; -1 until it
    // completes.
    double endedAt = -1.0;

protected:
    void OnUpdate() override
    {
        // OnUpdate comes again on later frames, and without this check each one would start
        // another move.
        if (hasStarted)
            return;
        hasStarted = true;
        startedAt = Engine::Time::GameTime();
        // The callback uses `this`, which holds because the tween targets the component's own
        // object and is killed without a call if that object is destroyed.
        Tweens::LocalMoveY(GetSceneObject(), 3.0f, 0.5).OnComplete([this] { endedAt = Engine::Time::GameTime() - startedAt; });
    }

private:
    bool hasStarted = false;
    double startedAt = 0.0;
};

TEST_F(TweenTest, ATweenStartedInAnUpdateTakesItsDurationInGameTime)
{
    Engine::SceneObject& object = MakeObject();
    Bouncer& bouncer = object.AddComponent<Bouncer>();
    StepSeconds(2.0);
    // Exactly 0.5 means that starting inside an update neither loses nor gains a frame.
    EXPECT_DOUBLE_EQ(bouncer.endedAt, 0.5);
    EXPECT_EQ(LocalPosition(object).y, 3.0f);
}

// Uses its own Runtime instead of the fixture, because it has to begin with no current manager.
// The inner block ends the runtime's life so that the last line can check that the manager went
// with it.
TEST(TweenManagerTest, TheManagerLivesAndDiesWithItsRuntime)
{
    {
        Engine::Runtime runtime;
        EXPECT_EQ(Engine::TweenManager::FindCurrent(), nullptr);
        Engine::TweenManager& installed = Engine::TweenManager::Install(runtime);
        // Installing again on the same runtime returns the existing manager, not a second one.
        EXPECT_EQ(&Engine::TweenManager::Install(runtime), &installed);
        EXPECT_EQ(&Engine::TweenManager::Current(), &installed);
        float value = 0.0f;
        Tweens::Value(0.0f, 1.0f, 0.1, [&](float v) { value = v; });
        runtime.StepSeconds(0.2);
        EXPECT_EQ(value, 1.0f);
        // `value` is declared after the runtime and so ends before it; teardown has to drop this
        // tween without calling its setter.
        Tweens::Value(0.0f, 1.0f, 5.0, [&](float v) { value = v; }); // still running at teardown
    }
    EXPECT_EQ(Engine::TweenManager::FindCurrent(), nullptr);
}

} // namespace
