/*
 * Checks how a Label handles links in its text, fading and empty text. AddLabel builds the label
 * under the fixture's canvas; the tests then either update the layout and query screen points, or
 * collect draws and inspect the items. A colour change must reach the next draw without a new text
 * layout.
 */
#include "support/UiFixture.h"

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace {

using Engine::Label;

class LabelTest : public Testing::UiFixture {
protected:
    // A 600 x 100 label whose upper left corner is at screen (340, 310).
    Label& AddLabel(const std::string& text)
    {
        Engine::SceneObject& object = GetScene().CreateObject("label", canvasObject);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({ 600, 100 });
        auto& label = object.AddComponent<Label>();
        label.SetText(text);
        label.SetFontSize(32);
        return label;
    }
};

TEST_F(LabelTest, FindsTheLinkUnderAScreenPoint)
{
    Label& label = AddLabel("<link=https://lanternbrook.example/terms>Terms</link> and all the other words");
    canvas->UpdateLayout();

    // Screen y grows downwards here: this point lies 10 right of and 15 below the label's upper
    // left corner, within the first word.
    EXPECT_EQ(label.FindLinkAt({ 350, 325 }), "https://lanternbrook.example/terms");
    EXPECT_EQ(label.FindLinkAt({ 560, 325 }), std::nullopt) << "plain words are no link";
    EXPECT_EQ(label.FindLinkAt({ 350, 400 }), std::nullopt) << "below the text";
    EXPECT_EQ(label.GetPlainText(), "Terms and all the other words");
}

TEST_F(LabelTest, FadingTheColourDoesNotLayTheTextOutAgain)
{
    Label& label = AddLabel("Hello, <b>Lanternbrook</b>!");
    label.SetColor(Engine::Color::Rgb(0x3B, 0x2A, 0x20));
    Engine::DrawList first;
    canvas->CollectDraws(first);
    ASSERT_EQ(first.Size(), 1u);
    EXPECT_NE(first.GetItems()[0].texture, nullptr);
    EXPECT_FLOAT_EQ(first.GetItems()[0].color.a, 1.0f);

    // Read after the first draw, so the initial layout is not counted, and compared as a
    // difference because the counter is static and not tied to this label.
    const uint64_t layouts = Engine::TextLayouter::GetLayoutCount();
    label.SetColor(label.GetColor().WithAlpha(0.25f));
    Engine::DrawList faded;
    canvas->CollectDraws(faded);
    ASSERT_EQ(faded.Size(), 1u);
    EXPECT_FLOAT_EQ(faded.GetItems()[0].color.a, 0.25f);
    EXPECT_EQ(Engine::TextLayouter::GetLayoutCount(), layouts);

    // At zero alpha the label leaves the list empty instead of adding a transparent item.
    label.SetColor(label.GetColor().WithAlpha(0.0f));
    Engine::DrawList invisible;
    canvas->CollectDraws(invisible);
    EXPECT_EQ(invisible.Size(), 0u);
}

TEST_F(LabelTest, AnEmptyLabelDrawsNothing)
{
    AddLabel("");
    Engine::DrawList list;
    canvas->CollectDraws(list);
    EXPECT_EQ(list.Size(), 0u);
}

} // namespace
