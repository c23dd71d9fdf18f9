#include "support/GameBoardFixture.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/merge/MergeQuest.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/popups/MergeLevelUpPopup.h"
#include "game/merge/popups/MergeQuestCompletePopup.h"

#include <gtest/gtest.h>

namespace Testing::Merge {
namespace {

using Framework::UI::Popups::MergeLevelUp::MergeLevelUpPopup;
using Modules::Game::Merge::MergeQuestSlot;
using Modules::Game::Merge::Resource;
using Modules::Game::Merge::ResourceData;
using Modules::Game::UI::Popups::MergeQuestCompletePopup;

// The board's popups as they ship, over the real board.
class BoardPopupsContentTest : public GameBoardFixture {
protected:
    void SetUp() override
    {
        OpenBoard();
        FinishTutorial();
        popups = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
        ASSERT_NE(popups, nullptr);
    }

    // Puts items of an identity onto free tiles, the way a throw does, and waits for them to land.
    void AddItems(const std::string& className, int level, int count)
    {
        const auto* itemClass = manager->GetCatalog().FindByName(className);
        ASSERT_NE(itemClass, nullptr);
        for (int i = 0; i < count; ++i) {
            auto* tile = manager->GetTileManager()->SearchForClosestFreeTile(glm::vec3(0.0f));
            ASSERT_NE(tile, nullptr);
            manager->InstantiateResource(ResourceData(itemClass, level, true), -1, false, tile, glm::vec2(1.0f, 1.0f));
        }
        StepSeconds(1.5);
    }

    // The screen point of an item the player could pick up.
    glm::vec2 ScreenPointOfAnItem()
    {
        for (int index = 0; index < manager->GetTileManager()->GetTileCount(); ++index)
            if (const Resource* item = manager->GetTileManager()->FindTile(index)->GetResourceHeld(); item && !item->isShadowed)
                return glm::vec2(Engine::Camera::FindMain()->WorldToScreen(item->GetTransform().GetPosition()));
        ADD_FAILURE() << "no item on the board";
        return glm::vec2(0.0f);
    }

    // Presses and holds long enough for a pick-up; true when the board took the press.
    bool BoardTakesAHeldPress(glm::vec2 point)
    {
        Engine::Input::PointerDown(point.x, point.y);
        StepSeconds(0.4);
        const bool isTaken = manager->IsPressPending() || manager->IsPickUpGlideRunning() || manager->GetHeldResource();
        Engine::Input::PointerUp(point.x, point.y);
        StepSeconds(0.6);
        return isTaken;
    }

    MergeQuestSlot& FirstSlot() { return *manager->GetQuestManager()->slots.front(); }

    ::Framework::UI::Popups::PopupManager* popups = nullptr;
};

TEST_F(BoardPopupsContentTest, TheOrderPopupOpensWhenTheDeliveredItemsHaveArrivedAndATapAnywhereCloses)
{
    // The first order of the first card: two level-2 flowers.
    AddItems("Flowers", 2, 2);
    MergeQuestSlot& slot = FirstSlot();
    ASSERT_TRUE(slot.isGoalAchieved);
    std::vector<Engine::Ref<Resource>> flying;
    for (const auto& item : *manager->GetTileManager()->FindResources(slot.GetRequiredItemData()))
        flying.push_back(item);
    slot.OnClick();
    Step();
    EXPECT_FALSE(popups->IsVisible("mergeQuestCompleted")) << "not while the items fly";
    int frames = 0;
    const auto anyFlying = [&] {
        for (const auto& item : flying)
            if (item)
                return true;
        return false;
    };
    while (anyFlying() && frames++ < 600) {
        EXPECT_FALSE(popups->IsVisible("mergeQuestCompleted"));
        Step();
    }
    ASSERT_FALSE(anyFlying());
    EXPECT_TRUE(popups->IsVisible("mergeQuestCompleted")) << "the frame the last item landed";
    auto* popup = dynamic_cast<MergeQuestCompletePopup*>(popups->Find("mergeQuestCompleted"));
    ASSERT_NE(popup, nullptr);
    Step();
    ASSERT_NE(popup->GetCompletedQuest(), nullptr);
    EXPECT_EQ(popup->GetCompletedQuest()->givenDreamPoints, 5);

    // A tap while it slides in is not taken; once it is in, a tap anywhere (far from its button)
    // collects, and the dream points were already there.
    auto* balances = GetScene().FindFirst<Modules::Framework::Currency::Managers::CurrencyManager>();
    const int dreamPoints = balances->GetAmount(2);
    TapAt({ 40.0f, 700.0f });
    EXPECT_TRUE(popups->IsVisible("mergeQuestCompleted"));
    StepSeconds(1.0);
    TapAt({ 40.0f, 700.0f });
    StepSeconds(0.7);
    EXPECT_FALSE(popups->IsVisible("mergeQuestCompleted"));
    EXPECT_EQ(balances->GetAmount(2), dreamPoints);
}

TEST_F(BoardPopupsContentTest, TheLevelUpPopupNamesTheLevelWithAFanfareAndStars)
{
    manager->AddXP(10);
    int frames = 0;
    while (!popups->IsVisible("mergeLevelUp") && frames++ < 120)
        Step();
    ASSERT_TRUE(popups->IsVisible("mergeLevelUp"));
    EXPECT_EQ(manager->GetCurrentLevel(), 2) << "it opens with the level-up";
    EXPECT_EQ(Engine::Audio::GetLastOneShotName(), "levelup");
    Step();
    auto* popup = dynamic_cast<MergeLevelUpPopup*>(popups->Find("mergeLevelUp"));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->levelText.Get(), nullptr);
    EXPECT_EQ(popup->levelText->GetText(), "Level 2");
    Engine::SceneObject* stars = popup->GetSceneObject().FindChild("Stars");
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->FindComponent<Engine::Animator>()->IsInState("Burst"));
    StepSeconds(1.0);
    const Engine::Image* star = stars->GetChildren().front()->FindComponent<Engine::Image>();
    EXPECT_GT(star->GetColor().a, 0.5f) << "the stars burst out";

    // A press on the shade over the board is the popup's: it closes it, and no item is picked up.
    EXPECT_FALSE(BoardTakesAHeldPress(ScreenPointOfAnItem()));
    EXPECT_FALSE(popups->IsVisible("mergeLevelUp"));
    EXPECT_TRUE(BoardTakesAHeldPress(ScreenPointOfAnItem())) << "with the popup gone the board takes presses again";
}

} // namespace
} // namespace Testing::Merge
