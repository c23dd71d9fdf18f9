#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::UI::Widgets::TabView {

// A tab's header (its button calls TabView.ShowTab with the same id). The tab view marks the header
// of the shown tab as selected; a header with a background and a caption then looks selected:
//   {"type": "TabViewItem", "tabId": "common", "background": "@commonBack", "caption": "@commonText",
//    "spriteSelected": "shape:...", "spriteNormal": "shape:...",
//    "captionColorSelected": "#FFFFFF", "captionColorNormal": "#3B2A20"}
class TabViewItem : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<TabViewItem>& type);

    std::string tabId;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Label> caption;
    std::string spriteSelected; // empty: the background keeps its sprite
    std::string spriteNormal;
    Engine::Color captionColorSelected = Engine::Color::White();
    Engine::Color captionColorNormal = Engine::Color::Black();

    bool IsSelected() const { return isSelected; }
    void SetSelected(bool value);

private:
    bool isSelected = false;
};

} // namespace Modules::Framework::UI::Widgets::TabView
