/*
 * Queues pointer, mouse, wheel, key and touch events by hand and checks what each frame shows of
 * them. Nothing takes effect until Step runs a frame, and the pressed, released and phase queries
 * describe that frame alone. When one frame could not show two changes, such as a press and its
 * release, the second waits for the next frame together with everything queued behind it. The
 * pointer queries merge mouse and touch, with the first finger ahead of the mouse. The closing
 * test covers key names and needs no runtime.
 */
#include "support/RuntimeFixture.h"

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using Engine::Input;
using Engine::Key;
using Engine::TouchPhase;

// Input is reached through static calls, so its state would leak from test to test without the
// reset. The order is sound on both ends: the base builds the runtime before Install uses it, and
// the destructor body runs before the base takes the runtime down.
class InputTest : public Testing::RuntimeFixture {
protected:
    InputTest() { Input::Install(GetRuntime()); }
    ~InputTest() override { Input::Reset(); }
};

// What an updating component saw of the primary pointer in each frame.
struct PointerSample {
    bool isDown;
    bool wasPressed;
    bool wasReleased;
    glm::vec2 position;

    // Lets whole sample lists be compared in one expectation; the coordinates are small whole
    // numbers, so exact comparison holds.
    bool operator==(const PointerSample&) const = default;
};

// Samples from inside OnUpdate, which shows that queued events are applied before components
// update and not merely by the end of the frame.
class PointerWatcher : public Engine::Component {
public:
    std::vector<PointerSample> samples;

protected:
    void OnUpdate() override
    {
        samples.push_back({ Input::IsPointerDown(), Input::WasPointerPressedThisFrame(),
                            Input::WasPointerReleasedThisFrame(), Input::GetPointerPosition() });
    }
};

TEST_F(InputTest, PressBetweenFramesIsSeenInExactlyTheNextFrame)
{
    auto& watcher = GetScene().CreateObject("watcher").AddComponent<PointerWatcher>();
    Step(2); // OnStart, then the first OnUpdate
    // Drops what was sampled while starting up, so that sample 0 belongs to the first step after
    // the press.
    watcher.samples.clear();

    Input::PointerDown(10, 20);
    Step();
    Step();
    Input::PointerMove(30, 40);
    Step();
    Input::PointerUp(30, 40);
    Step();
    Step();

    // One row per Step: pressed, held, moved while held, released, idle. The pressed and released
    // flags last one row each, and the position stays where the pointer was lifted.
    const std::vector<PointerSample> expected = {
        { true, true, false, { 10, 20 } },
        { true, false, false, { 10, 20 } },
        { true, false, false, { 30, 40 } },
        { false, false, true, { 30, 40 } },
        { false, false, false, { 30, 40 } },
    };
    EXPECT_EQ(watcher.samples, expected);
}

TEST_F(InputTest, PressAndReleaseBeforeOneFrameAreSeenInTwoFrames)
{
    // Applied together, these two would leave the pointer up again before any frame saw it down,
    // and a quick tap would be lost. The release therefore stays queued, which is the count of 1
    // below.
    Input::PointerDown(5, 5);
    Input::PointerUp(6, 6);
    Step();
    EXPECT_TRUE(Input::WasPointerPressedThisFrame());
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_FALSE(Input::WasPointerReleasedThisFrame());
    EXPECT_EQ(Input::GetQueuedEventCount(), 1);

    Step();
    EXPECT_FALSE(Input::WasPointerPressedThisFrame());
    EXPECT_FALSE(Input::IsPointerDown());
    EXPECT_TRUE(Input::WasPointerReleasedThisFrame());
    // The release brings its own position, so (6, 6) is not visible before this frame.
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(6, 6));
    EXPECT_EQ(Input::GetQueuedEventCount(), 0);
}

TEST_F(InputTest, EventsBehindADeferredOneWaitWithIt)
{
    // A tap followed by a key: the key must not be seen before the tap's release.
    Input::PointerDown(5, 5);
    Input::PointerUp(5, 5);
    Input::KeyDown(Key::Space);
    Input::KeyUp(Key::Space);

    // Frame 1 takes the press and stops at the release. Frame 2 takes the release and the key's
    // press, then stops at the key's release, which would hide that press. Frame 3 takes what is
    // left.
    Step();
    EXPECT_TRUE(Input::WasPointerPressedThisFrame());
    EXPECT_FALSE(Input::IsKeyDown(Key::Space));
    Step();
    EXPECT_TRUE(Input::WasPointerReleasedThisFrame());
    EXPECT_TRUE(Input::WasKeyPressedThisFrame(Key::Space));
    Step();
    EXPECT_TRUE(Input::WasKeyReleasedThisFrame(Key::Space));
    EXPECT_FALSE(Input::IsKeyDown(Key::Space));
}

