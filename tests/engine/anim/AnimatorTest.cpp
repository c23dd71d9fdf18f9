/*
 * Checks how keyframes are evaluated and how an animator moves between the states of a controller
 * and writes the clip's values to objects. The clips, the controller and the prefab are small JSON
 * texts written into the test content, each naming the next by its path. A test sets parameters
 * and then steps frames, since transitions are taken while stepping; only Play switches at once.
 * What arrives is read back from the transform, the sprite renderer or the image. Warnings about
 * broken data are read from the log.
 */
#include "support/RuntimeFixture.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Keyframe.h"
#include "engine/content/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace {

using Engine::Animator;
using Engine::Keyframe;

// Only x is compared, because the three components of each key are equal.
struct CurveCase {
    float time;
    float expected;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, BlendsBetweenKeysAndHoldsOutside)
{
    // 0 at 0, 10 at 1 with OutQuad toward the next key, 4 at 2 linear.
    const std::vector<Keyframe<glm::vec3>> keys = {
        { 0.0f, glm::vec3(0.0f), Engine::Easing::OutQuad },
        { 1.0f, glm::vec3(10.0f), Engine::Easing::Linear },
        { 2.0f, glm::vec3(4.0f), Engine::Easing::Linear },
    };
    // The easing of a segment is taken from the key it starts at, so the first key's OutQuad
    // shapes the way from 0 to 10 and the second key's Linear the way from 10 to 4.
    EXPECT_NEAR(Engine::EvaluateCurve(keys, GetParam().time).x, GetParam().expected, 1e-5f) << GetParam().time;
}

// At 0.5 OutQuad gives 1 - 0.5 * 0.5 = 0.75, so 7.5 where a linear blend would give 5. At 1.5 the
// blend is halfway from 10 to 4, which is 7. The times -1 and 9 lie outside the keys and hold the
// first and last value.
INSTANTIATE_TEST_SUITE_P(Points, CurveTest,
                         ::testing::Values(CurveCase{ -1.0f, 0.0f }, CurveCase{ 0.0f, 0.0f }, CurveCase{ 0.5f, 7.5f },
                                           CurveCase{ 1.0f, 10.0f }, CurveCase{ 1.5f, 7.0f }, CurveCase{ 2.0f, 4.0f },
                                           CurveCase{ 9.0f, 4.0f }));

// Names cannot be blended, so a key's value holds until the time of the next key, which already
// counts for the new one. Times before the first key give the first value, and an empty list gives
// an empty name.
TEST(CurveStepsTest, SpriteKeysSwitchAtTheirTime)
{
    const std::vector<Keyframe<std::string>> keys = { { 0.0f, "a" }, { 0.5f, "b" }, { 1.0f, "c" } };
    EXPECT_EQ(Engine::EvaluateSteps(keys, -1.0f), "a");
    EXPECT_EQ(Engine::EvaluateSteps(keys, 0.49f), "a");
    EXPECT_EQ(Engine::EvaluateSteps(keys, 0.5f), "b");
    EXPECT_EQ(Engine::EvaluateSteps(keys, 3.0f), "c");
    EXPECT_EQ(Engine::EvaluateSteps({}, 1.0f), "");
}

