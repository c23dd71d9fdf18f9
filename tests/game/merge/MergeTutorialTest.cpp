#include "support/GameBoardFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/widgets/TypeWriter.h"
#include "game/merge/BoardRecordJson.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeTutorial.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Modules::Game::Merge::BoardSpace;
using Modules::Game::Merge::MergeGameState;
using Modules::Game::Merge::MergeTutorial;
using Modules::Game::Merge::Resource;
using Modules::Game::Merge::ResourceData;
using Modules::Game::Merge::Supply;
using Modules::Game::Merge::Tile;
using HoleSpot = MergeTutorial::HoleSpot;

struct ScreenShape {
    int width;
    int height;
};

// The guided first visits on the board as it ships, driven by presses like a player's.
class MergeTutorialTest : public Testing::Merge::GameBoardFixture,
                          public ::testing::WithParamInterface<ScreenShape> {
protected:
    MergeTutorial& OpenWithTutorial()
    {
        const ScreenShape shape = GetParam();
        OpenBoard(shape.width, shape.height);
        tutorial = GetScene().FindFirst<MergeTutorial>();
        EXPECT_NE(tutorial, nullptr);
        return *tutorial;
    }

    glm::vec2 ScreenPoint(const glm::vec3& world) const
    {
        return glm::vec2(Engine::Camera::FindMain()->WorldToScreen(world));
    }
    glm::vec2 TilePoint(int index) const
    {
        return ScreenPoint(manager->GetTileManager()->FindTile(index)->GetTransform().GetPosition());
    }
    glm::vec2 ControlPoint(Engine::SceneObject& control) const
    {
        const auto corners = control.FindComponent<Engine::RectTransform>()->GetWorldCorners();
        return ScreenPoint((corners[0] + corners[2]) * 0.5f);
    }
    Resource* ItemOn(int tile) const { return manager->GetTileManager()->FindTile(tile)->GetResourceHeld(); }

    bool IsClickableAt(glm::vec2 point)
    {
        Engine::Input::PointerMove(point.x, point.y);
        Step();
        return BoardSpace::CanBeClicked();
    }

    // A pick-up, a drag and a drop from one tile to another, then time for the item to land.
    void Drag(int fromTile, int toTile)
    {
        const glm::vec2 from = TilePoint(fromTile);
        const glm::vec2 to = TilePoint(toTile);
        Engine::Input::PointerDown(from.x, from.y);
        StepSeconds(0.4);
        for (int step = 1; step <= 10; ++step) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(step) / 10.0f);
            Engine::Input::PointerMove(at.x, at.y);
            Step();
        }
        Engine::Input::PointerUp(to.x, to.y);
        StepSeconds(1.5);
    }

    // Steps until the condition holds, at most the given time; false when it never did.
    bool WaitFor(const std::function<bool()>& condition, double seconds = 10.0)
    {
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (condition())
                return true;
            StepSeconds(0.1);
        }
        return condition();
    }

    bool IsContinueShown() const
    {
        const Engine::Button* button = tutorial->tapToContinueButton.Get();
        return button && button->IsActiveAndEnabled();
    }
    // Waits for the continue hint and taps it where the player would: on its text.
    void Continue()
    {
        ASSERT_TRUE(WaitFor([this] { return IsContinueShown(); })) << "chapter " << tutorial->GetChapter();
        TapAt(ControlPoint(*tutorial->tapToContinueText));
    }
    std::string ShownText() const { return tutorial->textBoxWriter->textWidget->GetText(); }

    // The hole sits on its spot, and the spot's target can be pressed through it.
    void ExpectHoleOn(HoleSpot spot, const std::vector<glm::vec2>& targets)
    {
        ASSERT_TRUE(WaitFor([this, spot] { return tutorial->GetHoleSpot() == spot && !tutorial->IsHoleMoving(); }))
            << "the hole is at spot " << static_cast<int>(tutorial->GetHoleSpot());
        const Engine::Rect hole = tutorial->GetHoleRect();
        const Engine::Rect wanted = tutorial->GetSpotRect(spot);
        EXPECT_FALSE(wanted.IsEmpty());
        EXPECT_NEAR(hole.x, wanted.x, 0.5f);
        EXPECT_NEAR(hole.y, wanted.y, 0.5f);
        EXPECT_NEAR(hole.width, wanted.width, 0.5f);
        EXPECT_NEAR(hole.height, wanted.height, 0.5f);
        for (const glm::vec2 target : targets)
            EXPECT_TRUE(IsClickableAt(target)) << "target at " << target.x << ", " << target.y;
    }

    // Plays the first half from the start chapter up to the way home.
    void PlayFirstHalf()
    {
        // The board opened a while ago: the hole has grown, and the welcome is being typed.
        ASSERT_EQ(tutorial->GetChapter(), 1);
        ExpectHoleOn(HoleSpot::FirstMerge, { TilePoint(24), TilePoint(25) });
        ASSERT_NO_FATAL_FAILURE(Continue());
        ASSERT_EQ(tutorial->GetChapter(), 2);
        Drag(24, 25);
        ASSERT_EQ(tutorial->GetChapter(), 3);
        auto& slot = *manager->GetQuestManager()->slots.front();
        ExpectHoleOn(HoleSpot::OrderSlot, { ControlPoint(slot.GetSceneObject()) });
        ASSERT_NO_FATAL_FAILURE(Continue());
        ASSERT_EQ(tutorial->GetChapter(), 4);
        ASSERT_TRUE(WaitFor([this] { return ItemOn(34)->isActive; }));
        ExpectHoleOn(HoleSpot::WideOpen, { TilePoint(0), TilePoint(59), TilePoint(34) });
        Drag(34, 35);
        ASSERT_EQ(tutorial->GetChapter(), 5);
        ExpectHoleOn(HoleSpot::OrderSlot, { ControlPoint(slot.GetSceneObject()) });
        TapAt(ControlPoint(slot.GetSceneObject()));
        ASSERT_TRUE(WaitFor([this] { return tutorial->GetChapter() == 6; }));
        // The order's popup is collected with a tap anywhere once it is in.
        auto* popups = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
        ASSERT_TRUE(WaitFor([popups] { return popups->IsVisible("mergeQuestCompleted"); }));
        StepSeconds(1.0);
        TapAt({ 40.0f, 700.0f });
        ASSERT_TRUE(WaitFor([popups] { return !popups->IsVisible("mergeQuestCompleted"); }));
        ASSERT_NO_FATAL_FAILURE(Continue());
        ASSERT_EQ(tutorial->GetChapter(), 7);
        EXPECT_EQ(manager->GetRecord().tutorialStage, 1);
        ExpectHoleOn(HoleSpot::HomeButton, { ControlPoint(*tutorial->homeButton) });
    }

    MergeTutorial* tutorial = nullptr;
};

