/*
 * Runs the choose-option popup against a real decoration, decoration manager and popup manager,
 * all instantiated from small prefabs written by the fixture. A test opens the popup through Show,
 * picks through the slots, then submits or cancels. The outcome is read in three places: the look
 * the bench shows, the entries in the manager's journal, and the counters filled by the callbacks.
 * Slot positions and variant ids differ on purpose, since the middle look gets no slot.
 */
#include "support/RuntimeFixture.h"

#include "support/DecorationTestContent.h"

#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ui/popups/PopupArgs.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/widgets/BaseButton.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/components/DecorationDetail.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopup.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopupArgs.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionSlot.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Framework::UI::Popups::PopupManager;
using Modules::Game::DecorationSystem::Components::DecorationAsset;
using Modules::Game::DecorationSystem::Components::DecorationDetail;
using Modules::Game::DecorationSystem::DataObjects::DecorationOperationType;
using Modules::Game::DecorationSystem::Manager::DecorationManager;
using Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption::DecoChooseOptionPopup;
using Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption::DecoChooseOptionPopupArgs;
using Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption::DecoChooseOptionSlot;
using Testing::Decoration::DecorationRecipe;
using Testing::Decoration::VariantRecipe;

// The courtyard bench with three looks (the middle one not for choosing), the decoration manager and
// a popup manager that knows the choose-option popup.
class DecoChooseOptionPopupTest : public Testing::RuntimeFixture {
protected:
    DecoChooseOptionPopupTest()
    {
        // With the middle look not selectable, the slots stand for variants 0 and 2. Slot index 1
        // therefore means variant 2, and code that mixed up the two numbers would fail the tests
        // below.
        DecorationRecipe recipe;
        recipe.variants = { VariantRecipe{ 2, true, "emoji:🪑" }, VariantRecipe{ 2, false, "emoji:🛋️" },
                            VariantRecipe{ 2, true, "emoji:💺" } };
        WriteContent("decorations/Bench.prefab.json", Testing::Decoration::DecorationPrefab(recipe));
        // A value starting with @ names an id declared elsewhere in the same prefab, here the two
        // Image components of the children. Renaming an id means changing both places.
        WriteContent("ui/slot.prefab.json", R"({"root": {"name": "Slot",
            "components": [{"type": "DecoChooseOptionSlot", "imageSelected": "@frame", "imageThumbnail": "@thumbnail"}],
            "children": [{"name": "Thumbnail", "components": [{"type": "Image", "id": "thumbnail"}]},
                         {"name": "Frame", "components": [{"type": "Image", "id": "frame"}]}]}})");
        // The popupId is the key that the tests pass to Show, Hide, Find and IsVisible. The
        // prefabSlot path must match the slot prefab written above.
        WriteContent("ui/choose.prefab.json", R"({"root": {"name": "Choose",
            "components": [{"type": "DecoChooseOptionPopup", "id": "popup", "popupId": "deco_choose_option",
                            "container": "@slots", "buttonCancel": "@cancel", "prefabSlot": "ui/slot.prefab.json"}],
            "children": [{"name": "Slots", "id": "slots"},
                         {"name": "Cancel", "components": [{"type": "BaseButton", "id": "cancel"}]}]}})");
        WriteContent("ui/popups.prefab.json", R"({"root": {"name": "UI",
            "components": [{"type": "PopupManager", "popupPrefabs": ["ui/choose.prefab.json"]}]}})");
        WriteContent("decorations/manager.prefab.json",
                     R"({"root": {"name": "Decorations", "components": [{"type": "DecorationManager"}]}})");
        manager = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("decorations/manager.prefab.json")).FindComponent<DecorationManager>();
        popups = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("ui/popups.prefab.json")).FindComponent<PopupManager>();
        bench = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("decorations/Bench.prefab.json")).FindComponent<DecorationAsset>();
        // A fresh decoration settles which variant it shows on its next frame, so one frame passes
        // before a test starts to change looks.
        Step();
    }

    // Shows the popup as the choose-option step does, noting what the callbacks hear.
    DecoChooseOptionPopup& Show(bool hideCancelButton = false)
    {
        auto args = std::make_shared<DecoChooseOptionPopupArgs>();
        args->decorationAsset = bench;
        // The callbacks write to the fixture's own counters, so a test can read them after the
        // popup has acted. Picks are kept as a list because their order and repeats matter.
        args->onSubmit = [this] { ++submits; };
        args->onCancel = [this] { ++cancels; };
        args->onSelect = [this](int variantId) { selected.push_back(variantId); };
        args->hideCancelButton = hideCancelButton;
        popups->Show("deco_choose_option", args);
        Step(); // the first frame builds the slots
        return *dynamic_cast<DecoChooseOptionPopup*>(popups->Find("deco_choose_option"));
    }

    // Reads the variant ids in slot order, so a comparison with ElementsAre checks both the choice
    // of variants and their sequence.
    static std::vector<int> SlotVariants(const DecoChooseOptionPopup& popup)
    {
        std::vector<int> variants;
        for (const auto& slot : popup.slots)
            variants.push_back(slot->variantId);
        return variants;
    }
    // Besides collecting the flags, this checks that a slot's selected state agrees with whether
    // its frame image is active. EXPECT is used because ASSERT cannot be used in a function that
    // returns a value.
    static std::vector<bool> Highlights(const DecoChooseOptionPopup& popup)
    {
        std::vector<bool> highlights;
        for (const auto& slot : popup.slots) {
            EXPECT_EQ(slot->IsSelected(), slot->imageSelected->GetSceneObject().IsActiveSelf());
            highlights.push_back(slot->IsSelected());
        }
        return highlights;
    }
    // Looks up the detail from the current variant at the time of the call. After a pick the
    // current variant is another one, so the result must not be kept across picks.
    const DecorationDetail& ShownDetail() const
    {
        return *bench->GetCurrentVariant()->GetSceneObject().FindComponentInChildren<DecorationDetail>();
    }

    DecorationManager* manager = nullptr;
    PopupManager* popups = nullptr;
    DecorationAsset* bench = nullptr;
    int submits = 0;
    int cancels = 0;
    std::vector<int> selected;
};

TEST_F(DecoChooseOptionPopupTest, ASlotForEachSelectableVariantInOrderWithTheShownOneHighlighted)
{
    // Variant 2 is shown before opening because the popup takes its backup id and first highlight
    // from the look it finds then.
    bench->ShowVariant(2);
    DecoChooseOptionPopup& popup = Show();
    EXPECT_THAT(SlotVariants(popup), ::testing::ElementsAre(0, 2));
    EXPECT_THAT(Highlights(popup), ::testing::ElementsAre(false, true));
    EXPECT_EQ(popup.backupVariantId, 2);
    // The arguments carry no manager, so the popup has to find it by itself.
    EXPECT_EQ(popup.decorationManager.Get(), manager);
    std::vector<std::string> thumbnails;
    for (const auto& slot : popup.slots) {
        EXPECT_EQ(slot->GetSceneObject().GetParent(), popup.container.Get());
        EXPECT_EQ(slot->GetTransform().GetLocalScale(), glm::vec3(1.0f));
        thumbnails.push_back(slot->imageThumbnail->GetSpriteName());
    }
    EXPECT_THAT(thumbnails, ::testing::ElementsAre("emoji:🪑", "emoji:💺"));

    // A decoration showing a look that is not for choosing opens with nothing highlighted.
    popups->Hide("deco_choose_option");
    // Gives the hidden popup time to finish closing before it is opened again with another look
    // shown.
    StepSeconds(1.0);
    bench->ShowVariant(1);
    EXPECT_THAT(Highlights(Show()), ::testing::ElementsAre(false, false));
}

TEST_F(DecoChooseOptionPopupTest, PickingShowsTheLookOnTheMapAtOnceWithTheChangeAnimation)
{
    DecoChooseOptionPopup& popup = Show();
    popup.slots[1]->Select();
    EXPECT_EQ(bench->GetVariantId(), 2);
    EXPECT_TRUE(bench->GetCurrentVariant()->GetSceneObject().IsActiveSelf());
    // No frame has run since the pick, so the look and its animation must both come from within
    // Select.
    EXPECT_NE(ShownDetail().FindAnimation(), nullptr);
    EXPECT_EQ(popup.selectedVariantId, 2);
    EXPECT_THAT(Highlights(popup), ::testing::ElementsAre(false, true));
    EXPECT_THAT(selected, ::testing::ElementsAre(2));
    EXPECT_EQ(manager->journal.Count(), 0u); // only a confirmation is recorded

    // The same slot again plays the animation again and keeps one highlight.
    StepSeconds(0.5);
    // The first animation has to be gone here. Otherwise the check after the second pick could be
    // satisfied by the old animation and prove nothing.
    ASSERT_EQ(ShownDetail().FindAnimation(), nullptr);
    popup.slots[1]->Select();
    EXPECT_NE(ShownDetail().FindAnimation(), nullptr);
    EXPECT_THAT(Highlights(popup), ::testing::ElementsAre(false, true));
    // Picking the same slot twice is reported twice; repeats are not filtered out.
    EXPECT_THAT(selected, ::testing::ElementsAre(2, 2));
}

TEST_F(DecoChooseOptionPopupTest, SubmitRecordsTheLookShownAndTellsTheCallerWithoutClosing)
{
    // A position away from the origin shows that the journal entry takes it from the decoration
    // and not from a default.
    bench->SetPosition({ 1.5f, -2.0f });
    DecoChooseOptionPopup& popup = Show();
    popup.Submit(); // without a pick: the look shown is recorded all the same
    ASSERT_EQ(manager->journal.Count(), 1u);
    EXPECT_EQ(manager->journal.items[0].operationType, DecorationOperationType::Change);
    EXPECT_EQ(manager->journal.items[0].decorationId, "bench");
    EXPECT_EQ(manager->journal.items[0].variantId, 0);
    EXPECT_EQ(manager->journal.items[0].position.x, 1.5f);

    popup.slots[1]->Select();
    popup.Submit();
    // The second submit appends an entry and leaves the first in place, so a confirmed popup can
    // still be used for another choice.
    ASSERT_EQ(manager->journal.Count(), 2u);
    EXPECT_EQ(manager->journal.items[1].variantId, 2);
    EXPECT_EQ(submits, 2);
    EXPECT_EQ(cancels, 0);
    Step();
    EXPECT_TRUE(popups->IsVisible("deco_choose_option")); // the caller hides it
}

TEST_F(DecoChooseOptionPopupTest, CancelPutsBackTheLookOfTheOpeningAndRecordsNothing)
{
    // Opening on variant 2 tells putting back the opening look apart from falling back to variant
    // 0, which slot 0 picks next.
    bench->ShowVariant(2);
    DecoChooseOptionPopup& popup = Show();
    popup.slots[0]->Select();
    // The pick's own animation must run out first, so that the one found after Cancel is known to
    // come from putting the look back.
    StepSeconds(0.5);
    popup.Cancel();
    EXPECT_EQ(bench->GetVariantId(), 2);
    EXPECT_TRUE(bench->GetCurrentVariant()->GetSceneObject().IsActiveSelf());
    EXPECT_NE(ShownDetail().FindAnimation(), nullptr);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(manager->journal.Count(), 0u);
}

TEST_F(DecoChooseOptionPopupTest, TheCancelControlCanBeHidden)
{
    EXPECT_TRUE(Show(false).buttonCancel->GetSceneObject().IsActiveSelf());
    popups->Hide("deco_choose_option");
    StepSeconds(1.0);
    // The second opening asks for the opposite setting, so the flag has to be applied again when
    // the popup is reopened.
    EXPECT_FALSE(Show(true).buttonCancel->GetSceneObject().IsActiveSelf());
}

TEST_F(DecoChooseOptionPopupTest, WithArgumentsOfAnotherKindThePopupOnlyRaisesItsChannels)
{
    // The base argument type carries no decoration, so the popup opens without anything to choose
    // for or to record.
    popups->Show("deco_choose_option", std::make_shared<Framework::UI::Popups::PopupArgs>());
    Step();
    auto& popup = *dynamic_cast<DecoChooseOptionPopup*>(popups->Find("deco_choose_option"));
    int heard = 0;
    const Engine::Subscription submitListener = popup.onSubmit.Subscribe([&] { ++heard; });
    const Engine::Subscription cancelListener = popup.onCancel.Subscribe([&] { ++heard; });
    EXPECT_TRUE(popup.slots.empty());
    popup.Select(2);
    popup.Submit();
    popup.Cancel();
    // Both listeners add to one counter, giving one from Submit and one from Cancel. The pick of
    // variant 2 before them leaves the bench at variant 0.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(bench->GetVariantId(), 0);
    EXPECT_EQ(manager->journal.Count(), 0u);
}

TEST_F(DecoChooseOptionPopupTest, ADecorationWithoutSelectableLooksGivesNoSlotsAndCanStillBeConfirmed)
{
    // The flags are changed on the bench before opening, since the slots are built on the popup's
    // first frame.
    for (const auto& variant : bench->decorationVariants)
        variant->isSelectable = false;
    DecoChooseOptionPopup& popup = Show(true);
    EXPECT_TRUE(popup.slots.empty());
    popup.Submit();
    // Confirming does not depend on a slot: the look already shown is recorded and the caller is
    // told.
    EXPECT_EQ(manager->journal.Count(), 1u);
    EXPECT_EQ(submits, 1);
}

} // namespace