TEST_F(InputTest, EventsAfterADeferredOneKeepTheirOrder)
{
    // The up must wait for the next frame, so the move queued after it must wait too: otherwise the
    // press would be seen at the position the finger only reached after lifting.
    Input::PointerDown(1, 1);
    Input::PointerUp(2, 2);
    Input::PointerMove(3, 3);
    Step();
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(1, 1));
    Step();
    // The release at (2, 2) and the move to (3, 3) are both applied in this frame, and the later
    // one decides the position.
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(3, 3));
    EXPECT_TRUE(Input::WasPointerReleasedThisFrame());
}

TEST_F(InputTest, KeysPressedHeldReleasedAcrossFrames)
{
    Input::KeyDown(Key::Escape);
    Step();
    EXPECT_TRUE(Input::WasKeyPressedThisFrame(Key::Escape));
    EXPECT_TRUE(Input::IsKeyDown(Key::Escape));
    EXPECT_FALSE(Input::IsKeyDown(Key::Return));

    Input::KeyDown(Key::Escape); // a repeat is not a new press
    Step();
    EXPECT_FALSE(Input::WasKeyPressedThisFrame(Key::Escape));
    EXPECT_TRUE(Input::IsKeyDown(Key::Escape));

    Input::KeyUp(Key::Escape);
    Step();
    EXPECT_TRUE(Input::WasKeyReleasedThisFrame(Key::Escape));
    EXPECT_FALSE(Input::IsKeyDown(Key::Escape));
    Step();
    EXPECT_FALSE(Input::WasKeyReleasedThisFrame(Key::Escape));
}

TEST_F(InputTest, WheelCountsForOneFrame)
{
    // Wheel events add up within a frame, 1.0 + 0.5 = 1.5, and a frame without any reads zero.
    Input::Wheel(1.0f);
    Input::Wheel(0.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetWheelDelta(), 1.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetWheelDelta(), 0.0f);
}

TEST_F(InputTest, TouchPhasesAcrossFrames)
{
    Input::TouchDown(7, 100, 200);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Moves do not hold each other back: both land in one frame as a single Moved. The delta is
    // measured from the previous frame's position, (120 - 100, 180 - 200) = (20, -20), while
    // startPosition keeps the place of the touch down.
    Input::TouchMove(7, 110, 190);
    Input::TouchMove(7, 120, 180);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(120, 180));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, -20));
    EXPECT_EQ(Input::GetTouch(0).startPosition, glm::vec2(100, 200));

    Input::TouchUp(7, 120, 180);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1); // an ended touch is still seen in the frame it ended
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::WasPointerReleasedThisFrame());

    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::WasPointerReleasedThisFrame());
}

TEST_F(InputTest, PrimaryPointerIsTheFirstTouchOverTheMouse)
{
    Input::PointerMove(1, 1);
    Step();
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(1, 1));
    EXPECT_FALSE(Input::IsPointerDown());

    Input::TouchDown(3, 50, 60);
    Step();
    EXPECT_TRUE(Input::WasPointerPressedThisFrame());
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(50, 60));
    // A touch drives the pointer queries only; the mouse queries keep reporting the mouse itself.
    EXPECT_FALSE(Input::IsMouseButtonDown());

    // While a finger is down, the mouse button does not make the pointer's press.
    Input::PointerDown(2, 2);
    Step();
    EXPECT_TRUE(Input::WasMouseButtonPressedThisFrame());
    EXPECT_FALSE(Input::WasPointerPressedThisFrame());
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(50, 60));
    EXPECT_EQ(Input::GetMousePosition(), glm::vec2(2, 2));

    Input::TouchUp(3, 50, 60);
    Step();
    // The finger's lift counts as the pointer's release even though the mouse button is still
    // held.
    EXPECT_TRUE(Input::WasPointerReleasedThisFrame());
    Step();
    // No finger any more: the mouse, still held, is the pointer again.
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(2, 2));
}

