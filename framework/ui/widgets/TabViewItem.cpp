/*
 * Registers the header's tabId by name, the one piece of data it carries.
 */
#include "framework/ui/widgets/TabViewItem.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::UI::Widgets::TabView {

void TabViewItem::Reflect(Engine::TypeBuilder<TabViewItem>& type) { type.Field("tabId", &TabViewItem::tabId); }

} // namespace Modules::Framework::UI::Widgets::TabView