TEST_P(MergeTutorialTest, TheFirstHalfTeachesAMergeAnOrderAndTheWayHomeWithTheHoleOnEachTarget)
{
    OpenWithTutorial();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Started the game :wink:"));
    ASSERT_NO_FATAL_FAILURE(PlayFirstHalf());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "It is Chapter 5"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Time to give some epic advice!"));
    EXPECT_TRUE(WaitFor([this] { return ShownText() == "Now tap the lantern to go back to the village."; }));
    // Each continue bound its own operation, in order.
    for (const char* bound : { "Chapter2", "Chapter4", "Chapter7" })
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, bound)) << bound;
}

TEST_P(MergeTutorialTest, OnlyPressesInsideTheHoleReachTheBoardAndItsControls)
{
    OpenWithTutorial();
    ASSERT_NO_FATAL_FAILURE(Continue());
    ASSERT_EQ(tutorial->GetChapter(), 2);
    Supply& supply = *GetScene().FindFirst<Supply>();
    const glm::vec2 supplyPoint = ControlPoint(supply.GetSceneObject());
    const glm::vec2 homePoint = ControlPoint(*tutorial->homeButton);
    EXPECT_FALSE(IsClickableAt(supplyPoint));
    EXPECT_FALSE(IsClickableAt(homePoint));
    EXPECT_FALSE(IsClickableAt(TilePoint(34)));
    EXPECT_TRUE(IsClickableAt(TilePoint(24)));

    // Another pair of the board stays where it is, and neither the supply nor home react.
    Drag(34, 35);
    ASSERT_NE(ItemOn(34), nullptr);
    EXPECT_EQ(ItemOn(34)->level, 1);
    const int waiting = supply.GetStorageCount();
    TapAt(supplyPoint);
    TapAt(homePoint);
    EXPECT_EQ(supply.GetStorageCount(), waiting);
    EXPECT_NE(GetScene().FindFirst<Modules::Game::UI::Screens::Merge::MergeScreen>(), nullptr);
    EXPECT_EQ(tutorial->GetChapter(), 2);

    // The taught pair merges.
    Drag(24, 25);
    EXPECT_EQ(ItemOn(24), nullptr);
    ASSERT_NE(ItemOn(25), nullptr);
    EXPECT_EQ(ItemOn(25)->level, 2);
    EXPECT_EQ(tutorial->GetChapter(), 3);
}

