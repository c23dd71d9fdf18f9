#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::UI::Widgets::TabView {

class TabViewContent;
class TabViewItem;

// Pages behind tab headers (the settings popup's "common" and "languages").
//   {"type": "TabView", "tabViewItems": ["@commonTab", "@languagesTab"],
//    "tabViewContents": ["@commonPage", "@languagesPage"]}
// A tab header's button calls ShowTab with its id:
//   "onClick": [{"target": "@tabs", "method": "ShowTab", "arg": "languages"}]
class TabView : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<TabView>& type);

    std::vector<Engine::Ref<TabViewItem>> tabViewItems;
    std::vector<Engine::Ref<TabViewContent>> tabViewContents;

    // Marks the headers with the tab id as selected and the others not; then, in list order, shows
    // the contents whose tabId equals the argument and hides every other one (an id no content has
    // hides them all).
    void ShowTab(const std::string& tabId);
};

} // namespace Modules::Framework::UI::Widgets::TabView
