/*
 * Checks that items, the trash can and the supply of the shipped board show their state through
 * sprites, badges and animations. The fixture opens the board and completes the tutorial, then
 * tests pick items by property instead of by tile. They change a value or send pointer input, run
 * frames so that the looks catch up, and read the result from the components. Waits are chosen to
 * fall inside or after an animation, so changing the length of one can mean adjusting them.
 */
#include "support/GameBoardFixture.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceBadges.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/TrashCanLid.h"

#include <gtest/gtest.h>

namespace Testing::Merge {
namespace {

using Modules::Game::Merge::Resource;
using Modules::Game::Merge::ResourceBadges;

// How the board's items, trash can and supply look and move, on the board as it ships.
class BoardLooksContentTest : public GameBoardFixture {
protected:
    void SetUp() override
    {
        OpenBoard();
        FinishTutorial();
    }

    // Walks the tiles from index 0 and returns the first item that matches, or null if there is
    // none. Empty tiles are skipped before the predicate is called, so it can rely on a real item.
    template <class Predicate>
    Resource* FindItem(Predicate predicate)
    {
        auto* tiles = manager->GetTileManager();
        for (int index = 0; index < tiles->GetTileCount(); ++index)
            if (Resource* item = tiles->FindTile(index)->GetResourceHeld(); item && predicate(*item))
                return item;
        return nullptr;
    }

