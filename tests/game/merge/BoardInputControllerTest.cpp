/*
 * Drives the board's input controller with simulated presses, moves and releases, and compares its
 * state after each step with the expected one. The first test runs a table of whole gestures, each
 * on a newly started board, and checks the board's invariants at the end. The second follows one
 * item from press to landing and checks what the manager reports as in hand, held and last
 * clicked. Pointer calls are followed by a frame before the state is read, since the controller
 * acts on them during the frame.
 */
#include "support/MergeBoardFixture.h"

#include "game/merge/BoardInputController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Testing::Merge {
namespace {

using State = Modules::Game::Merge::BoardInputController::State;

// Turns a state into text, so a failed comparison prints words instead of numbers. The question
// mark is reached only by a value outside the listed states.
const char* NameOf(State state)
{
    switch (state) {
    case State::Idle: return "Idle";
    case State::Pressed: return "Pressed";
    case State::PickingUp: return "PickingUp";
    case State::Holding: return "Holding";
    case State::Dropped: return "Dropped";
    }
    return "?";
}

class BoardInputControllerTest : public MergeBoardFixture {
protected:
    // Asks the manager each time instead of keeping the controller, so the answer is right after
    // the board has been restarted.
    State GetState() const { return manager->GetInput().GetState(); }
};

// The gestures of the board, step by step, with the state after each step. A flower lies on tile 5,
// another on tile 7, a shadowed fruit on tile 9; tile 30 is empty. "Dropped" lasts only within the
// frame of the release, so after a release the next state seen is Idle.
TEST_F(BoardInputControllerTest, GesturesMoveThroughTheStatesOfTheTable)
{
    struct GestureStep {
        std::string what;
        // Runs when the loop reaches the step, not when the table is built.
        std::function<void()> act;
        State after;
    };
    struct Case {
        const char* name;
        std::vector<GestureStep> steps;
    };
    // These helpers return an action and do nothing themselves. Press and move work out the tile's
    // position when the action runs; release is handed a point that was already worked out while
    // the table was being built.
    const auto press = [this](int tile) { return [this, tile] { PressAt(TilePosition(tile)); Step(); }; };
    const auto move = [this](int tile) { return [this, tile] { MoveTo(TilePosition(tile)); Step(); }; };
    const auto release = [this](glm::vec3 at) { return [this, at] { ReleaseAt(at); Step(); }; };
    const auto wait = [this](double seconds) { return [this, seconds] { StepSeconds(seconds); }; };
    const glm::vec3 trash(-6.0f, -3.0f, 0.0f);
    // The waits close in on the limits: 0.2 seconds after the press the item is still only
    // pressed, another 0.1 starts the pickup, and 0.2 more completes the glide. Moving onto a
    // neighbouring tile starts the pickup without the wait.
    const std::vector<Case> cases = {
        { "a release with nothing pressed", { { "release", release(TilePosition(5)), State::Idle } } },
        { "a press on an empty tile", { { "press 30", press(30), State::Idle }, { "release", release(TilePosition(30)), State::Idle } } },
        { "a press on a shadowed item", { { "press 9", press(9), State::Idle }, { "hold", wait(0.5), State::Idle } } },
        { "a short press",
          { { "press 5", press(5), State::Pressed }, { "release", release(TilePosition(5)), State::Idle } } },
        { "held still for the grab time",
          { { "press 5", press(5), State::Pressed },
            { "just short of the grab time", wait(0.2), State::Pressed },
            { "past it", wait(0.1), State::PickingUp },
            { "the glide reaches the pointer", wait(0.2), State::Holding },
            { "still held", wait(0.5), State::Holding },
            { "release on tile 30", [this] {
                 // The move gets a frame of its own, so the controller sees the pointer over tile
                 // 30 before the release arrives.
                 MoveTo(TilePosition(30));
                 Step();
                 ReleaseAt(TilePosition(30));
                 Step();
             },
              State::Idle } } },
        { "onto a neighbour at once, let go during the glide", { { "press 5", press(5), State::Pressed }, { "onto tile 6", move(6), State::PickingUp }, { "release", release(TilePosition(6)), State::Idle } } },
        { "into the trash can", { { "press 5", press(5), State::Pressed }, { "onto tile 6", move(6), State::PickingUp }, { "the glide reaches the pointer", wait(0.2), State::Holding }, { "release over the can", [this, trash] {
                                                                                                                                                                                              // As with tile 30, the pointer rests over the can
                                                                                                                                                                                              // for one frame before it lets go.
                                                                                                                                                                                              MoveTo(trash);
                                                                                                                                                                                              Step();
                                                                                                                                                                                              ReleaseAt(trash);
                                                                                                                                                                                              Step();
                                                                                                                                                                                          },
                                                                                                                                                                                           State::Idle } } },
        { "the pressed item is removed", { { "press 5", press(5), State::Pressed }, { "remove it", [this] {
                                                                                         // Taken away while the pointer is still down, so the
                                                                                         // gesture has to end without a release.
                                                                                         manager->RemoveResource(ItemOn(5), true);
                                                                                         Step(2);
                                                                                     },
                                                                                      State::Idle } } },
        { "the board is hidden with the item in hand", { { "press 5", press(5), State::Pressed }, { "onto tile 6", move(6), State::PickingUp }, { "the glide reaches the pointer", wait(0.2), State::Holding }, { "hide the board", [this] { boardObject->SetActive(false); }, State::Idle } } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Some cases, such as the press on the shadowed item, end with the pointer still down, and
        // the next press would not be a new one.
        ReleaseAt(TilePosition(30)); // the pointer starts up
        Step();
        RestartBoard();
        GetStore().DeleteKey("merge_game_state"); // each case starts from the same new board
        StartBoard({ { 5, Item("Flower", 1) }, { 7, Item("Flower", 1) }, { 9, Item("Fruit", 1, true) } });
        Step();
        for (const GestureStep& step : test.steps) {
            // Hiding the board runs no frame, so there Idle has to follow from the deactivation
            // itself.
            step.act();
            EXPECT_STREQ(NameOf(GetState()), NameOf(step.after)) << "after: " << step.what;
        }
        // A visible board gets three seconds to finish whatever the gesture set moving before its
        // invariants are checked; the hidden one is checked as it stands.
        if (boardObject->IsActiveSelf())
            StepSeconds(3.0);
        ExpectBoardInvariants();
    }
}

// What the board and its orders ask of a gesture follows its state: the item in hand is the pressed,
// picked or held one, and only Holding has a held item.
TEST_F(BoardInputControllerTest, TheItemInHandFollowsTheGesture)
{
    StartBoard({ { 5, Item("Flower", 1) }, { 7, Item("Flower", 1) } });
    Step();
    // Kept from before the gesture, so the end of the test can tell that the very same object
    // arrived on tile 30, not another flower of the same level.
    Resource* flower = ItemOn(5);
    Resource* other = ItemOn(7);
    EXPECT_FALSE(manager->IsInPlayersHand(*flower));

    PressAt(TilePosition(5));
    Step();
    EXPECT_TRUE(manager->IsInPlayersHand(*flower));
    EXPECT_FALSE(manager->IsInPlayersHand(*other));
    EXPECT_EQ(manager->GetHeldResource(), nullptr) << "pressed is not held";

    // Half a second covers both the grab time and the glide to the pointer. The checks below mean
    // nothing in an earlier state, so the test stops here if Holding was not reached.
    StepSeconds(0.5);
    ASSERT_EQ(GetState(), State::Holding);
    EXPECT_EQ(manager->GetHeldResource(), flower);
    EXPECT_TRUE(manager->IsInPlayersHand(*flower));

    MoveTo(TilePosition(30));
    Step();
    ReleaseAt(TilePosition(30));
    Step();
    EXPECT_FALSE(manager->IsInPlayersHand(*flower));
    EXPECT_EQ(manager->GetHeldResource(), nullptr);
    EXPECT_EQ(manager->GetLastClickedResource(), flower) << "the latest press is remembered after its gesture";
    // The item leaves the hand within the frame of the release but may still be travelling, so its
    // tile is checked only after two seconds.
    StepSeconds(2.0);
    EXPECT_EQ(ItemOn(30), flower);
    ExpectBoardInvariants();
}

} // namespace
} // namespace Testing::Merge
