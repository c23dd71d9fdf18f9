#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::UI::Widgets::TabView {

// Marks a tab's header (its button calls TabView.ShowTab with the same id); no behaviour of its own.
class TabViewItem : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<TabViewItem>& type);

    std::string tabId;
};

} // namespace Modules::Framework::UI::Widgets::TabView