class AnimatorTest : public Testing::RuntimeFixture {
protected:
    // Files are written before the prefab is loaded, because the prefab names the controller and
    // the controller names the clips.
    AnimatorTest()
    {
        Step(1);
        // Idle: a looping 1 s breath of the scale. Open: a 0.5 s rise, the icon darkening and
        // changing its sprite. Fast: the breath at double speed.
        WriteContent("anim/idle.json", R"({"type": "AnimationClip", "tracks": [{"scale": [
            {"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 1]}]}]})");
        // The first track has no path and moves the animated object itself; the second reaches a
        // child by the names on the way down, "Lid/Icon".
        WriteContent("anim/open.json", R"({"type": "AnimationClip", "length": 0.5, "tracks": [
            {"position": [{"time": 0, "value": [0, 0, 0], "easing": "OutQuad"}, {"time": 0.5, "value": [0, 10, 0]}]},
            {"path": "Lid/Icon", "color": [{"time": 0, "value": "#FFFFFF"}, {"time": 0.5, "value": "#000000"}],
             "sprite": [{"time": 0, "value": "emoji:closed"}, {"time": 0.25, "value": "emoji:open"}]}]})");
        // The two speed transitions leave a gap: Fast is entered above 2 and left below 1, and
        // between them the state stays as it is. The default of 1.5 lies in that gap. "*" leaves
        // from whatever state is current, and Hidden has no clip at all.
        WriteContent("anim/chest.json", R"({"type": "AnimatorController", "defaultState": "Idle",
            "parameters": [{"name": "open", "type": "Trigger"}, {"name": "hidden", "type": "Bool"},
                           {"name": "speed", "type": "Float", "defaultFloat": 1.5},
                           {"name": "sparkle", "type": "Bool", "defaultBool": true}],
            "states": [{"name": "Idle", "clip": "anim/idle.json", "loop": true},
                       {"name": "Open", "clip": "anim/open.json"},
                       {"name": "Fast", "clip": "anim/idle.json", "loop": true, "speed": 2},
                       {"name": "Hidden"}],
            "transitions": [
                {"from": "Idle", "to": "Open", "conditions": [{"parameter": "open", "mode": "Trigger"}]},
                {"from": "Open", "to": "Idle", "hasExitTime": true, "exitTime": 1},
                {"from": "*", "to": "Hidden", "conditions": [{"parameter": "hidden", "mode": "Equals", "value": true}]},
                {"from": "Hidden", "to": "Idle", "conditions": [{"parameter": "hidden", "mode": "Equals", "value": false}]},
                {"from": "Idle", "to": "Fast", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 2}]},
                {"from": "Fast", "to": "Idle", "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 1}]}]})");
        // The names of the children must match the path in the open clip, or its colour and sprite
        // keys would find no target.
        WriteContent("chest.prefab.json", R"({"root": {"name": "Chest",
            "components": [{"type": "Animator", "controller": "anim/chest.json"}],
            "children": [{"name": "Lid", "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]}]}})");
        chest = &GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("chest.prefab.json"));
        animator = chest->FindComponent<Animator>();
        // First child twice: Lid, then Icon. A change to the prefab's children has to be followed
        // here.
        icon = chest->GetChildren()[0]->GetChildren()[0]->FindComponent<Engine::SpriteRenderer>();
    }

    glm::vec3 Scale() const { return chest->GetTransform().GetLocalScale(); }
    glm::vec3 Position() const { return chest->GetTransform().GetLocalPosition(); }

    // These point at objects of the scene and do not own them; the constructor fills them.
    Engine::SceneObject* chest = nullptr;
    Animator* animator = nullptr;
    Engine::SpriteRenderer* icon = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithTheParameterDefaults)
{
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // The idle clip states no length, so the 1 s comes from its latest key, though that key is not
    // the last one listed.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("sparkle"));
    EXPECT_FALSE(animator->GetBool("hidden"));
    EXPECT_FALSE(animator->IsTriggerSet("open"));
}