TEST_F(InputTest, MultiTouchKeepsOrderAndPromotesTheNextFinger)
{
    // Goes down a frame ahead of the others, which makes it the primary finger.
    Input::TouchDown(1, 10, 10);
    Step();
    Input::TouchDown(2, 20, 20);
    Input::TouchDown(3, 30, 30);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
    // A second finger coming down is not a press of the primary pointer.
    EXPECT_FALSE(Input::WasPointerPressedThisFrame());

    Input::TouchUp(2, 20, 20);
    Step();
    // Looked up by finger id, since an index shifts when an earlier touch leaves the list.
    EXPECT_EQ(Input::FindTouch(2)->phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::WasPointerReleasedThisFrame());

    Input::TouchUp(1, 10, 10);
    Step();
    EXPECT_TRUE(Input::WasPointerReleasedThisFrame());
    // The ended finger leaves the list and finger 3 takes over. The pointer is then down without a
    // press of its own, so code that starts an action on a press does not start one here.
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_FALSE(Input::WasPointerPressedThisFrame()); // finger 3 did not begin now
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(30, 30));
    // An id that is no longer tracked gives null, so a caller has to check before using the
    // result.
    EXPECT_EQ(Input::FindTouch(2), nullptr);
}

TEST_F(InputTest, AFingerLiftedAndPutDownAgainInOneFrameIsSeenTwice)
{
    Input::TouchDown(4, 1, 1);
    Step();
    Input::TouchUp(4, 1, 1);
    Input::TouchDown(4, 9, 9);
    // The ended touch keeps its id for the frame that shows the lift, so the new touch with the
    // same id must wait. Sharing one entry would hide either the lift or the new beginning.
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(9, 9));
}

TEST_F(InputTest, ReleaseAllCancelsTouchesAndLetsGoOfButtonAndKeys)
{
    Input::TouchDown(1, 1, 1);
    Input::PointerDown(2, 2);
    Input::KeyDown(Key::Left);
    Step();
    Input::ReleaseAll();
    // What ReleaseAll lets go of is seen in the next frame like any other release. The finger ends
    // as Canceled and not Ended, so code can tell an interruption from a real lift.
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::WasPointerReleasedThisFrame());
    EXPECT_TRUE(Input::WasMouseButtonReleasedThisFrame());
    EXPECT_TRUE(Input::WasKeyReleasedThisFrame(Key::Left));
    EXPECT_FALSE(Input::IsKeyDown(Key::Left));
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(InputTest, StrayEventsChangeNothing)
{
    Input::PointerUp(4, 4);    // up without a down
    Input::TouchMove(9, 1, 1); // a finger that is not down
    Input::TouchUp(9, 1, 1);
    Input::KeyUp(Key::A);
    Step();
    EXPECT_FALSE(Input::WasPointerReleasedThisFrame());
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::WasKeyReleasedThisFrame(Key::A));
    // The one thing a stray release does change: it still carries a position, and the pointer
    // takes it.
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(4, 4));
}

TEST(KeyNames, FindByNameAndAliases)
{
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    // Names match without regard to case and only as a whole, so "AA" is not A. Several names may
    // lead to one key, and an unknown or empty name gives nullopt.
    const Case cases[] = {
        { "A", Key::A },
        { "z", Key::Z },
        { "0", Key::Digit0 },
        { "9", Key::Digit9 },
        { "escape", Key::Escape },
        { "Esc", Key::Escape },
        { "Enter", Key::Return },
        { "Return", Key::Return },
        { "SPACE", Key::Space },
        { "+", Key::Plus },
        { "Minus", Key::Minus },
        { "-", Key::Minus },
        { "Left", Key::Left },
        { "keypad +", Key::Plus },
        { "=", Key::Plus },
        { "return", Key::Return },
        { "", std::nullopt },
        { "F1", std::nullopt },
        { "AA", std::nullopt },
    };
    for (const Case& test : cases)
        EXPECT_EQ(Engine::FindKeyByName(test.name), test.key) << test.name;
    // Every key's own name must lead back to that key. The loop relies on the enum running without
    // gaps from 0 to KeyCount - 1, and a new key with no name of its own fails here.
    for (int i = 0; i < Engine::KeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(Engine::FindKeyByName(Engine::KeyName(key)), key) << i;
    }
}

} // namespace