    // Pointer input is given in screen coordinates, so world positions pass through the main
    // camera and lose their depth.
    glm::vec2 ScreenPointOf(const Engine::SceneObject& object)
    {
        return glm::vec2(Engine::Camera::FindMain()->WorldToScreen(object.GetTransform().GetPosition()));
    }
};

TEST_F(BoardLooksContentTest, LockedItemsAreGreyAndDarkWithALockAndOthersAreNot)
{
    Resource* locked = FindItem([](const Resource& item) { return item.isShadowed; });
    Resource* open = FindItem([](const Resource& item) { return !item.isShadowed && !item.IsSource(); });
    ASSERT_TRUE(locked && open);
    Step();
    const auto* lockedSprite = locked->GetSceneObject().FindComponent<Engine::SpriteRenderer>();
    // The greying is part of the sprite's name, so it is looked for as text there; the darkening
    // is separate and sits in the colour.
    EXPECT_NE(lockedSprite->GetSpriteName().find("gray=1"), std::string::npos) << lockedSprite->GetSpriteName();
    EXPECT_LT(lockedSprite->GetColor().r, 0.7f);
    EXPECT_TRUE(locked->GetSceneObject().FindComponent<ResourceBadges>()->IsLockShown());
    EXPECT_FALSE(open->GetSceneObject().FindComponent<ResourceBadges>()->IsLockShown());
    EXPECT_EQ(open->GetSceneObject().FindComponent<Engine::SpriteRenderer>()->GetSpriteName().find("gray"), std::string::npos);
}

TEST_F(BoardLooksContentTest, AGeneratorShowsItsBadgeADotPerWaitingProductAndWarnsNearItsEnd)
{
    Resource* generator = FindItem([](const Resource& item) { return item.IsSource() && !item.isShadowed; });
    ASSERT_NE(generator, nullptr);
    auto* badges = generator->GetSceneObject().FindComponent<ResourceBadges>();
    // Two waiting products must give two dots, and none must give zero; the frame after each
    // change lets the badges pick it up.
    generator->SetResourcesInHold(2);
    Step();
    EXPECT_TRUE(badges->IsSourceBadgeShown());
    EXPECT_EQ(badges->GetDotsShown(), 2);
    EXPECT_FALSE(badges->IsWarningShown());
    generator->SetResourcesInHold(0);
    Step();
    EXPECT_EQ(badges->GetDotsShown(), 0);

    auto* pulse = badges->sourceBadge->FindComponent<Engine::Animator>();
    ASSERT_NE(pulse, nullptr);
    // Set to exactly the limit, which pins down that the limit itself already counts as near the
    // end.
    generator->sourceLifeTime = badges->warningLifeTime;
    Step(3);
    EXPECT_TRUE(badges->IsWarningShown());
    EXPECT_TRUE(pulse->IsInState("Warning"));
    // Picks a moment of the pulse at which the badge is clearly larger than its normal size.
    StepSeconds(0.45);
    EXPECT_GT(badges->sourceBadge->GetTransform().GetLocalScale().x, 1.05f) << "it pulses";

    Resource* plain = FindItem([](const Resource& item) { return !item.IsSource() && !item.isShadowed; });
    EXPECT_FALSE(plain->GetSceneObject().FindComponent<ResourceBadges>()->IsSourceBadgeShown());
}

TEST_F(BoardLooksContentTest, TheTrashCanOpensUnderAHeldItemAndSnapsShutWhenItEats)
{
    Resource* item = FindItem([](const Resource& candidate) { return !candidate.isShadowed && !candidate.IsSource(); });
    ASSERT_NE(item, nullptr);
    // This reference turns false once the item is destroyed, which a plain pointer could not show.
    const Engine::Ref<Resource> eaten(item);
    const glm::vec2 from = ScreenPointOf(item->GetSceneObject());
    Engine::Input::PointerDown(from.x, from.y);
    // Long enough for the press to become a pickup, which is what brings the can into view.
    StepSeconds(0.5);
    ASSERT_TRUE(manager->trashCan->IsActiveSelf()) << "the can shows while an item is picked up";
    auto* lid = manager->trashCan->FindComponent<Modules::Game::Merge::TrashCanLid>();
    auto* animator = manager->trashCan->FindComponent<Engine::Animator>();
    ASSERT_TRUE(lid && animator);
    EXPECT_FALSE(lid->IsOpen());
    const glm::vec2 can = ScreenPointOf(*manager->trashCan);
    // Travels in ten equal moves with a frame after each: step 5 is halfway, and step 10 lands on
    // the can itself.
    for (int step = 1; step <= 10; ++step) {
        const glm::vec2 at = from + (can - from) * (static_cast<float>(step) / 10.0f);
        Engine::Input::PointerMove(at.x, at.y);
        Step();
    }
    StepSeconds(0.3);
    EXPECT_TRUE(lid->IsOpen());
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_GT(manager->trashCan->GetTransform().GetLocalScale().x, 1.1f) << "the open can stands taller";

    Engine::Input::PointerUp(can.x, can.y);
    Step(2);
    EXPECT_TRUE(animator->IsInState("Eat"));
    // Gives the eating animation time to finish, after which the item must be gone and the can
    // hidden again.
    StepSeconds(1.0);
    EXPECT_FALSE(eaten) << "eaten";
    EXPECT_FALSE(manager->trashCan->IsActiveSelf());
    // The flag has to be cleared as well, or the can would still count as hovered over when it is
    // next shown.
    EXPECT_FALSE(animator->GetBool("HoveredOver"));
}

TEST_F(BoardLooksContentTest, ThePressedSupplyBumps)
{
    auto* supply = GetScene().FindFirst<Modules::Game::Merge::Supply>();
    ASSERT_NE(supply, nullptr);
    // The extra half second keeps the test clear of the exact moment of the recharge, so at least
    // one item is in storage before the press.
    StepSeconds(supply->rechargeRate + 0.5);
    ASSERT_GT(supply->GetStorageCount(), 0);
    auto* animator = supply->animator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Idle"));
    supply->button->Press();
    Step(2);
    EXPECT_TRUE(animator->IsInState("Bump"));
    // Outlasts the bump, so the animator must be back in Idle and the scale back at 1 to within a
    // thousandth.
    StepSeconds(0.6);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(supply->GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
}

} // namespace
} // namespace Testing::Merge
