/*
 * Checks how a decoration chooses which variant it shows, how its details get their depth, and how
 * the spawn, change and destroy animations run, finish and interrupt one another. Decorations are
 * built from recipes written out as prefabs, and no frame passes until a test steps. That lets a
 * test tell what happens inside a call from what waits for the next frame. Animation checks step
 * to chosen moments and read the detail's height and scale there.
 */
#include "support/RuntimeFixture.h"

#include "support/DecorationTestContent.h"

#include "engine/content/Prefab.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/components/DecorationDetail.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Modules::Game::DecorationSystem::Components::DecorationAsset;
using Modules::Game::DecorationSystem::Components::DecorationComponent;
using Modules::Game::DecorationSystem::Components::DecorationDetail;
using Testing::Decoration::DecorationRecipe;
using Testing::Decoration::VariantRecipe;

// Builds decorations on demand and offers short readers for what they show. Nothing is made up
// front, because the tests differ in their variants and details.
class DecorationAssetTest : public Testing::RuntimeFixture {
protected:
    // Runs no frame, so the caller gets the decoration before its first update and steps when it
    // needs that. The reference points to a component in the scene.
    DecorationAsset& Make(const DecorationRecipe& recipe)
    {
        // The counter gives each call its own path, with suffix 0, then 1, so a test that makes
        // several decorations does not overwrite the prefab of an earlier one.
        const std::string path = "decorations/" + recipe.objectName + std::to_string(made++) + ".prefab.json";
        WriteContent(path, Testing::Decoration::DecorationPrefab(recipe));
        Engine::SceneObject& object = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>(path));
        return *object.FindComponent<DecorationAsset>();
    }

    static std::vector<bool> ShownVariants(const DecorationAsset& asset)
    {
        std::vector<bool> shown;
        // A lost entry counts as not shown, which lets this run after a variant has been
        // destroyed.
        for (const auto& variant : asset.decorationVariants)
            shown.push_back(variant && variant->GetSceneObject().IsActiveSelf());
        return shown;
    }

    static std::vector<DecorationDetail*> Details(const DecorationAsset& asset, int variant)
    {
        // Passing true also finds details below inactive objects, which hidden variants need. The
        // index must name a variant that is still present.
        return asset.decorationVariants[static_cast<size_t>(variant)]->GetSceneObject().FindComponentsInChildren<DecorationDetail>(true);
    }

    static float LocalY(const Engine::Component& component) { return component.GetTransform().GetLocalPosition().y; }
    static glm::vec3 Scale(const Engine::Component& component) { return component.GetTransform().GetLocalScale(); }

    int made = 0;
};

TEST_F(DecorationAssetTest, TheVariantIdStaysWithinTheVariants)
{
    struct Case {
        int variantCount;
        int requested;
        int expected;
    };
    // Three variants allow ids 0 to 2, so 7 becomes 2 and -1 becomes 0. With no variants the last
    // index would be -1, yet the id must still come out as 0.
    for (const Case& c : { Case{ 3, 7, 2 }, Case{ 3, -1, 0 }, Case{ 3, 1, 1 }, Case{ 0, 5, 0 }, Case{ 0, -3, 0 } }) {
        DecorationRecipe recipe;
        recipe.variants.assign(static_cast<size_t>(c.variantCount), VariantRecipe{});
        DecorationAsset& asset = Make(recipe);
        asset.SetVariantId(c.requested);
        EXPECT_EQ(asset.GetVariantId(), c.expected) << c.variantCount << " variants, asked for " << c.requested;
    }
}

TEST_F(DecorationAssetTest, SettingTheIdChangesNothingShownUntilTheVariantIsUpdated)
{
    // An empty recipe stands for the default one, which has three variants with the first shown.
    DecorationAsset& asset = Make({});
    asset.SetVariantId(2);
    EXPECT_THAT(ShownVariants(asset), ::testing::ElementsAre(true, false, false));
    asset.UpdateVariant();
    EXPECT_THAT(ShownVariants(asset), ::testing::ElementsAre(false, false, true));
    EXPECT_EQ(asset.GetCurrentVariant(), asset.decorationVariants[2].Get());
}

TEST_F(DecorationAssetTest, ShowVariantShowsValidIdsAndWarnsAboutOthers)
{
    DecorationAsset& asset = Make({});
    asset.ShowVariant(1);
    EXPECT_THAT(ShownVariants(asset), ::testing::ElementsAre(false, true, false));

    // One past the end and one below the start. Unlike SetVariantId, which would turn 3 into 2,
    // ShowVariant refuses the id and keeps the current look.
    for (int invalid : { 3, -1 }) {
        asset.ShowVariant(invalid);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Invalid variantIdNew for Bench: " + std::to_string(invalid)));
        EXPECT_EQ(asset.GetVariantId(), 1);
        EXPECT_THAT(ShownVariants(asset), ::testing::ElementsAre(false, true, false));
    }
}

TEST_F(DecorationAssetTest, OnlyValidPresentVariantsMarkedSelectableCanBeChosen)
{
    DecorationRecipe recipe;
    recipe.variants = { VariantRecipe{}, VariantRecipe{ 1, false }, VariantRecipe{} };
    DecorationAsset& asset = Make(recipe);
    EXPECT_TRUE(asset.IsVariantSelectable(0));
    EXPECT_FALSE(asset.IsVariantSelectable(1));
    EXPECT_TRUE(asset.IsVariantValid(1));
    EXPECT_FALSE(asset.IsVariantSelectable(3));
    EXPECT_FALSE(asset.IsVariantSelectable(-1));
    EXPECT_FALSE(asset.IsVariantValid(3));

    // A variant that is not selectable can still be shown (a quest may restyle to it).
    asset.ShowVariant(1);
    EXPECT_EQ(asset.GetVariantId(), 1);
    EXPECT_THAT(ShownVariants(asset), ::testing::ElementsAre(false, true, false));

    // A lost entry is never selectable and is reported on every update; the others still update.
    GetScene().Destroy(asset.decorationVariants[0]->GetSceneObject());
    // The destroyed object is gone after this frame, and the list entry then reads as empty.
    Step();
    EXPECT_FALSE(asset.IsVariantSelectable(0));
    // Clears warnings from the frame above, so the count covers just the two updates that follow:
    // one inside ShowVariant and one called directly.
    log.Clear();
    asset.ShowVariant(2);
    asset.UpdateVariant();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "<color=orange>Bench: DecorationVariants at 0 is null, forgot to add DecorationVariant to list</color>"),
              2);
    EXPECT_THAT(ShownVariants(asset), ::testing::ElementsAre(false, false, true));
}

TEST_F(DecorationAssetTest, AClonedDecorationShowsItsChosenVariantFromTheNextFrame)
{
    DecorationAsset& asset = Make({});
    asset.SetVariantId(2);
    // No call to UpdateVariant is made here; the decoration's first frame applies the chosen id by
    // itself.
    Step();
    EXPECT_THAT(ShownVariants(asset), ::testing::ElementsAre(false, false, true));
}

TEST_F(DecorationAssetTest, DetailsSortByTheirHeightOnTheirFirstFrameAndWhenAnAnimationStarts)
{
    DecorationRecipe recipe;
    recipe.y = -1.0f;
    recipe.variants = { VariantRecipe{ 4 } }; // details at y = -1, 0, 1, 2
    DecorationAsset& asset = Make(recipe);
    const std::vector<DecorationDetail*> details = Details(asset, 0);
    EXPECT_FLOAT_EQ(details[3]->GetTransform().GetPosition().z, 0.0f); // not sorted before its first frame
    Step();
    // The expected depths fit z = 4 * y - 30 with the world height: y = -1 gives -34 and y = 2
    // gives -22.
    EXPECT_FLOAT_EQ(details[0]->GetTransform().GetPosition().z, -34.0f);
    EXPECT_FLOAT_EQ(details[3]->GetTransform().GetPosition().z, -22.0f);
    EXPECT_FLOAT_EQ(details[3]->GetPosition().y, 2.0f);

    // Not every frame: a detail moved up keeps its depth until it animates.
    details[0]->GetTransform().SetLocalPosition({ 0.0f, 1.5f, details[0]->GetTransform().GetLocalPosition().z });
    Step();
    EXPECT_FLOAT_EQ(details[0]->GetTransform().GetPosition().z, -34.0f);
    asset.PlayChangeAnimation(nullptr);
    // The local height 1.5 under a root at -1 is a world height of 0.5, and 4 * 0.5 - 30 is -28.
    // The sort happens inside the call, before another frame.
    EXPECT_FLOAT_EQ(details[0]->GetTransform().GetPosition().z, -28.0f);

    // The debug switch logs each computation.
    details[1]->showDebug = true;
    details[1]->SortDepthPosition();
    // The earlier sorts ran with the switch off and logged nothing, so the single entry belongs to
    // the call above.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Deta: "), 1);
}

TEST_F(DecorationAssetTest, MovingADecorationSortsItsDetailsForTheNewHeight)
{
    DecorationAsset& asset = Make({});
    Step();
    asset.SetPosition({ 3.0f, 2.0f });
    EXPECT_EQ(asset.GetPosition(), glm::vec2(3.0f, 2.0f));
    // The decoration itself stays at depth 0; the depth is carried by its details, here 4 * 2 - 30
    // = -22 for a detail at the root's height.
    EXPECT_FLOAT_EQ(asset.GetTransform().GetPosition().z, 0.0f);
    for (int variant = 0; variant < 3; ++variant) // hidden variants too: they may be shown next
        EXPECT_FLOAT_EQ(Details(asset, variant)[0]->GetTransform().GetPosition().z, -22.0f);
}

TEST_F(DecorationAssetTest, FiveDetailsStartOneDelayIncrementApartAndCompleteOnce)
{
    DecorationRecipe recipe;
    recipe.variants = { VariantRecipe{ 5 } };
    DecorationAsset& asset = Make(recipe);
    Step();
    int completions = 0;
    asset.PlayChangeAnimation([&] { ++completions; });

    const std::vector<DecorationDetail*> details = Details(asset, 0);
    std::vector<double> delays;
    for (const DecorationDetail* detail : details)
        delays.push_back(detail->FindAnimation()->GetDelay());
    // The tolerance is far below the 0.001 step between neighbours, so a missing or doubled step
    // would still show.
    EXPECT_THAT(delays, ::testing::Pointwise(::testing::DoubleNear(1e-6), { 0.0, 0.001, 0.002, 0.003, 0.004 }));

    StepSeconds(0.25);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2);
    // Five details animate but the caller hears one completion, and not before the last of them is
    // done.
    EXPECT_EQ(completions, 1);
    for (const DecorationDetail* detail : details) {
        EXPECT_EQ(detail->FindAnimation(), nullptr);
        EXPECT_EQ(Scale(*detail), glm::vec3(1.0f));
    }
}

TEST_F(DecorationAssetTest, AVariantWithoutDetailsPlaysOnItsOwnDetailOrCompletesAtOnce)
{
    // A detail on the variant's own object is found even while that object is inactive.
    DecorationRecipe recipe;
    recipe.variants = { VariantRecipe{ 0 }, VariantRecipe{ 0 } };
    DecorationAsset& asset = Make(recipe);
    Engine::SceneObject& hidden = asset.decorationVariants[1]->GetSceneObject();
    // Added to the variant's own object and not to a child, since the recipe gave this variant no
    // details.
    DecorationDetail& own = hidden.AddComponent<DecorationDetail>();
    asset.SetVariantId(1); // shown from the next frame; the animation starts now
    int completions = 0;
    asset.PlaySpawnAnimation([&] { ++completions; });
    ASSERT_NE(own.FindAnimation(), nullptr);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.7);
    EXPECT_EQ(completions, 1);

    // Nothing to animate: the completion comes at once, for every animation.
    asset.SetVariantId(0);
    asset.PlayDestroyAnimation([&] { ++completions; });
    // The callback has already run when the call returns; no frame is stepped in between.
    EXPECT_EQ(completions, 2);

    DecorationRecipe empty;
    // The recipe's default list holds three variants, so it has to be emptied to get a decoration
    // with none.
    empty.variants.clear();
    DecorationAsset& bare = Make(empty);
    bare.PlaySpawnAnimation([&] { ++completions; });
    bare.PlayDestroyAnimation([&] { ++completions; });
    bare.PlayChangeAnimation([&] { ++completions; });
    bare.PlayChangeAnimation(nullptr);
    // The count was 2 and the three callbacks add one each. The call with a null callback adds
    // nothing and just has to be accepted.
    EXPECT_EQ(completions, 5);
}

TEST_F(DecorationAssetTest, SpawnDropsFromTwoUnitsAboveThenPunches)
{
    DecorationRecipe recipe;
    recipe.variants = { VariantRecipe{ 1 } };
    DecorationAsset& asset = Make(recipe);
    DecorationDetail& detail = *Details(asset, 0)[0];
    bool isComplete = false;
    asset.PlaySpawnAnimation([&] { isComplete = true; });
    // The detail is lifted within the call itself, so it is not seen at rest before the drop
    // begins.
    EXPECT_FLOAT_EQ(LocalY(detail), 2.0f);
    StepSeconds(0.15);
    EXPECT_GT(LocalY(detail), 0.0f);
    EXPECT_LT(LocalY(detail), 2.0f);
    // The scale is still untouched during the fall, which shows that the punch waits for the
    // landing.
    EXPECT_EQ(Scale(detail), glm::vec3(1.0f));
    StepSeconds(0.25); // landed, punching
    EXPECT_FLOAT_EQ(LocalY(detail), 0.0f);
    EXPECT_GT(Scale(detail).x, 1.0f);
    // The punch scales x and y alike and leaves z alone.
    EXPECT_FLOAT_EQ(Scale(detail).x, Scale(detail).y);
    EXPECT_FLOAT_EQ(Scale(detail).z, 1.0f);
    EXPECT_FALSE(isComplete);
    StepSeconds(0.25);
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(Scale(detail), glm::vec3(1.0f));
}

TEST_F(DecorationAssetTest, DestroyPunchesThenRisesTwelveUnitsAndStaysThere)
{
    DecorationRecipe recipe;
    recipe.variants = { VariantRecipe{ 1 } };
    DecorationAsset& asset = Make(recipe);
    DecorationDetail& detail = *Details(asset, 0)[0];
    bool isComplete = false;
    asset.PlayDestroyAnimation([&] { isComplete = true; });
    StepSeconds(0.1);
    EXPECT_GT(Scale(detail).x, 1.0f);
    // At 0.1 seconds the punch is under way and the rise has not begun, the reverse of the spawn's
    // order.
    EXPECT_FLOAT_EQ(LocalY(detail), 0.0f);
    StepSeconds(0.45);
    EXPECT_GT(LocalY(detail), 0.0f);
    EXPECT_FALSE(isComplete);
    StepSeconds(0.3);
    EXPECT_TRUE(isComplete);
    // The detail is left at the top and not returned to its resting height, while its scale does
    // go back to one.
    EXPECT_FLOAT_EQ(LocalY(detail), 12.0f);
    EXPECT_EQ(Scale(detail), glm::vec3(1.0f));
}

TEST_F(DecorationAssetTest, AChangeDuringASpawnFirstSnapsTheDetailToItsRestingPlace)
{
    DecorationRecipe recipe;
    recipe.variants = { VariantRecipe{ 1 } };
    DecorationAsset& asset = Make(recipe);
    DecorationDetail& detail = *Details(asset, 0)[0];
    int spawnCompletions = 0;
    int changeCompletions = 0;
    asset.PlaySpawnAnimation([&] { ++spawnCompletions; });
    StepSeconds(0.1);
    // The detail must still be clearly above its resting place, or the snap checked below could
    // not be seen.
    ASSERT_GT(LocalY(detail), 0.5f);

    asset.PlayChangeAnimation([&] { ++changeCompletions; });
    // Read without a frame in between, so the snap happens inside PlayChangeAnimation, before the
    // new punch moves the scale.
    EXPECT_FLOAT_EQ(LocalY(detail), 0.0f);
    EXPECT_EQ(Scale(detail), glm::vec3(1.0f));
    EXPECT_EQ(spawnCompletions, 1); // jumped to its end, so the spawn's caller hears it finished
    StepSeconds(0.1);
    EXPECT_GT(Scale(detail).x, 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(changeCompletions, 1);
    // Still one: the jump to the end has already reported the spawn, and it must not be reported
    // again later.
    EXPECT_EQ(spawnCompletions, 1);
    EXPECT_FLOAT_EQ(LocalY(detail), 0.0f);
    EXPECT_EQ(Scale(detail), glm::vec3(1.0f));
}

TEST_F(DecorationAssetTest, ASpawnDuringADestroyStopsItWhereItIs)
{
    DecorationRecipe recipe;
    recipe.variants = { VariantRecipe{ 1 } };
    DecorationAsset& asset = Make(recipe);
    DecorationDetail& detail = *Details(asset, 0)[0];
    int destroyCompletions = 0;
    asset.PlayDestroyAnimation([&] { ++destroyCompletions; });
    StepSeconds(0.5); // rising
    const float height = LocalY(detail);
    ASSERT_GT(height, 0.0f);
    asset.PlaySpawnAnimation(nullptr);
    // The drop is measured from where the detail was stopped. Caught at height 5, it would start
    // from 7 and land on 5.
    EXPECT_FLOAT_EQ(LocalY(detail), height + 2.0f);
    StepSeconds(1.0);
    // A stopped destroy does not report completion, unlike the spawn that a change jumps to its
    // end. Code waiting on the destroy callback would hear nothing in this case.
    EXPECT_EQ(destroyCompletions, 0);
    EXPECT_FLOAT_EQ(LocalY(detail), height);
}

} // namespace
