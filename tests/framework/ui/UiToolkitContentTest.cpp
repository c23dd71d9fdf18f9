/*
 * Checks that widgets authored as JSON end up connected once the prefab is instantiated. The test
 * writes a settings page, loads it under the canvas and runs a frame, then taps the tab buttons
 * and inspects the components. The taps cover the whole chain from an authored button listener
 * through the tab view to the page being switched on or off.
 */
#include "support/UiFixture.h"

#include "engine/content/Prefab.h"
#include "engine/ui/Button.h"
#include "framework/ui/common/HyperLinkOpener.h"
#include "framework/ui/widgets/StateButton.h"
#include "framework/ui/widgets/TabView.h"
#include "framework/ui/widgets/TabViewContent.h"
#include "framework/ui/widgets/TabViewItem.h"

#include <gmock/gmock.h>

namespace {

namespace Widgets = Modules::Framework::UI::Widgets;

class UiToolkitContentTest : public Testing::UiFixture {};

// A settings page as content builds it: a tab header whose button shows its page through an authored
// listener, and a state button that inherits its button field from the base wrapper.
TEST_F(UiToolkitContentTest, AuthoredWidgetsAreWiredUp)
{
    // A value such as "@commonTab" refers to the component with that id. The tab view names items
    // and pages that are declared further down, so references can only be resolved once the whole
    // tree has been read. Each button listener calls ShowTab on the tab view with its own tab id.
    WriteContent("prefabs/settings.prefab.json", R"({"root": {"name": "Settings", "components": [
        {"type": "RectTransform", "sizeDelta": [800, 600]},
        {"type": "TabView", "id": "tabs", "tabViewItems": ["@commonTab", "@languagesTab"],
         "tabViewContents": ["@commonPage", "@languagesPage"]}
      ], "children": [
        {"name": "CommonTab", "components": [
          {"type": "RectTransform", "sizeDelta": [100, 64], "anchoredPosition": [-100, 250]},
          {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "@tabs", "method": "ShowTab", "arg": "common"}]},
          {"type": "TabViewItem", "id": "commonTab", "tabId": "common"}]},
        {"name": "LanguagesTab", "components": [
          {"type": "RectTransform", "sizeDelta": [100, 64], "anchoredPosition": [100, 250]},
          {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "@tabs", "method": "ShowTab", "arg": "languages"}]},
          {"type": "TabViewItem", "id": "languagesTab", "tabId": "languages"}]},
        {"name": "CommonPage", "components": [{"type": "TabViewContent", "id": "commonPage", "tabId": "common"}],
         "children": [
          {"name": "Accept", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 64]},
            {"type": "Image", "id": "acceptBg"},
            {"type": "Button", "id": "acceptButton"},
            {"type": "StateButton", "button": "@acceptButton", "background": "@acceptBg",
             "isButtonEnabled": false, "spriteEnabled": "shape:rect?w=4&h=4", "spriteDisabled": "shape:circle?d=4"}]},
          {"name": "Note", "components": [{"type": "Label", "text": "x"}, {"type": "Common.HyperLinkOpener"}]}
        ]},
        {"name": "LanguagesPage", "active": false,
         "components": [{"type": "TabViewContent", "id": "languagesPage", "tabId": "languages"}]}
      ]}})");
    ReloadContent();
    // The canvas is the parent because the rects are laid out from its centre and the taps below
    // depend on that.
    Engine::SceneObject& settings = GetScene().Instantiate(*GetContent().Load<Engine::Prefab>("prefabs/settings.prefab.json"), canvasObject);
    Step();

    auto* tabs = settings.FindComponent<Widgets::TabView::TabView>();
    ASSERT_EQ(tabs->tabViewItems.size(), 2u);
    // The resolved references keep the authored order, so index 1 is the languages tab.
    EXPECT_EQ(tabs->tabViewItems[1]->tabId, "languages");
    Engine::SceneObject& commonPage = *settings.FindChild("CommonPage");
    Engine::SceneObject& languagesPage = *settings.FindChild("LanguagesPage");

    // Anchored positions count upwards from the centre, screen positions downwards: (100, 250)
    // becomes 640 + 100 and 360 - 250, so the tap is at (740, 110).
    Tap({ 640 + 100, 360 - 250 });
    EXPECT_FALSE(commonPage.IsActiveSelf());
    EXPECT_TRUE(languagesPage.IsActiveSelf());
    // Tapping back shows that ShowTab hides the other page as well as showing its own, and that
    // the inactive page was found.
    Tap({ 640 - 100, 360 - 250 });
    EXPECT_TRUE(commonPage.IsActiveSelf());
    EXPECT_FALSE(languagesPage.IsActiveSelf());

    Engine::SceneObject& accept = *commonPage.FindChild("Accept");
    auto* state = accept.FindComponent<Widgets::StateButton::StateButton>();
    ASSERT_NE(state, nullptr);
    // The reference in the inherited field must lead to the very Button on this object, not merely
    // to some button.
    EXPECT_EQ(state->button.Get(), accept.FindComponent<Engine::Button>());
    EXPECT_FALSE(state->IsButtonEnabled());
    // The button was authored as disabled, so after the first frame the background already shows
    // the disabled sprite, although no code has changed the state.
    EXPECT_EQ(accept.FindComponent<Engine::Image>()->GetSpriteName(), "shape:circle?d=4");
    // The content names this type with a prefix, "Common.HyperLinkOpener", and this shows that the
    // prefixed name finds the class.
    EXPECT_NE(commonPage.FindChild("Note")->FindComponent<Framework::UI::Common::HyperLinkOpener>(), nullptr);
}

} // namespace
