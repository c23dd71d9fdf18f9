#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::UI::Widgets::TabView {

// The page of one tab. Show and Hide switch its own scene object on and off; a page that must do
// more (refresh a list when shown) overrides them.
class TabViewContent : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<TabViewContent>& type);

    std::string tabId;

    virtual void Show();
    virtual void Hide();
};

} // namespace Modules::Framework::UI::Widgets::TabView
