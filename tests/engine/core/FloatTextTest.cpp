/*
 * Holds the text conversions of double and float to one contract: a formatted number reads back to
 * the same bits, its text is short, and the parser takes a whole text or nothing. A Conversions
 * value bundles four function pointers, and the parameterised fixture runs its cases once per set,
 * so two implementations answer to the same tables. Results are compared through BitsOf, because
 * == cannot tell -0 from 0. The plain test at the end sends similar values through the JSON reader
 * and writer, where the accepted grammar is narrower.
 */
#include "engine/core/FloatText.h"
#include "engine/json/Records.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

// Each case runs through the build's own conversions and through the snprintf/strtod fallback that
// the web build uses, so both are held to the same table on the native build.
struct Conversions {
    // Ends up in the test's name through the generator at the bottom, so it must be unique and
    // made of letters and digits.
    const char* name;
    std::string (*formatDouble)(double);
    std::string (*formatFloat)(float);
    // An empty optional is the only sign of refusal, which keeps a parsed 0 distinct from a
    // failure.
    std::optional<double> (*parseDouble)(std::string_view);
    std::optional<float> (*parseFloat)(std::string_view);
};

const Conversions Library{ "library", Engine::FormatDouble, Engine::FormatFloat, Engine::ParseDouble, Engine::ParseFloat };
const Conversions Fallback{ "fallback", Engine::FloatTextFallback::FormatDouble, Engine::FloatTextFallback::FormatFloat,
                            Engine::FloatTextFallback::ParseDouble, Engine::FloatTextFallback::ParseFloat };

// -0.0 == 0.0 is true, yet their bits differ in the top one. memcpy is the defined way to see a
// double's bytes as an integer; reading through a cast pointer would break the aliasing rules.
uint64_t BitsOf(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Overload for float, so that a float is compared in its own 32 bits and not widened first.
uint32_t BitsOf(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class FloatTextTest : public testing::TestWithParam<Conversions> {};

TEST_P(FloatTextTest, DoublesGetTheirShortestTextAndReadBackBitForBit)
{
    // Each text serves twice, as the expected output and as the parser's input. The shorter of
    // plain and exponent form wins, and a tie stays plain: 0.001 and 1e-03 both take five
    // characters, while 0.0001 takes six against five for 1e-04. Near 1.2e20 doubles lie 16384
    // apart, so the literal ending in 680000 is stored as ...683968; those 21 digits still beat
    // the 22 characters of 1.2345678901234568e+20.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 0.1, "0.1" },
        { 1e-300, "1e-300" },
        { 5e-324, "5e-324" },                                   // the smallest subnormal
        { 2.2250738585072014e-308, "2.2250738585072014e-308" }, // the smallest normal
        { 1.7976931348623157e308, "1.7976931348623157e+308" },
        { -0.0, "-0" },
        { 0.0, "0" },
        { 123456.789, "123456.789" },
        { 100.0, "100" },
        { -42.0, "-42" },
        { 9007199254740992.0, "9007199254740992" },
        { 123456789012345680000.0, "123456789012345683968" }, // a whole number is written exactly
        { 1e21, "1e+21" },
        { 0.001, "0.001" },
        { 0.0001, "1e-04" }, // shorter with an exponent
        { 1.5e-7, "1.5e-07" },
        { 0.30000000000000004, "0.30000000000000004" },
        { 1.0 / 3.0, "0.3333333333333333" },
    };
    const Conversions& convert = GetParam();
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convert.formatDouble(value), text);
        const std::optional<double> back = convert.parseDouble(text);
        // Has to stop the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(BitsOf(*back), BitsOf(value));
    }
}

TEST_P(FloatTextTest, FloatsGetTheirShortestTextAndReadBackBitForBit)
{
    // Shortness is judged at float precision. Widened to double, 0.1f would need
    // 0.10000000149011612 to read back, but as a float 0.1 is enough.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        { 0.1f, "0.1" },
        { 16777216.0f, "16777216" },
        { 3.4028235e38f, "3.4028235e+38" },
        { 1e-45f, "1e-45" },
        { 1.1754944e-38f, "1.1754944e-38" },
        { -0.0f, "-0" },
        { 0.75f, "0.75" },
        { 123456.79f, "123456.79" },
    };
    const Conversions& convert = GetParam();
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convert.formatFloat(value), text);
        const std::optional<float> back = convert.parseFloat(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(BitsOf(*back), BitsOf(value));
    }
}

TEST_P(FloatTextTest, NonFiniteValuesAreNamedButNeverReadBack)
{
    // The other half of the rule is in the refused list of the next test, which holds inf, -inf
    // and nan. Whoever formats a non-finite value therefore writes text that cannot be read again.
    const Conversions& convert = GetParam();
    EXPECT_EQ(convert.formatDouble(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(convert.formatDouble(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(convert.formatDouble(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(convert.formatFloat(std::numeric_limits<float>::infinity()), "inf");
}

TEST_P(FloatTextTest, ParsingTakesTheWholeTextOrNothing)
{
    const Conversions& convert = GetParam();
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        { "0", 0.0 },
        { "-0", -0.0 },
        { "1.5", 1.5 },
        { ".5", 0.5 },
        { "5.", 5.0 },
        { "1e5", 1e5 },
        { "1E+5", 1e5 },
        { "-2.5e-3", -2.5e-3 },
        { "007", 7.0 },
        { "2.4703282292062328e-324", 5e-324 }, // just over half the smallest subnormal
        { "1e-310", 1e-310 },                  // subnormal, still a value
        { "0e-400", 0.0 },                     // zero is zero at any scale
        { "0.1000000000000000055511151231257827021181583404541015625", 0.1 },
    };
    for (const auto& [text, value] : accepted) {
        SCOPED_TRACE(text);
        const std::optional<double> parsed = convert.parseDouble(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(BitsOf(*parsed), BitsOf(value));
    }
    // Covers malformed text, forms that strtod alone would take (a leading space or plus, hex,
    // inf, nan), and values out of range. 2e-324 is under half the smallest subnormal and would
    // round to zero; a nonzero text that becomes zero is refused, unlike 0e-400 above. The last
    // entry is a digit outside ASCII.
    const char* refused[] = { "", "-", ".", "-.", "+1", " 1", "1 ", "0x10", "1e", "1e+", "e5", "inf", "-inf",
                              "nan", "infinity", "1e400", "-1e400", "1e-400", "2e-324", "1,5", "1.5.2", "--1",
                              "1e5.5", "1f", "١" };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(convert.parseDouble(text).has_value());
    }
    EXPECT_FALSE(convert.parseFloat("1e39").has_value());  // beyond a float, fine for a double
    EXPECT_FALSE(convert.parseFloat("1e-50").has_value()); // rounds to zero as a float
    EXPECT_EQ(convert.parseFloat("1e38"), 1e38f);
    // Only the given characters are read: a view into a longer text stops where it ends.
    const std::string_view part = std::string_view("2.5e3xyz").substr(0, 5);
    // The view holds just 2.5e3; reading on to the terminator would meet xyz and refuse the text.
    EXPECT_EQ(convert.parseDouble(part), 2.5e3);
}

TEST_P(FloatTextTest, RandomBitPatternsRoundTrip)
{
    const Conversions& convert = GetParam();
    // A fixed seed, and a generator whose output the standard defines, give the same sequence on
    // each run, so a failure can be repeated.
    std::mt19937_64 random(20270104);
    int checked = 0;
    while (checked < 20000) {
        const uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs have an exponent of all ones, about one pattern in 2048. They are
        // skipped before the count goes up, so 20000 finite values are really checked.
        if (!std::isfinite(value))
            continue;
        ++checked;
        const std::string text = convert.formatDouble(value);
        const std::optional<double> back = convert.parseDouble(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(BitsOf(*back), bits) << text;
        // As short as the library's shortest form, or rarely one digit longer.
        ASSERT_LE(text.size(), Engine::FormatDouble(value).size() + 1) << text;

        // The upper half of the pattern doubles as a float. Its 8 exponent bits are the top 8 of
        // the double's 11, so a finite double can still give a non-finite float: an upper half of
        // 0x7F800000 is infinity here. That is why finiteness is tested again.
        const auto floatBits = static_cast<uint32_t>(bits >> 32);
        float single = 0.0f;
        std::memcpy(&single, &floatBits, sizeof single);
        if (!std::isfinite(single))
            continue;
        const std::string floatText = convert.formatFloat(single);
        const std::optional<float> floatBack = convert.parseFloat(floatText);
        ASSERT_TRUE(floatBack.has_value()) << floatText;
        ASSERT_EQ(BitsOf(*floatBack), floatBits) << floatText;
    }
}

INSTANTIATE_TEST_SUITE_P(Conversions, FloatTextTest, testing::Values(Library, Fallback),
                         [](const testing::TestParamInfo<Conversions>& info) { return std::string(info.param.name); });

// The JSON reader takes JSON's number grammar, which is stricter than the parser's: no leading point,
// no trailing point, no leading zeros.
TEST(FloatTextJsonTest, TheReaderTakesJsonNumbersOnly)
{
    using Engine::FromJsonText;
    using Engine::ReadMode;
    const struct {
        const char* json;
        double value;
    } accepted[] = { { "[0.1]", 0.1 }, { "[-0]", -0.0 }, { "[1E+5]", 1e5 }, { "[5e-324]", 5e-324 }, { "[1.7976931348623157e308]", 1.7976931348623157e308 }, { "[-123456.789]", -123456.789 } };
    for (const auto& [json, value] : accepted) {
        SCOPED_TRACE(json);
        const std::optional<std::vector<double>> read = FromJsonText<std::vector<double>>(json, ReadMode::Strict);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->size(), 1u);
        EXPECT_EQ(BitsOf(read->front()), BitsOf(value));
    }
    // The parser above takes .5, 5. and leading zeros, so those refusals have to come from the
    // JSON reader's own grammar check.
    for (const char* json : { "[.5]", "[5.]", "[+1]", "[01]", "[1e400]", "[1e-400]", "[NaN]", "[Infinity]",
                              "[0x10]", "[1e]", "[-]" }) {
        SCOPED_TRACE(json);
        EXPECT_FALSE((FromJsonText<std::vector<double>>(json, ReadMode::Strict).has_value()));
    }
    // What the writer gives reads back to the same doubles.
    const std::vector<double> values{ 0.1, 1e-300, 5e-324, 1.7976931348623157e308, -0.0, 123456.789, 3.0 };
    EXPECT_EQ(Engine::ToJsonText(values), "[0.1,1e-300,5e-324,1.7976931348623157e+308,-0,123456.789,3]");
    const std::optional<std::vector<double>> back = FromJsonText<std::vector<double>>(Engine::ToJsonText(values), ReadMode::Strict);
    ASSERT_TRUE(back.has_value());
    // Checked before the loop, which indexes both vectors by the size of the first.
    ASSERT_EQ(back->size(), values.size());
    for (size_t index = 0; index < values.size(); ++index)
        EXPECT_EQ(BitsOf((*back)[index]), BitsOf(values[index]));
}

} // namespace
