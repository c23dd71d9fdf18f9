/*
 * Checks that a sequence lays tweens, pauses and callbacks on one timeline and plays, loops, nests
 * and kills them as a unit. The tests build a timeline with chained calls, advance the game in
 * frames of 1/60 second and compare object positions with values that follow from linear movement.
 * Where the order or moment of callbacks matters, they add labels stamped with the game time to a
 * list in the fixture, which is then compared whole. Items have to be added before the game is
 * stepped, because a tween that is already running is refused.
 */
#include "support/TweenTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::Easing;
using Engine::LoopType;
using Engine::Ref;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

// A tween made by one of the Move helpers plays on its own unless it is added to a sequence before
// the next step.
class SequenceTest : public Testing::TweenFixture {
protected:
    // A linear move of one local axis, so positions read as fractions of the time.
    static Tween& MoveX(Engine::SceneObject& object, float to, double duration)
    {
        return Tweens::LocalMoveX(object, to, duration).SetEasing(Easing::Linear);
    }
    static Tween& MoveY(Engine::SceneObject& object, float to, double duration)
    {
        return Tweens::LocalMoveY(object, to, duration).SetEasing(Easing::Linear);
    }
    static Tween& MoveZ(Engine::SceneObject& object, float to, double duration)
    {
        return Tweens::LocalMoveZ(object, to, duration).SetEasing(Easing::Linear);
    }

    // Notes the game time when called.
    std::function<void()> Mark(const std::string& label)
    {
        // The label is captured by value because the callback runs long after the caller's
        // temporary string is gone. The time is cut to four characters, not rounded: one frame is
        // 0.016667 and becomes "0.01".
        return [this, label] { marks.push_back(label + "@" + std::to_string(Engine::Time::GameTime()).substr(0, 4)); };
    }

    // Filled in the order the callbacks run, so one ElementsAre checks their order, number and
    // times together.
    std::vector<std::string> marks;
};

TEST_F(SequenceTest, AppendPlaysOneAfterAnotherAndJoinAlongside)
{
    Engine::SceneObject& object = MakeObject();
    Sequence& sequence = Tweens::CreateSequence();
    // Join starts an item together with the one appended before it: X runs from 0 to 0.5, Y and Z
    // both from 0.5. Z ends at 0.75, before Y does at 1.0, so it adds nothing to the duration.
    sequence.Append(MoveX(object, 10.0f, 0.5)).Append(MoveY(object, 10.0f, 0.5)).Join(MoveZ(object, 4.0f, 0.25));
    EXPECT_DOUBLE_EQ(sequence.GetDuration(), 1.0);

    StepSeconds(0.25);
    EXPECT_NEAR(LocalPosition(object).x, 5.0f, 1e-4f);
    EXPECT_EQ(LocalPosition(object).y, 0.0f);
    StepSeconds(0.25);
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 0, 0));
    // Now 0.15 into the second pair: y is 10 * 0.15 / 0.5 = 3 and z is 4 * 0.15 / 0.25 = 2.4.
    StepSeconds(0.15);
    EXPECT_NEAR(LocalPosition(object).y, 3.0f, 1e-4f);
    EXPECT_NEAR(LocalPosition(object).z, 2.4f, 1e-4f);
    StepSeconds(0.35);
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 10, 4));
    EXPECT_EQ(Manager().GetActiveCount(), 0u);
}

TEST_F(SequenceTest, IntervalsCallbacksAndInsertsHappenAtTheirTimes)
{
    Engine::SceneObject& object = MakeObject();
    // The timeline is X from 0 to 0.5, a pause until 0.75, then Y until 1.0. Insert takes an
    // absolute time, so Z runs from 0.25 to 0.5 alongside X and does not move the items appended
    // after it.
    Ref<Tween> sequence = Tweens::CreateSequence()
                              .InsertCallback(0.0, Mark("first"))
                              .Append(MoveX(object, 10.0f, 0.5))
                              .AppendInterval(0.25)
                              .AppendCallback(Mark("after-interval"))
                              .Append(MoveY(object, 10.0f, 0.25))
                              .Insert(0.25, MoveZ(object, 1.0f, 0.25))
                              .AppendCallback(Mark("end"))
                              .OnComplete(Mark("complete"));

    Step(1);
    EXPECT_THAT(marks, ::testing::ElementsAre("first@0.01"));
    // One frame has already been played, so taking it off lands on 0.25, the moment Z begins and
    // has not yet moved.
    StepSeconds(0.25 - 1.0 / 60.0);
    EXPECT_EQ(LocalPosition(object).z, 0.0f);
    StepSeconds(0.1);
    EXPECT_NEAR(LocalPosition(object).z, 0.4f, 1e-4f);
    StepSeconds(0.4); // 0.75: the interval is over
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 0, 1));
    EXPECT_THAT(marks, ::testing::ElementsAre("first@0.01", "after-interval@0.75"));
    StepSeconds(0.25);
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 10, 1));
    // Both last marks fall on 1.00, and the callback at the end of the timeline has to come before
    // the sequence's own OnComplete.
    EXPECT_THAT(marks, ::testing::ElementsAre("first@0.01", "after-interval@0.75", "end@1.00", "complete@1.00"));
    EXPECT_FALSE(sequence);
}

TEST_F(SequenceTest, ItemsOnTheSameValuePlayInTurn)
{
    Engine::SceneObject& object = MakeObject();
    // The second move has to read its start when its turn comes, at 10. Read at creation, the
    // start would be 0, and x would stand at 0 instead of 5 at 0.75.
    Tweens::CreateSequence().Append(MoveX(object, 10.0f, 0.5)).Append(MoveX(object, 0.0f, 0.5));
    StepSeconds(0.75);
    // The first item has finished; it must not put its end value back over the second.
    EXPECT_NEAR(LocalPosition(object).x, 5.0f, 1e-4f);
    StepSeconds(0.25);
    EXPECT_EQ(LocalPosition(object).x, 0.0f);
}

TEST_F(SequenceTest, SequencesNest)
{
    Engine::SceneObject& object = MakeObject();
    Sequence& inner = Tweens::CreateSequence();
    inner.Append(MoveX(object, 10.0f, 0.25)).Append(MoveY(object, 10.0f, 0.25)).AppendCallback(Mark("inner"));
    Sequence& outer = Tweens::CreateSequence();
    // The inner sequence counts as a single item of 0.5, which gives 0.25 + 0.5 + 0.5 = 1.25.
    outer.AppendInterval(0.25).Append(inner).Append(MoveZ(object, 10.0f, 0.5)).OnComplete(Mark("outer"));
    EXPECT_DOUBLE_EQ(outer.GetDuration(), 1.25);
    // Nested sequences and their items are not counted; only the outer one is active in its own
    // right.
    EXPECT_EQ(Manager().GetActiveCount(), 1u);

    // At 0.4 the inner sequence is 0.15 into its X move: 10 * 0.15 / 0.25 = 6.
    StepSeconds(0.4);
    EXPECT_NEAR(LocalPosition(object).x, 6.0f, 1e-4f);
    StepSeconds(0.35);
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 10, 0));
    EXPECT_THAT(marks, ::testing::ElementsAre("inner@0.75"));
    StepSeconds(0.5);
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 10, 10));
    EXPECT_THAT(marks, ::testing::ElementsAre("inner@0.75", "outer@1.25"));
}

TEST_F(SequenceTest, RestartLoopsReplayItemsAndCallbacks)
{
    Engine::SceneObject& object = MakeObject();
    int starts = 0;
    int moveCompletions = 0;
    int completions = 0;
    // The callback takes no time, so one loop lasts 0.5. At 0.75 the second loop is half done: two
    // starts but one finished move. At 1.5 the item's OnComplete has run once per loop, the
    // sequence's only once.
    Tweens::CreateSequence()
        .AppendCallback([&] { ++starts; })
        .Append(MoveX(object, 10.0f, 0.5).OnComplete([&] { ++moveCompletions; }))
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    StepSeconds(0.75);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(moveCompletions, 1);
    EXPECT_NEAR(LocalPosition(object).x, 5.0f, 1e-4f);
    StepSeconds(0.75);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(moveCompletions, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LocalPosition(object).x, 10.0f);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards)
{
    Engine::SceneObject& object = MakeObject();
    Tweens::CreateSequence().Append(MoveX(object, 10.0f, 0.5)).Append(MoveY(object, 10.0f, 0.5)).SetLoops(2, LoopType::Yoyo);
    // The timeline is 1.0 long and then runs back, so 1.25 shows position 0.75 (Y half way) and
    // 1.75 shows position 0.25 (X half way, Y back at its start).
    StepSeconds(1.25);
    EXPECT_EQ(LocalPosition(object).x, 10.0f);
    EXPECT_NEAR(LocalPosition(object).y, 5.0f, 1e-4f);
    StepSeconds(0.5);
    EXPECT_NEAR(LocalPosition(object).x, 5.0f, 1e-4f);
    EXPECT_EQ(LocalPosition(object).y, 0.0f);
    StepSeconds(0.25);
    EXPECT_EQ(LocalPosition(object), glm::vec3(0.0f));
}

TEST_F(SequenceTest, KillingTheSequenceStopsEverythingInIt)
{
    Engine::SceneObject& object = MakeObject();
    Ref<Tween> move;
    Sequence& sequence = Tweens::CreateSequence();
    // The handle is taken before the move is added, to show below that it empties when the
    // sequence is killed.
    move = MoveX(object, 10.0f, 0.5);
    sequence.Append(*move).AppendCallback(Mark("callback")).Append(MoveY(object, 10.0f, 0.5)).OnComplete(Mark("complete"));
    Ref<Tween> handle = sequence;
    StepSeconds(0.25);
    EXPECT_TRUE(move && move->IsNested());

    handle->Kill(false);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(move); // items die with their sequence
    StepSeconds(1.0);
    EXPECT_NEAR(LocalPosition(object).x, 5.0f, 1e-4f);
    EXPECT_TRUE(marks.empty());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestOfTheTimelineAtOnce)
{
    Engine::SceneObject& object = MakeObject();
    Ref<Tween> handle = Tweens::CreateSequence()
                            .Append(MoveX(object, 10.0f, 0.5))
                            .AppendCallback(Mark("callback"))
                            .Append(MoveY(object, 10.0f, 0.5))
                            .OnComplete(Mark("complete"));
    StepSeconds(0.25);
    handle->Kill(true);
    EXPECT_EQ(LocalPosition(object), glm::vec3(10, 10, 0));
    // Kill runs what is left of the timeline without advancing the game, so both marks carry 0.25,
    // the time of the call.
    EXPECT_THAT(marks, ::testing::ElementsAre("callback@0.25", "complete@0.25"));
    Step(5);
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(SequenceTest, ADestroyedItemTargetLeavesTheRestPlaying)
{
    Engine::SceneObject& doomed = MakeObject("Doomed");
    Engine::SceneObject& survivor = MakeObject("Survivor");
    // Both moves share the span from 0 to 0.5. Losing one target half way neither shortens the
    // timeline nor holds it up, so the callback still comes at 0.50.
    Tweens::CreateSequence()
        .Append(MoveX(doomed, 10.0f, 0.5))
        .Join(MoveX(survivor, 10.0f, 0.5))
        .AppendCallback(Mark("after"))
        .OnComplete(Mark("complete"));
    StepSeconds(0.25);
    GetScene().Destroy(doomed);
    StepSeconds(0.5);
    EXPECT_EQ(LocalPosition(survivor).x, 10.0f);
    EXPECT_THAT(marks, ::testing::ElementsAre("after@0.50", "complete@0.50"));
}

TEST_F(SequenceTest, ASequenceWithATargetDiesWithIt)
{
    Engine::SceneObject& owner = MakeObject("Owner");
    Engine::SceneObject& other = MakeObject("Other");
    // No item moves the owner; SetTarget alone ties the life of the sequence to it.
    Ref<Tween> handle = Tweens::CreateSequence().Append(MoveX(other, 10.0f, 1.0)).AppendCallback(Mark("end")).SetTarget(owner);
    StepSeconds(0.25);
    GetScene().Destroy(owner);
    StepSeconds(1.0);
    EXPECT_FALSE(handle);
    EXPECT_LT(LocalPosition(other).x, 10.0f);
    EXPECT_TRUE(marks.empty());
}

TEST_F(SequenceTest, KillAllByTargetReachesIntoSequences)
{
    Engine::SceneObject& a = MakeObject("A");
    Engine::SceneObject& b = MakeObject("B");
    Tweens::CreateSequence().Append(MoveX(a, 10.0f, 0.5)).Join(MoveX(b, 10.0f, 0.5));
    StepSeconds(0.25);
    EXPECT_TRUE(Manager().IsTweening(a));
    // The count is 1 for the item that moves `a`. The sequence itself goes on, which is why `b`
    // still reaches its end.
    EXPECT_EQ(Manager().KillAll(a, false), 1);
    EXPECT_FALSE(Manager().IsTweening(a));
    StepSeconds(0.25);
    EXPECT_NEAR(LocalPosition(a).x, 5.0f, 1e-4f);
    EXPECT_EQ(LocalPosition(b).x, 10.0f);
}

TEST_F(SequenceTest, ARunningTweenCannotJoinASequence)
{
    Engine::SceneObject& object = MakeObject();
    Ref<Tween> running = MoveX(object, 10.0f, 1.0);
    // Two frames are enough for the tween to count as running. The refusal leaves it as it was, so
    // it still reaches 10 by itself at the end of the test.
    Step(2);
    Sequence& sequence = Tweens::CreateSequence();
    sequence.Append(*running);
    EXPECT_EQ(sequence.GetItemCount(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Only a new tween can be added to a sequence"));
    EXPECT_FALSE(running->IsNested());

    // Nor can a sequence contain itself.
    sequence.Append(sequence);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "A sequence cannot contain itself"));
    StepSeconds(1.0);
    EXPECT_EQ(LocalPosition(object).x, 10.0f);
}

TEST_F(SequenceTest, ASequenceOfCallbacksOnlyRunsThemAllInOrderAtOnce)
{
    Tweens::CreateSequence().AppendCallback(Mark("a")).AppendCallback(Mark("b")).OnComplete(Mark("done"));
    // The timeline has no length, so a single frame runs both callbacks and the completion, in the
    // order they were added.
    Step(1);
    EXPECT_THAT(marks, ::testing::ElementsAre("a@0.01", "b@0.01", "done@0.01"));
}

} // namespace