TEST_F(AnimatorTest, ALoopingClipWrapsAround)
{
    // The clip lists its keys at 0, 1 and 0.5, so they have to be put in order of time first. Then
    // 0.25 s is halfway from 1 to 2, which is 1.5.
    StepSeconds(0.25);
    EXPECT_NEAR(Scale().x, 1.5f, 1e-4f);
    EXPECT_EQ(Scale().z, 1.0f);
    StepSeconds(0.25);
    EXPECT_NEAR(Scale().x, 2.0f, 1e-4f);
    // 1.25 s in all, which wraps to 0.25 s and gives 1.5 again. Without the loop the scale would
    // hold the last key's 1.
    StepSeconds(0.75);
    EXPECT_NEAR(Scale().x, 1.5f, 1e-4f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerSwitchesOnceAndIsUsedUp)
{
    animator->SetTrigger("open");
    EXPECT_TRUE(animator->IsTriggerSet("open"));
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    // The transition that used the trigger cleared it in the same step; otherwise Open would be
    // entered again right after the return to Idle.
    EXPECT_FALSE(animator->IsTriggerSet("open"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 0.5f);
    // The new state's keys at time 0 are already applied in the frame that enters it.
    EXPECT_EQ(icon->GetSpriteName(), "emoji:closed");

    // Halfway through the 0.5 s clip: the height is 10 * 0.75 = 7.5, the colour is half of white,
    // and the sprite key at exactly 0.25 s has switched.
    StepSeconds(0.25);
    EXPECT_NEAR(Position().y, 7.5f, 1e-4f); // OutQuad toward the last key
    EXPECT_NEAR(icon->GetColor().r, 0.5f, 1e-4f);
    EXPECT_EQ(icon->GetSpriteName(), "emoji:open");
}

TEST_F(AnimatorTest, ExitTimeLeavesAfterTheClipAndShowsItsLastFrame)
{
    animator->SetTrigger("open");
    Step(1);
    // 29 frames, one short of the clip's 30. The exit time of 1 thus means one whole clip length,
    // not one second.
    StepSeconds(0.5 - 1.0 / 60.0);
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // Idle has keys for the scale only, so the position and colour that Open ended on stay in
    // place.
    EXPECT_EQ(Position(), glm::vec3(0, 10, 0));
    EXPECT_EQ(icon->GetColor(), Engine::Color::Black());
    EXPECT_FLOAT_EQ(animator->GetCurrentStateTime(), 0.0f);
}

TEST_F(AnimatorTest, ATriggerSetInAnotherStateWaitsUntilATransitionUsesIt)
{
    // Both conditions hold in Idle. The any-state transition wins although the one to Open is
    // listed first, and the trigger is left unused.
    animator->SetBool("hidden", true);
    animator->SetTrigger("open");
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hidden");
    EXPECT_TRUE(animator->IsTriggerSet("open"));
    animator->SetBool("hidden", false);
    // One step takes one transition: Hidden to Idle now, and Idle to Open with the waiting trigger
    // in the next step.
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
}

TEST_F(AnimatorTest, AnAnyStateBoolTransitionDoesNotRestartItsOwnState)
{
    animator->SetBool("hidden", true);
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hidden");
    // "hidden" stays true, so the any-state condition holds in each of these frames. Had it
    // restarted the state, the time below would not reach 0.5 s.
    StepSeconds(0.5);
    EXPECT_EQ(animator->GetCurrentStateName(), "Hidden");
    EXPECT_NEAR(animator->GetCurrentStateTime(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 0.0f); // no clip
}

TEST_F(AnimatorTest, FloatThresholdsSwitchBothWays)
{
    animator->SetFloat("speed", 2.0f);
    Step(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle"); // greater than, not equal
    animator->SetFloat("speed", 2.5f);
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Fast");
    // The same 1 s clip at double speed.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 0.5f);
    // 0.25 s at double speed is 0.5 s into the clip, the peak of the breath.
    StepSeconds(0.25);
    EXPECT_NEAR(Scale().x, 2.0f, 1e-4f);
    animator->SetFloat("speed", 1.0f);
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Fast"); // less than, not equal
    animator->SetFloat("speed", 0.5f);
    Step(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesAreWarnedAbout)
{
    // No step follows: Play changes the state at once and asks for no condition. An unknown name
    // leaves the current state running.
    animator->Play("Open");
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    EXPECT_TRUE(animator->IsInState("Open"));
    animator->Play("Nowhere");
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Animator state not found: Nowhere (anim/chest.json)"));
    animator->SetTrigger("nope");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "SetTrigger: unknown animator parameter nope (anim/chest.json)"));
}

TEST_F(AnimatorTest, BrokenTransitionsAreReportedOnceAndNeverFire)
{
    // Each transition is broken in its own way: the first has a condition that can be met but no
    // target state, the second a target but an unknown parameter. Without a default state the
    // first one listed, A, is where it begins.
    WriteContent("anim/broken.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "go", "type": "Trigger"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "Missing", "conditions": [{"parameter": "go"}]},
                        {"from": "A", "to": "B", "conditions": [{"parameter": "went"}]}]})");
    auto broken = GetContent().Load<Engine::AnimatorController>("anim/broken.json");
    Engine::SceneObject& first = GetScene().CreateObject("First");
    Engine::SceneObject& second = GetScene().CreateObject("Second");
    Animator& a = first.AddComponent<Animator>();
    // The second animator shares the controller, so the counts of 1 below show that a fault is
    // reported once for both of them and not again in each frame.
    Animator& b = second.AddComponent<Animator>();
    a.SetController(broken);
    b.SetController(broken);
    a.SetTrigger("go");
    Step(3);
    EXPECT_EQ(a.GetCurrentStateName(), "A");
    EXPECT_EQ(b.GetCurrentStateName(), "A");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Animator transition to unknown state: Missing"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Animator condition on unknown parameter: went"), 1);
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerDoesNothing)
{
    Engine::SceneObject& object = GetScene().CreateObject("Plain");
    Animator& plain = object.AddComponent<Animator>();
    // Gives the update a chance to run without a controller: the name stays empty, the length 0
    // and the scale untouched.
    Step(2);
    EXPECT_EQ(plain.GetCurrentStateName(), "");
    EXPECT_EQ(plain.GetCurrentStateLength(), 0.0f);
    plain.SetTrigger("anything");
    EXPECT_EQ(object.GetTransform().GetLocalScale(), glm::vec3(1.0f));
}

} // namespace

