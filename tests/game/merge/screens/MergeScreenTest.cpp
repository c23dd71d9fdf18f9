/*
 * Shows, hides and shows again a MergeScreen that has the fixture's board as its child, to check
 * that the board is loaded once and then resumed with its timers and products intact. A second
 * test asks the screen's static placement lookup directly, without showing anything.
 */
#include "support/MergeBoardFixture.h"

#include "game/merge/screens/MergeScreen.h"

#include <gmock/gmock.h>

namespace Testing::Merge {
namespace {

using Modules::Game::UI::Screens::Merge::MergeScreen;

class MergeScreenTest : public MergeBoardFixture {
protected:
    MergeScreenTest()
    {
        // The board is active in itself but sits under an inactive screen, so the test's own
        // Show() is the first one.
        screenObject = &GetScene().CreateObject("MergeScreen");
        screen = &screenObject->AddComponent<MergeScreen>();
        screen->screenId = "merge";
        boardObject->SetParent(screenObject);
        boardObject->SetActive(true);
        screenObject->SetActive(false);
    }

    Engine::SceneObject* screenObject = nullptr;
    MergeScreen* screen = nullptr;
};

TEST_F(MergeScreenTest, TheFirstShowLoadsTheBoardAndLaterShowsResumeIt)
{
    starter->instantiatedResources[0] = Item("Flower", 2);
    starter->instantiatedResources[1] = Item("Flower", 2);
    starter->instantiatedResources[2] = Item("Flower", 2);
    ResourceDataObject pot = Item("Pot", 1);
    pot.resourcesInHold = 1;
    starter->instantiatedResources[20] = pot;
    screen->Show();
    EXPECT_FALSE(screen->IsFirstLaunch());
    ASSERT_NE(ItemOn(0), nullptr);
    Step();
    slot->OnClick();
    StepSeconds(0.8 + 3.0);
    ASSERT_TRUE(slot->IsTimerShown());

    screen->Hide();
    // Far longer than the seven seconds left on the slot's timer, so a countdown that ran on while
    // hidden would be over by the next Show().
    StepSeconds(30.0);
    screen->Show();
    EXPECT_EQ(slot->GetTimerText(), "0:07") << "the countdown goes on with the seconds it had left";
    EXPECT_TRUE(ItemOn(20)->IsProducing());
    EXPECT_EQ(ItemOn(20)->GetResourcesInHold(), 1) << "generators keep their waiting products";
    StepSeconds(10.1);
    EXPECT_EQ(ItemOn(20)->GetResourcesInHold(), 2);
    ExpectBoardInvariants();
}

TEST_F(MergeScreenTest, WideDisplaysPlaceTheTileHolderByTheirAspect)
{
    const auto wide = MergeScreen::FindPlacementForAspect(2.1f);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->anchoredPosition, glm::vec2(-801.8f, -423.1f));
    EXPECT_EQ(wide->eulerAngles, glm::vec3(61.85f, -1.3f, 45.0f));
    const auto usual = MergeScreen::FindPlacementForAspect(1.8f);
    ASSERT_TRUE(usual);
    EXPECT_EQ(usual->anchoredPosition, glm::vec2(-801.0f, -423.0f));
    EXPECT_EQ(usual->eulerAngles, glm::vec3(61.8f, -2.8f, 44.03f));
    // No placement is given for 4:3, so a caller has to handle an empty result.
    EXPECT_FALSE(MergeScreen::FindPlacementForAspect(1.33f));
}

} // namespace
} // namespace Testing::Merge
