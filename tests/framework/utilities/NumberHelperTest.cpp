/*
 * Checks two integer helpers: one moves a counter a step towards its target, the other writes a
 * number with dots between the thousands. Both are tried at the ends of the int range.
 */
#include "framework/utilities/NumberHelper.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using Modules::Framework::Utilities::NumberHelper;

struct StepCase {
    int from;
    int to;
    int expected;
};

TEST(NumberHelperTest, CountIncrementalTakesTheLargestPowerOfTenBelowTheDistance)
{
    // The power must be strictly below the distance: 11 gives a step of 10, but 10 gives only 1.
    // Steps stop growing at 1000000, and a distance of 1 still moves by 1. From INT_MIN to INT_MAX
    // the distance itself does not fit an int.
    const StepCase cases[] = {
        { 0, 10, 1 },
        { 0, 11, 10 },
        { 5, 5, 5 },
        { 1000, 0, 900 },
        { 0, 1, 1 },
        { 0, 101, 100 },
        { 0, 100, 10 },
        { 0, 1001, 1000 },
        { 0, 10001, 10000 },
        { 0, 100001, 100000 },
        { 0, 1000001, 1000000 },
        { 0, 50000000, 1000000 },
        { 10, 0, 9 },
        { -5, 5, -4 },
        { INT_MIN, INT_MAX, INT_MIN + 1000000 },
        { INT_MAX, INT_MIN, INT_MAX - 1000000 },
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(NumberHelper::CountIncremental(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

TEST(NumberHelperTest, CountingTo2500ShowsTheDocumentedSequenceAndStopsExactly)
{
    std::vector<int> shown;
    // Ends only if the steps land exactly on 2500.
    for (int value = 0; value != 2500;) {
        value = NumberHelper::CountIncremental(value, 2500);
        shown.push_back(value);
    }
    ASSERT_GE(shown.size(), 7u);
    EXPECT_THAT(std::vector<int>(shown.begin(), shown.begin() + 7),
                ::testing::ElementsAre(1000, 2000, 2100, 2200, 2300, 2400, 2410));
    EXPECT_EQ(shown.back(), 2500);
    // Two steps reach 2000, four reach 2400, nine reach 2490, nine reach 2499 and one more ends
    // it: 25.
    EXPECT_EQ(shown.size(), 2u + 4u + 9u + 9u + 1u); // thousands, hundreds, tens, ones, the last unit
}

TEST(NumberHelperTest, ThousandsAreSeparatedByDots)
{
    const std::pair<int, const char*> cases[] = {
        { 0, "0" },
        { 7, "7" },
        { 999, "999" },
        { 1000, "1.000" },
        { 1234, "1.234" },
        { 123456, "123.456" },
        { 1234567, "1.234.567" },
        { -1234, "-1.234" },
        { INT_MAX, "2.147.483.647" },
        { INT_MIN, "-2.147.483.648" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberHelper::FormatThousands(value), text);
}

} // namespace
