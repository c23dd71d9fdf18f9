/*
 * Lets the player try out a decoration's variants on the map and then keep or undo the choice.
 * Init must run before OnStart, as it stores the decoration from which SetupSlots builds one slot
 * per selectable variant. A slot click goes to Select, which shows the variant at once but records
 * nothing. Submit writes the variant then shown to the journal, while Cancel brings back the one
 * shown at opening.
 */
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopup.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/BaseButton.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopupArgs.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionSlot.h"

namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption {

using Components::DecorationAsset;
using Components::DecorationComponent;

void DecoChooseOptionPopup::Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args)
{
    PopupBehaviour::Init(args);
    // Arguments that are null or of another type leave the decoration unset, and SetupSlots then
    // builds no slots.
    const auto* chooseArgs = dynamic_cast<const DecoChooseOptionPopupArgs*>(args.get());
    if (!chooseArgs)
        return;
    decorationAsset = chooseArgs->decorationAsset;
    // Taken before any preview can change the variant, since this is the id Cancel returns to.
    if (const DecorationAsset* asset = decorationAsset.Get())
        backupVariantId = asset->GetVariantId();
    if (chooseArgs->hideCancelButton)
        if (auto* cancel = buttonCancel.Get())
            cancel->GetSceneObject().SetActive(false);
    // The caller's callbacks live on the popup's own channels, so they go with the popup.
    if (chooseArgs->onSubmit)
        callerSubscriptions.push_back(onSubmit.Subscribe(chooseArgs->onSubmit));
    if (chooseArgs->onCancel)
        callerSubscriptions.push_back(onCancel.Subscribe(chooseArgs->onCancel));
    // The lambda keeps its own copy of the callback, so it does not depend on the args object
    // staying alive.
    if (chooseArgs->onSelect)
        callerSubscriptions.push_back(
            onSelect.Subscribe([callback = chooseArgs->onSelect](const int& variantId) { callback(variantId); }));
}

void DecoChooseOptionPopup::OnStart()
{
    PopupBehaviour::OnStart();
    decorationManager = GetScene().FindFirst<Manager::DecorationManager>();
    SetupSlots();
}

// Slots carry the index into decorationVariants, not their place in the row. If variant 1 of three
// is not selectable, the slots are DecoSlot0 and DecoSlot2 with the ids 0 and 2.
void DecoChooseOptionPopup::SetupSlots()
{
    DecorationAsset* asset = decorationAsset.Get();
    Engine::SceneObject* parent = container.Get();
    if (!asset || !prefabSlot)
        return;
    Engine::Ref<DecoChooseOptionPopup> self(this);
    for (size_t i = 0; i < asset->decorationVariants.size(); ++i) {
        const DecorationComponent* variant = asset->decorationVariants[i].Get();
        if (!variant || !variant->isSelectable)
            continue;
        Engine::SceneObject& clone = GetScene().Instantiate(*prefabSlot, parent ? parent : &GetSceneObject());
        clone.GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
        clone.SetName("DecoSlot" + std::to_string(i));
        DecoChooseOptionSlot* slot = clone.FindComponent<DecoChooseOptionSlot>();
        // A template without a slot component could neither show nor report a variant, so its
        // clone is removed again.
        if (!slot) {
            GetScene().Destroy(clone);
            continue;
        }
        const int variantId = static_cast<int>(i);
        slot->variantId = variantId;
        // Marks the variant already on the map, so the popup opens with the present look
        // highlighted.
        slot->SetIsSelected(variantId == asset->GetVariantId());
        if (Engine::Image* thumbnail = slot->imageThumbnail.Get())
            thumbnail->SetSprite(variant->thumbnail);
        // The slot is a child of the popup, yet a stale popup is never reached through it.
        slotSubscriptions.push_back(slot->onClick.Subscribe([self](const int& picked) {
            if (DecoChooseOptionPopup* popup = self.Get())
                popup->Select(picked);
        }));
        slots.emplace_back(slot);
    }
}

void DecoChooseOptionPopup::Select(int variantId)
{
    DecorationAsset* asset = decorationAsset.Get();
    if (!asset)
        return;
    selectedVariantId = variantId;
    // The variant has to be switched first, because the change animation plays on whichever one is
    // current.
    asset->ShowVariant(variantId);
    asset->PlayChangeAnimation(nullptr);
    UpdateSlots();
    // Comes last, so listeners find the map and the slot highlights already up to date. If the
    // decoration is gone, they are not called.
    onSelect.Invoke(variantId);
}

void DecoChooseOptionPopup::UpdateSlots()
{
    // One pass both clears the former pick and marks the new one; slots that no longer exist are
    // skipped.
    for (const auto& entry : slots)
        if (DecoChooseOptionSlot* slot = entry.Get())
            slot->SetIsSelected(slot->variantId == selectedVariantId);
}

void DecoChooseOptionPopup::Submit()
{
    DecorationAsset* asset = decorationAsset.Get();
    // Journals the decoration's own current variant and position, before onSubmit, so the
    // callbacks already find the item there. Submitting without a pick still adds a Change item,
    // and onSubmit fires even if the decoration or manager is missing.
    if (Manager::DecorationManager* manager = decorationManager.Get(); asset && manager)
        manager->TrackChangeAsset(*asset);
    onSubmit.Invoke();
}

void DecoChooseOptionPopup::Cancel()
{
    // Only the map needs undoing, since previews never reach the journal. onCancel fires even when
    // the decoration no longer exists.
    if (DecorationAsset* asset = decorationAsset.Get()) {
        asset->ShowVariant(backupVariantId);
        asset->PlayChangeAnimation(nullptr);
    }
    onCancel.Invoke();
}

// Going back counts as cancelling, so a previewed variant does not stay on the map.
bool DecoChooseOptionPopup::Back()
{
    Cancel();
    return true;
}

void DecoChooseOptionPopup::Reflect(Engine::TypeBuilder<DecoChooseOptionPopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("container", &DecoChooseOptionPopup::container)
        .Field("buttonCancel", &DecoChooseOptionPopup::buttonCancel)
        .Field("buttonSubmit", &DecoChooseOptionPopup::buttonSubmit)
        .Field("prefabSlot", &DecoChooseOptionPopup::prefabSlot)
        .Field("onSubmit", &DecoChooseOptionPopup::onSubmit)
        .Field("onCancel", &DecoChooseOptionPopup::onCancel)
        .Field("onSelect", &DecoChooseOptionPopup::onSelect)
        .Method("Select", &DecoChooseOptionPopup::Select)
        .Method("Submit", &DecoChooseOptionPopup::Submit)
        .Method("Cancel", &DecoChooseOptionPopup::Cancel);
}

} // namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption
