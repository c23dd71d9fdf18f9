/*
 * Plays board actions and compares the number of one-shot sounds before and after, together with
 * the name of the last one. The counter is read through static calls and not from the board, so
 * the tests work with differences from a stored starting count. Timed steps separate sounds made
 * at once, such as a throw, from those that wait for an animation.
 */
#include "support/MergeBoardFixture.h"

#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <string>

namespace Testing::Merge {
namespace {

using Engine::Audio;

// The board's sounds, heard through the silent driver: each moment asks for its clip exactly once,
// and nothing sounds when the action does not happen.
class MergeSoundsTest : public MergeBoardFixture {
protected:
    MergeSoundsTest() { countBefore = Audio::GetOneShotCount(); }

    int PlayedSinceStart() const { return Audio::GetOneShotCount() - countBefore; }

    int countBefore = 0;
};

TEST_F(MergeSoundsTest, AMergeChimesWhenTheItemsMeetNotWhenDropped)
{
    StartBoard({ { 10, Item("Flower", 1) }, { 14, Item("Flower", 1) } });
    Resource* moving = ItemOn(10);
    tiles[10]->SetResourceHeld(nullptr);
    moving->Drop(tiles[14]);
    EXPECT_EQ(PlayedSinceStart(), 0) << "the item is still gliding";
    // Two seconds let the glide end; the level 2 flower checked next proves that the merge took
    // place before the sound is counted.
    StepSeconds(2.0);
    ASSERT_EQ(ItemOn(14)->GetResourceData(), Identity(classes.flower, 2));
    EXPECT_EQ(PlayedSinceStart(), 1);
    EXPECT_EQ(Audio::GetLastOneShotName(), "merge");
}

TEST_F(MergeSoundsTest, ADropOnADifferentItemMakesNoMergeSound)
{
    StartBoard({ { 10, Item("Flower", 1) }, { 14, Item("Fruit", 1) } });
    Resource* moving = ItemOn(10);
    tiles[10]->SetResourceHeld(nullptr);
    moving->Drop(tiles[14]);
    StepSeconds(3.0);
    EXPECT_EQ(PlayedSinceStart(), 0);
}

TEST_F(MergeSoundsTest, AGeneratorThrowingAProductWhooshes)
{
    ResourceDataObject pot = Item("Pot", 1);
    pot.resourcesInHold = 1;
    StartBoard({ { 22, pot } });
    ItemOn(22)->ThrowOutItem();
    EXPECT_EQ(PlayedSinceStart(), 1);
    EXPECT_EQ(Audio::GetLastOneShotName(), "throw");
    ItemOn(22)->ThrowOutItem(); // nothing left in its hold
    EXPECT_EQ(PlayedSinceStart(), 1);
}

TEST_F(MergeSoundsTest, TheSupplyWhooshesOnlyWhenItHasAnItemToThrow)
{
    StartBoard();
    supply->ThrowOutItem();
    EXPECT_EQ(PlayedSinceStart(), 0) << "the supply starts empty";
    // 31 seconds cover one supply period of 30 seconds, so one item is waiting.
    StepSeconds(31.0);
    ASSERT_EQ(supply->GetStorageCount(), 1);
    supply->ThrowOutItem();
    EXPECT_EQ(PlayedSinceStart(), 1);
    EXPECT_EQ(Audio::GetLastOneShotName(), "throw");
}

TEST_F(MergeSoundsTest, AFilledOrderRingsItsBellsAndATooEarlyPressDoesNot)
{
    StartBoard({ { 0, Item("Flower", 2) }, { 1, Item("Flower", 2) } }); // the first goal wants three
    Step();
    slot->OnClick();
    EXPECT_EQ(PlayedSinceStart(), 0);
    RestartBoard();
    // The record goes after the restart and before the next start, so that the second board is not
    // built from the two flowers of the first.
    GetStore().DeleteKey("merge_game_state");
    StartBoard({ { 0, Item("Flower", 2) }, { 1, Item("Flower", 2) }, { 2, Item("Flower", 2) } });
    Step();
    slot->OnClick();
    EXPECT_EQ(PlayedSinceStart(), 1);
    EXPECT_EQ(Audio::GetLastOneShotName(), "order");
}

TEST_F(MergeSoundsTest, EachLevelGainedPlaysTheFanfareOnce)
{
    struct Case {
        int xp;
        int fanfares;
    };
    // Level 2 needs 10 XP, 3 needs 30, 4 needs 60, 5 needs 90.
    for (const Case& gain : { Case{ 9, 0 }, Case{ 10, 1 }, Case{ 95, 4 } }) {
        RestartBoard();
        GetStore().DeleteKey("merge_game_state");
        StartBoard();
        // Counted anew for each case, as countBefore dates from the fixture's construction and
        // would include the fanfares of earlier cases.
        const int before = Audio::GetOneShotCount();
        manager->AddXP(gain.xp);
        // The gain of 95 passes 10, 30, 60 and 90 at once, so four fanfares must fall within this
        // time.
        StepSeconds(1.5);
        EXPECT_EQ(Audio::GetOneShotCount() - before, gain.fanfares) << gain.xp << " XP";
        if (gain.fanfares > 0) {
            EXPECT_EQ(Audio::GetLastOneShotName(), "levelup") << gain.xp << " XP";
        }
    }
}

} // namespace
} // namespace Testing::Merge
