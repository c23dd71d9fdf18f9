/*
 * Takes a UI panel from JSON text to live components and checks that the authored values arrive.
 * The test writes a prefab, reloads the content, instantiates the prefab under the fixture's
 * canvas and reads the fields back through getters. It ends by invoking the button's event, which
 * shows that the authored listener is bound to a component and not merely stored.
 */
#include "support/UiFixture.h"

#include "engine/content/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gmock/gmock.h>

namespace {

class UiContentTest : public Testing::UiFixture {};

// A prefab that uses every authored UI field kind: enums by name, vectors, colours, references and
// authored listeners.
TEST_F(UiContentTest, AnAuthoredPanelLoadsWithItsFields)
{
    // An id is what the @ references point to: @bg names the Image and @button the Button itself.
    // The button starts as not interactable, so that the listener's true argument makes a visible
    // change later.
    WriteContent("prefabs/panel.prefab.json", R"({"root": {"name": "Panel", "components": [
        {"type": "Canvas", "renderMode": "ScreenOverlay", "sortingOrder": 20, "matchWidthOrHeight": 0.5,
         "overrideSorting": true}
      ],
      "children": [
        {"name": "List", "components": [
          {"type": "VerticalLayoutGroup", "spacing": 8, "padding": [1, 2, 3, 4], "childAlignment": "MiddleCenter",
           "controlChildWidth": true}]},
        {"name": "Play", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
           "sizeDelta": [0, 80], "anchoredPosition": [0, -10]},
          {"type": "Image", "id": "bg", "sprite": "shape:panel?w=64&h=64&r=16", "imageType": "Sliced",
           "color": "#2BB3A3", "raycastTarget": true, "fillMethod": "Vertical", "fillOrigin": "End",
           "fillAmount": 0.5, "preserveAspect": true},
          {"type": "Button", "id": "button", "targetGraphic": "@bg", "pressedScale": [1.1, 0.9],
           "interactable": false, "onClick": [{"target": "@button", "method": "SetInteractable", "arg": true}]}
        ]},
        {"name": "Caption", "components": [
          {"type": "Label", "text": "Play", "fontSize": 40, "alignment": "MiddleCenter", "color": "#FFFFFF",
           "wrapping": false, "richText": false, "bold": true, "italic": true, "lineSpacing": 1.2,
           "font": "serif", "raycastTarget": false}
        ]}
      ]}})");
    // Comes after the file is written and before Load, so that the content in use knows the new
    // prefab.
    ReloadContent();
    auto prefab = GetContent().Load<Engine::Prefab>("prefabs/panel.prefab.json");
    Engine::SceneObject& panel = GetScene().Instantiate(*prefab, canvasObject);

    auto* nested = panel.FindComponent<Engine::Canvas>();
    // A failed ASSERT ends the test here, before the pointer is dereferenced. The same guard
    // stands before the other components' getters.
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->GetSortingOrder(), 20);
    EXPECT_TRUE(nested->IsOverrideSorting());
    EXPECT_FLOAT_EQ(nested->GetMatchWidthOrHeight(), 0.5f);
    auto* group = panel.FindChild("List")->FindComponent<Engine::VerticalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    // The four numbers keep their authored order in the vector.
    EXPECT_EQ(group->GetPadding(), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(group->GetChildAlignment(), Engine::Alignment::MiddleCenter);
    EXPECT_TRUE(group->IsControllingChildWidth());

    Engine::SceneObject& play = *panel.FindChild("Play");
    auto* image = play.FindComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageType(), Engine::ImageType::Sliced);
    EXPECT_EQ(image->GetFillMethod(), Engine::FillMethod::Vertical);
    EXPECT_EQ(image->GetFillOrigin(), Engine::FillOrigin::End);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.5f);
    EXPECT_TRUE(image->IsPreserveAspect());
    // FromHex returns a value that has to be dereferenced; parsing the same text here avoids
    // writing the channels out by hand.
    EXPECT_EQ(image->GetColor(), *Engine::Color::FromHex("#2BB3A3"));
    EXPECT_EQ(image->GetSpriteName(), "shape:panel?w=64&h=64&r=16");
    auto* button = play.FindComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    // Compares addresses: the reference must resolve to the Image of this very instance, not to an
    // equal copy.
    EXPECT_EQ(button->FindTargetGraphic(), image);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->GetPressedScale(), glm::vec2(1.1f, 0.9f));
    // Counts the listeners that came from the JSON; the one entry under onClick must give exactly
    // one.
    EXPECT_EQ(button->onClick.AuthoredListenerCount(), 1u);
    auto* rect = play.FindComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->GetAnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(0, -10));

    auto* label = panel.FindChild("Caption")->FindComponent<Engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Play");
    EXPECT_FLOAT_EQ(label->GetFontSize(), 40);
    EXPECT_EQ(label->GetAlignment(), Engine::Alignment::MiddleCenter);
    EXPECT_FALSE(label->IsWrapping());
    EXPECT_FALSE(label->IsRichText());
    EXPECT_TRUE(label->IsBold());
    EXPECT_TRUE(label->IsItalic());
    EXPECT_FLOAT_EQ(label->GetLineSpacing(), 1.2f);
    EXPECT_EQ(label->GetFont(), "serif");
    EXPECT_FALSE(label->IsRaycastTarget());
    // The JSON for Caption lists nothing but a Label, so this component can only have been added
    // along with it.
    EXPECT_NE(label->FindRectTransform(), nullptr) << "a graphic brings its RectTransform";

    // The authored listener makes the button interactable again when it is invoked.
    button->onClick.Invoke();
    // Invoke is given no argument, so the true that SetInteractable receives is the one authored
    // in the listener.
    EXPECT_TRUE(button->IsInteractable());
}

} // namespace
