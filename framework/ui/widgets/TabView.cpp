/*
 * Switches tabs by comparing one id with every header and page; the current tab is not stored
 * here, so showing the same id again repeats all the calls.
 */
#include "framework/ui/widgets/TabView.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/widgets/TabViewContent.h"
#include "framework/ui/widgets/TabViewItem.h"

namespace Modules::Framework::UI::Widgets::TabView {

void TabView::Reflect(Engine::TypeBuilder<TabView>& type)
{
    type.Field("tabViewItems", &TabView::tabViewItems)
        .Field("tabViewContents", &TabView::tabViewContents)
        .Method("ShowTab", &TabView::ShowTab);
}

void TabView::ShowTab(const std::string& tabId)
{
    for (const Engine::Ref<TabViewItem>& reference : tabViewItems)
        if (TabViewItem* item = reference.Get())
            item->SetSelected(item->tabId == tabId);
    // A copy: a page's Show may change the list.
    const std::vector<Engine::Ref<TabViewContent>> contents = tabViewContents;
    // With pages "common" and "languages", the id "languages" hides the first, then shows the
    // second. Each reference is resolved at its turn, so a page destroyed by an earlier one is
    // skipped.
    for (const Engine::Ref<TabViewContent>& reference : contents) {
        TabViewContent* content = reference.Get();
        if (!content)
            continue;
        if (content->tabId == tabId)
            content->Show();
        else
            content->Hide();
    }
}

} // namespace Modules::Framework::UI::Widgets::TabView
