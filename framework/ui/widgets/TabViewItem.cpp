/*
 * Switches a tab header between its selected and normal look. Reflect exposes the references,
 * sprites and colours under the names content uses, while the selected state stays out of it and
 * changes through SetSelected alone.
 */
#include "framework/ui/widgets/TabViewItem.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Modules::Framework::UI::Widgets::TabView {

void TabViewItem::Reflect(Engine::TypeBuilder<TabViewItem>& type)
{
    type.Field("tabId", &TabViewItem::tabId)
        .Field("background", &TabViewItem::background)
        .Field("caption", &TabViewItem::caption)
        .Field("spriteSelected", &TabViewItem::spriteSelected)
        .Field("spriteNormal", &TabViewItem::spriteNormal)
        .Field("captionColorSelected", &TabViewItem::captionColorSelected)
        .Field("captionColorNormal", &TabViewItem::captionColorNormal);
}

void TabViewItem::SetSelected(bool value)
{
    isSelected = value;
    if (Engine::Image* image = background.Get()) {
        const std::string& sprite = value ? spriteSelected : spriteNormal;
        // An empty sprite name leaves the current picture alone, and a name already shown is not
        // set again.
        if (!sprite.empty() && image->GetSpriteName() != sprite)
            image->SetSprite(sprite);
    }
    if (Engine::Label* label = caption.Get())
        label->SetColor(value ? captionColorSelected : captionColorNormal);
}

} // namespace Modules::Framework::UI::Widgets::TabView