TEST_P(MergeTutorialTest, TheSecondHalfOnTheNextVisitTeachesShadowsAndTheSupplyAndThenFreesTheBoard)
{
    OpenWithTutorial();
    ASSERT_NO_FATAL_FAILURE(PlayFirstHalf());
    // Home saves the board with the first half done (this scene has no map to go to).
    auto* screen = GetScene().FindFirst<Modules::Game::UI::Screens::Merge::MergeScreen>();
    ASSERT_NE(screen, nullptr);
    TapAt(ControlPoint(*tutorial->homeButton));
    const auto stored = Modules::Game::Merge::ReadBoardRecord(GetStore().GetString(MergeGameState::StoreKey));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->tutorialStage, 1);

    // The next visit begins the second half.
    GetScene().FindFirst<Modules::Framework::GameModes::GameModeManager>()->SwitchTo("merge");
    StepSeconds(2.5);
    ASSERT_TRUE(screen->GetSceneObject().IsActiveInHierarchy());
    ASSERT_EQ(tutorial->GetChapter(), 8);
    ExpectHoleOn(HoleSpot::ShadowedItem, { TilePoint(12) });
    ASSERT_NO_FATAL_FAILURE(Continue());
    ASSERT_EQ(tutorial->GetChapter(), 9);
    ASSERT_TRUE(WaitFor([this] { return tutorial->GetChapter() == 10; }));
    ExpectHoleOn(HoleSpot::WideOpen, { TilePoint(12), TilePoint(36) });
    // Only the shadowed items and the partners of the one on tile 12 are on.
    EXPECT_TRUE(ItemOn(36)->isActive);
    ASSERT_NE(ItemOn(44), nullptr);
    EXPECT_FALSE(ItemOn(44)->isActive);

    // A new item like the one on tile 12 elsewhere on the board is switched off at once.
    const ResourceData sprout = ItemOn(12)->GetResourceData();
    Tile* free = manager->GetTileManager()->SearchForClosestFreeTile(glm::vec3(0.0f));
    Resource* elsewhere = manager->InstantiateResource(sprout, free->index, false, nullptr, glm::vec2(0.0f));
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_FALSE(elsewhere->isActive);
    EXPECT_EQ(tutorial->GetChapter(), 10);

    Drag(36, 12);
    ASSERT_NE(ItemOn(12), nullptr);
    EXPECT_FALSE(ItemOn(12)->isShadowed);
    EXPECT_EQ(tutorial->GetChapter(), 11);
    Supply& supply = *GetScene().FindFirst<Supply>();
    ExpectHoleOn(HoleSpot::SupplyButton, { ControlPoint(supply.GetSceneObject()) });
    ASSERT_TRUE(WaitFor([&supply] { return supply.GetStorageCount() > 0; }, 30.0)) << "the supply fills up";
    TapAt(ControlPoint(supply.GetSceneObject()));
    ASSERT_EQ(tutorial->GetChapter(), 12);
    ASSERT_NO_FATAL_FAILURE(Continue());
    ASSERT_EQ(tutorial->GetChapter(), 13);
    ASSERT_TRUE(WaitFor([this] { return IsContinueShown(); }));
    EXPECT_EQ(tutorial->tapToContinueText->FindComponentInChildren<Engine::Label>()->GetText(), "Tap to start dreaming");
    EXPECT_EQ(ShownText(), "Now you know everything. Sweet dreams!");
    ASSERT_NO_FATAL_FAILURE(Continue());
    EXPECT_EQ(manager->GetRecord().tutorialStage, 2);
    StepSeconds(1.0);
    EXPECT_EQ(GetScene().FindFirst<MergeTutorial>(), nullptr);

    // Every item can be picked up again and the whole board reacts.
    for (int index = 0; index < manager->GetTileManager()->GetTileCount(); ++index) {
        if (const Resource* item = ItemOn(index)) {
            EXPECT_TRUE(item->isActive) << index;
        }
    }
    EXPECT_TRUE(IsClickableAt(ControlPoint(supply.GetSceneObject())));
    EXPECT_TRUE(IsClickableAt(TilePoint(0)));
}

TEST_P(MergeTutorialTest, OnlyAnItemOfTheGoalsClassAndLevelAdvancesTheOrderLesson)
{
    OpenWithTutorial();
    ASSERT_NO_FATAL_FAILURE(Continue());
    Drag(24, 25);
    ASSERT_NO_FATAL_FAILURE(Continue());
    ASSERT_EQ(tutorial->GetChapter(), 4);
    ASSERT_TRUE(WaitFor([this] { return ItemOn(34)->isActive; }));
    // The goal wants level-2 sprouts; a level-3 one of the same class is not it.
    const ResourceData goal = manager->GetQuestManager()->slots.front()->GetRequiredItemData();
    const auto place = [this](const ResourceData& identity) {
        Tile* free = manager->GetTileManager()->SearchForClosestFreeTile(glm::vec3(0.0f));
        return manager->InstantiateResource(identity, free->index, false, nullptr, glm::vec2(0.0f));
    };
    ASSERT_NE(place(ResourceData(goal.resourceClass, goal.level + 1, true)), nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(tutorial->GetChapter(), 4);
    ASSERT_NE(place(goal), nullptr);
    EXPECT_EQ(tutorial->GetChapter(), 5);
}

TEST_P(MergeTutorialTest, AFurtherOrderAfterTheOrderLessonDoesNotBringItBack)
{
    OpenWithTutorial();
    ASSERT_NO_FATAL_FAILURE(PlayFirstHalf());
    manager->GetQuestManager()->onQuestCompleted.Invoke();
    StepSeconds(1.0);
    EXPECT_EQ(tutorial->GetChapter(), 7);
    EXPECT_EQ(tutorial->GetHoleSpot(), HoleSpot::HomeButton);
}

// A player who closes the game in the middle of the first half sees it again from its start, with the
// board as saved. The starter pair is merged by then, so the merge is taught on another pair.
TEST_P(MergeTutorialTest, AFirstHalfStartedOverAfterTheMergeTeachesItOnAnotherPairAndLosesNothing)
{
    OpenWithTutorial();
    ASSERT_NO_FATAL_FAILURE(Continue());
    Drag(24, 25);
    ASSERT_EQ(tutorial->GetChapter(), 3);
    GetScene().DestroyAll(); // the app ends; the merge was saved when it landed
    Step();

    OpenWithTutorial();
    ASSERT_NE(ItemOn(25), nullptr);
    EXPECT_EQ(ItemOn(25)->level, 2) << "the merge is kept";
    EXPECT_EQ(ItemOn(24), nullptr);
    ASSERT_NO_FATAL_FAILURE(Continue());
    ASSERT_EQ(tutorial->GetChapter(), 2);
    // The pair that is on and inside the hole now.
    std::vector<int> onTiles;
    for (int index = 0; index < manager->GetTileManager()->GetTileCount(); ++index)
        if (const Resource* item = ItemOn(index); item && item->isActive)
            onTiles.push_back(index);
    ASSERT_EQ(onTiles.size(), 2u);
    ExpectHoleOn(HoleSpot::FirstMerge, { TilePoint(onTiles[0]), TilePoint(onTiles[1]) });
    EXPECT_EQ(ItemOn(onTiles[0])->GetResourceData(), ItemOn(onTiles[1])->GetResourceData());
    Drag(onTiles[0], onTiles[1]);
    EXPECT_EQ(tutorial->GetChapter(), 3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MergeTutorialTest, ::testing::Values(ScreenShape{ 1280, 720 }, ScreenShape{ 1440, 720 }),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A board stored at each stage (and at stages no game writes) opens its tutorial there.
class MergeTutorialStageTest : public Testing::Merge::GameBoardFixture {};

TEST_F(MergeTutorialStageTest, TheStoredStageChoosesTheHalfAndBadStagesCountAsNotBegunOrFinished)
{
    struct Case {
        int stored;
        int chapter; // -1: no tutorial
        int restoredStage;
        bool isWarned;
    };
    for (const Case& test : { Case{ 0, 0, 0, false }, Case{ 1, 8, 1, false }, Case{ 2, -1, 2, false },
                              Case{ -3, 0, 0, true }, Case{ 7, -1, 2, true } }) {
        SCOPED_TRACE(test.stored);
        GetScene().DestroyAll();
        Step();
        log.Clear();
        MergeGameState record;
        record.tutorialStage = test.stored;
        GetStore().SetString(MergeGameState::StoreKey, Modules::Game::Merge::WriteBoardRecord(record));
        OpenBoard();
        const MergeTutorial* tutorial = GetScene().FindFirst<MergeTutorial>();
        EXPECT_EQ(tutorial ? tutorial->GetChapter() : -1, test.chapter);
        EXPECT_EQ(manager->GetRecord().tutorialStage, test.restoredStage);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Tutorial stage out of range"), test.isWarned ? 1 : 0);
    }
}

} // namespace
