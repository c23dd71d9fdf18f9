/*
 * Keeps a slot's selected flag and its highlight in step, and passes a tap on as an event carrying
 * the slot's variant.
 */
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionSlot.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Image.h"

namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption {

void DecoChooseOptionSlot::SetIsSelected(bool isSelected)
{
    mIsSelected = isSelected;
    UpdateImageSelected();
}

void DecoChooseOptionSlot::Select() { onClick.Invoke(variantId); }

void DecoChooseOptionSlot::UpdateImageSelected()
{
    if (Engine::Image* image = imageSelected.Get())
        image->GetSceneObject().SetActive(mIsSelected);
}

void DecoChooseOptionSlot::Reflect(Engine::TypeBuilder<DecoChooseOptionSlot>& type)
{
    // variantId and the selected flag are not registered here, so they keep their defaults, 0 and
    // false, until code sets them.
    type.Field("imageSelected", &DecoChooseOptionSlot::imageSelected)
        .Field("imageThumbnail", &DecoChooseOptionSlot::imageThumbnail)
        .Field("onClick", &DecoChooseOptionSlot::onClick)
        .Method("Select", &DecoChooseOptionSlot::Select);
}

} // namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption
