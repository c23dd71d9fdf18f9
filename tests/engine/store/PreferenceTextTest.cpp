/*
 * Checks the text form of preference types and values in both directions: names and values are
 * parsed strictly, with nullopt for text that does not fit, and formatted values must read back as
 * the same value.
 */
#include "engine/store/PreferenceText.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(PreferenceTextTest, TypeNamesReadBack)
{
    for (const PreferenceType type : { PreferenceType::String, PreferenceType::Int, PreferenceType::Float })
        EXPECT_EQ(ParsePreferenceType(PreferenceTypeName(type)), type);
    // Names are matched exactly, so a capital letter is enough to be refused.
    EXPECT_EQ(ParsePreferenceType("String"), std::nullopt);
    EXPECT_EQ(ParsePreferenceType("bool"), std::nullopt);
    EXPECT_EQ(ParsePreferenceType(""), std::nullopt);
}

TEST(PreferenceTextTest, ValuesAreParsedOnlyWhenTheWholeTextIsTheValue)
{
    struct Case {
        PreferenceType type;
        const char* text;
        // An empty optional means that the text must be refused.
        std::optional<PreferenceValue> expected;
    };
    // The number 2147483648 is one past the largest int32_t, and 1e39 is beyond the largest float
    // of about 3.4e38, so both are refused rather than clamped. Spaces are part of a String but
    // make an Int invalid, and "3" is a valid Float without a decimal point.
    const Case cases[] = {
        { PreferenceType::String, "", PreferenceValue(std::string{}) },
        { PreferenceType::String, " 12 ", PreferenceValue(std::string{ " 12 " }) },
        { PreferenceType::Int, "42", PreferenceValue(int32_t{ 42 }) },
        { PreferenceType::Int, "-2147483648", PreferenceValue(std::numeric_limits<int32_t>::min()) },
        { PreferenceType::Int, "2147483647", PreferenceValue(std::numeric_limits<int32_t>::max()) },
        { PreferenceType::Int, "2147483648", std::nullopt },
        { PreferenceType::Int, "", std::nullopt },
        { PreferenceType::Int, " 1", std::nullopt },
        { PreferenceType::Int, "1x", std::nullopt },
        { PreferenceType::Int, "1.0", std::nullopt },
        { PreferenceType::Float, "0.5", PreferenceValue(0.5f) },
        { PreferenceType::Float, "-1e3", PreferenceValue(-1000.0f) },
        { PreferenceType::Float, "3", PreferenceValue(3.0f) },
        { PreferenceType::Float, "nan", std::nullopt },
        { PreferenceType::Float, "inf", std::nullopt },
        { PreferenceType::Float, "1e39", std::nullopt },
        { PreferenceType::Float, "0.5f", std::nullopt },
        { PreferenceType::Float, "", std::nullopt },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(std::string(PreferenceTypeName(item.type)) + " '" + item.text + "'");
        EXPECT_EQ(ParsePreferenceValue(item.type, item.text), item.expected);
    }
}

TEST(PreferenceTextTest, ValuesAreWrittenInTheirShortestExactForm)
{
    EXPECT_EQ(FormatPreferenceValue(std::string{ "a\nb" }), "a\nb");
    EXPECT_EQ(FormatPreferenceValue(int32_t{ -17 }), "-17");
    // The shortest digits that still identify the float are wanted, so 0.1f is not written with
    // the extra digits of its binary value.
    EXPECT_EQ(FormatPreferenceValue(0.1f), "0.1");
    EXPECT_EQ(FormatPreferenceValue(1.0f), "1");
    EXPECT_EQ(FormatPreferenceValue(std::numeric_limits<float>::max()), "3.4028235e+38");
    // The smallest denormal is checked by reading it back, which tests that no precision is lost
    // without fixing its spelling.
    EXPECT_EQ(ParsePreferenceValue(PreferenceType::Float, FormatPreferenceValue(std::numeric_limits<float>::denorm_min())),
              PreferenceValue(std::numeric_limits<float>::denorm_min()));
}

} // namespace
} // namespace Engine
