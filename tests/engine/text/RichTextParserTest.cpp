/*
 * Checks how text with tags is split into spans, each with one style, plus a list of link targets
 * that spans refer to by index. Most cases are rows of a table run through one parameterized test,
 * which compares text, style and links in order. The rule behind many rows is that markup which is
 * not understood stays visible as plain text and is not dropped.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Engine::Color;
using Engine::RichTextParser;
using Engine::RichTextSpan;
using Engine::RichTextStyle;

// Builds an expected style from only the parts that differ from plain text. A link of -1 means no
// link; other values index the document's links. Size and scale are separate, as an absolute size
// and a percentage can both apply to one span.
RichTextStyle Style(std::optional<Color> color = {}, bool bold = false, bool italic = false, std::optional<float> size = {},
                    int link = -1, std::optional<float> scale = {})
{
    RichTextStyle style;
    style.color = color;
    style.isBold = bold;
    style.isItalic = italic;
    style.size = size;
    style.sizeScale = scale;
    style.linkIndex = link;
    return style;
}

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<RichTextSpan> spans;
    std::vector<std::string> links;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class RichTextParserTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParserTest, SplitsTextIntoStyledSpans)
{
    const Engine::RichTextDocument document = RichTextParser::Parse(GetParam().markup);
    // Must be fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(document.spans.size(), GetParam().spans.size());
    for (size_t i = 0; i < document.spans.size(); ++i) {
        EXPECT_EQ(document.spans[i].text, GetParam().spans[i].text) << i;
        EXPECT_TRUE(document.spans[i].style == GetParam().spans[i].style) << i;
    }
    EXPECT_EQ(document.links, GetParam().links);
}

const Color Red = Color::Rgb(255, 0, 0);
const Color Orange = Color::Rgb(255, 165, 0);

// A few rows traced: in "<size=20>s<size=150%>m" the second span keeps size 20 and adds scale 1.5,
// so the two are not multiplied here. In "<b><i>x</b>y</i>" the </b> ends bold although italic was
// opened later, leaving y italic only. In "<b<i>>x" the first "<b" never becomes a tag, <i> does,
// and the leftover ">" is italic text. An alpha of 80 in hex is 128. When an opening tag is
// refused, its closing tag has nothing to close and stays text too.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParserTest,
    ::testing::Values(
        ParseCase{ "Plain", "Just words", { { "Just words", Style() } }, {} },
        ParseCase{ "Bold", "<b>Big</b> news", { { "Big", Style({}, true) }, { " news", Style() } }, {} },
        ParseCase{ "NestedColourAndBold", "<color=#FF0000>red <b>both</b></color> none", { { "red ", Style(Red) }, { "both", Style(Red, true) }, { " none", Style() } }, {} },
        ParseCase{ "NamedColourQuoted", "<color=\"orange\">warm</color>", { { "warm", Style(Orange) } }, {} },
        ParseCase{ "ColourWithAlpha", "<color=#FF000080>a</color>", { { "a", Style(Color::Rgb(255, 0, 0, 128)) } }, {} },
        ParseCase{ "SizeAbsoluteAndRelative", "<size=20>s<size=150%>m</size></size>", { { "s", Style({}, false, false, 20.0f) }, { "m", Style({}, false, false, 20.0f, -1, 1.5f) } }, {} },
        ParseCase{ "Italic", "an <i>aside</i>", { { "an ", Style() }, { "aside", Style({}, false, true) } }, {} },
        ParseCase{ "CrossedTagsCloseTheirOwnKind", "<b><i>x</b>y</i>", { { "x", Style({}, true, true) }, { "y", Style({}, false, true) } }, {} },
        ParseCase{ "UnclosedTagRunsToTheEnd", "<b>never closed", { { "never closed", Style({}, true) } }, {} },
        ParseCase{ "StrayClosingTagIsText", "</b>stray", { { "</b>stray", Style() } }, {} },
        ParseCase{ "LessThanInASentence", "3 < 4 and 5 > 2", { { "3 < 4 and 5 > 2", Style() } }, {} },
        ParseCase{ "TagWithoutEnd", "<b", { { "<b", Style() } }, {} },
        ParseCase{ "UnknownTagIsText", "<blink>x</blink>", { { "<blink>x</blink>", Style() } }, {} },
        ParseCase{ "BadColourIsText", "<color=#GG0000>x</color>", { { "<color=#GG0000>x</color>", Style() } }, {} },
        ParseCase{ "UnknownColourNameIsText", "<color=sparkly>x</color>", { { "<color=sparkly>x</color>", Style() } }, {} },
        ParseCase{ "BadSizeIsText", "<size=-3>x", { { "<size=-3>x", Style() } }, {} },
        ParseCase{ "BoldWithValueIsText", "<b=1>x", { { "<b=1>x", Style() } }, {} },
        ParseCase{ "EmptyLinkIsText", "<link=>x</link>", { { "<link=>x</link>", Style() } }, {} },
        ParseCase{ "Links", "Read <link=terms>the terms</link> and <link=\"https://example.org/p?a=1\">this</link>.", { { "Read ", Style() }, { "the terms", Style({}, false, false, {}, 0) }, { " and ", Style() }, { "this", Style({}, false, false, {}, 1) }, { ".", Style() } }, { "terms", "https://example.org/p?a=1" } },
        ParseCase{ "StyledLink", "<link=a><color=#FF0000>go</color></link>", { { "go", Style(Red, false, false, {}, 0) } }, { "a" } },
        ParseCase{ "UpperCaseTagNames", "<B>x</B>", { { "x", Style({}, true) } }, {} },
        ParseCase{ "TagInsideTagIsText", "<b<i>>x", { { "<b", Style() }, { ">x", Style({}, false, true) } }, {} }),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(RichTextDocumentTest, PlainTextDropsMarkupAndPlainKeepsIt)
{
    EXPECT_EQ(RichTextParser::Parse("<b>Hi</b> <color=red>you</color>").GetPlainText(), "Hi you");
    // Plain skips parsing, for text that must be shown exactly as given, so the tags come back in
    // a single span.
    const auto plain = RichTextParser::Plain("<b>Hi</b>");
    ASSERT_EQ(plain.spans.size(), 1u);
    EXPECT_EQ(plain.spans[0].text, "<b>Hi</b>");
    // Colour names are looked up directly here, with a capital letter; the result is 255, 179, 71.
    // A name that is not known gives no value, which is what lets the parser leave such a tag as
    // text.
    EXPECT_EQ(RichTextParser::FindNamedColor("Amber"), Color::Rgb(0xFF, 0xB3, 0x47));
    EXPECT_FALSE(RichTextParser::FindNamedColor("nothing").has_value());
}

} // namespace