namespace {

class AnimatorImageTest : public Testing::RuntimeFixture {};

// The same colour and sprite keys work on an Image as on a sprite renderer. At 0.75 s the red is
// about 0.25 and the sprite key at 0.5 s has passed; the loose bound of 0.5 allows for a frame
// more or less.
TEST_F(AnimatorImageTest, ColourAndSpriteKeysReachAUserInterfaceImage)
{
    WriteContent("anim/pulse.json", R"({"type": "AnimationClip", "length": 1, "tracks": [
        {"color": [{"time": 0, "value": "#FFFFFF"}, {"time": 1, "value": "#000000"}],
         "sprite": [{"time": 0, "value": "emoji:🌱"}, {"time": 0.5, "value": "emoji:🌿"}]}]})");
    WriteContent("anim/pulse_controller.json", R"({"type": "AnimatorController", "defaultState": "Pulse",
        "states": [{"name": "Pulse", "clip": "anim/pulse.json"}]})");
    WriteContent("badge.prefab.json", R"({"root": {"name": "Badge", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Animator", "controller": "anim/pulse_controller.json"}]}})");
    auto& badge = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("badge.prefab.json"));
    StepSeconds(0.75);
    const auto* image = badge.FindComponent<Engine::Image>();
    EXPECT_EQ(image->GetSpriteName(), "emoji:🌿");
    EXPECT_LT(image->GetColor().r, 0.5f);
}

} // namespace

namespace {

// Swaps the controller of an animator that is already running. Halfway to 20 degrees is 10, and
// the tolerance of 0.5 covers one frame, which turns 20 / 60 = 0.33 degrees. After the clip's 1 s
// the lean holds, since the state does not loop.
TEST_F(AnimatorTest, RotationKeysTurnTheObjectInEulerDegrees)
{
    WriteContent("anim/lean.json", R"({"type": "AnimationClip", "tracks": [{"rotation": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 20]}]}]})");
    WriteContent("anim/leaning.json", R"({"type": "AnimatorController", "states": [{"name": "Lean", "clip": "anim/lean.json"}]})");
    ReloadContent();
    animator->SetController(GetContent().Load<Engine::AnimatorController>("anim/leaning.json"));
    Step();
    StepSeconds(0.5);
    EXPECT_NEAR(chest->GetTransform().GetLocalEulerAngles().z, 10.0f, 0.5f);
    StepSeconds(1.0);
    EXPECT_NEAR(chest->GetTransform().GetLocalEulerAngles().z, 20.0f, 1e-3f);
}

} // namespace
