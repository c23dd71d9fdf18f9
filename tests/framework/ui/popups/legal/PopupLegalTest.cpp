/*
 * Checks that PopupLegal::FillInAddresses puts the terms and privacy addresses in place of their
 * placeholders and leaves other text as it is.
 */
#include "framework/ui/popups/legal/PopupLegal.h"

#include <gmock/gmock.h>

namespace {

using Framework::UI::Popups::Legal::PopupLegal;

// {urlTos} occurs twice, once inside a link tag and once in plain text, so replacing just the
// first occurrence would fail.
TEST(PopupLegalTest, EveryPlaceholderOfTheNoteGetsItsAddress)
{
    EXPECT_EQ(PopupLegal::FillInAddresses(R"(Read <link="{urlTos}">the terms</link>, <link="{urlPrivacy}">privacy</link>)"
                                          R"( and the terms again: {urlTos})",
                                          "https://example.org/terms", "https://example.org/privacy"),
              R"(Read <link="https://example.org/terms">the terms</link>, <link="https://example.org/privacy">)"
              R"(privacy</link> and the terms again: https://example.org/terms)");
    EXPECT_EQ(PopupLegal::FillInAddresses("No links here.", "a", "b"), "No links here.");
    // An address that itself looks like a placeholder is not filled in again.
    EXPECT_EQ(PopupLegal::FillInAddresses("{urlTos}", "{urlTos}", "x"), "{urlTos}");
}

} // namespace
