/*
 * Checks ListHelper::Shuffle against a replay instead of a stored order: two generators built from
 * the same seed deliver the same draws, so a test can repeat the swaps by hand, or shuffle a
 * second list, and demand equal results. Comparing one further draw from both generators then
 * shows that they consumed the same number of values. Fairness is covered by counting the orders
 * over 6000 shuffles.
 */
#include "framework/utilities/ListHelper.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Modules::Framework::Utilities::ListHelper;

std::vector<int> Iota(int count)
{
    std::vector<int> list(static_cast<size_t>(count));
    std::iota(list.begin(), list.end(), 0);
    return list;
}

TEST(ListHelperTest, ShuffleDrawsFromTheWholeRestAndSwapsItWithTheLastOfTheRest)
{
    // Replays the draws of an equally seeded generator: the k-th draw picks among the first n
    // elements and sends the pick to position n - 1.
    for (const uint32_t seed : { 1u, 7u, 2024u }) {
        std::vector<int> shuffled = Iota(8);
        Engine::Random rng(seed);
        ListHelper::Shuffle(shuffled, rng);

        std::vector<int> expected = Iota(8);
        Engine::Random replay(seed);
        // The upper bound of Range is exclusive, so n = 8 picks an index from 0 to 7; a draw of 2
        // swaps elements 2 and 7. The loop ends after n = 2, which makes seven draws for eight
        // elements.
        for (int n = 8; n > 1; --n)
            std::swap(expected[static_cast<size_t>(replay.Range(0, n))], expected[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(shuffled, expected) << "seed " << seed;
        // Both generators are at the same point: nothing more was drawn.
        EXPECT_EQ(rng.Range(0, 1000000), replay.Range(0, 1000000));
    }
}

TEST(ListHelperTest, ShuffleKeepsEveryElementOnce)
{
    std::vector<std::string> words = { "moon", "lantern", "fox", "sock", "bread", "brook" };
    Engine::Random rng(3);
    ListHelper::Shuffle(words, rng);
    std::vector<std::string> sorted = words;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{ "bread", "brook", "fox", "lantern", "moon", "sock" }));
}

TEST(ListHelperTest, EveryOrderOfThreeIsAboutEquallyLikely)
{
    Engine::Random rng(42);
    std::map<std::vector<int>, int> seen;
    // 6000 shuffles over 3! = 6 orders give 1000 expected for each, so the limits below allow 15
    // percent either way. The fixed seed makes the counts repeatable.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = Iota(3);
        ListHelper::Shuffle(list, rng);
        ++seen[list];
    }
    // An order that did not occur has no entry in the map, so the loop below would not notice it.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_THAT(count, testing::AllOf(testing::Gt(850), testing::Lt(1150)));
}

TEST(ListHelperTest, EmptyAndSingleListsStayAndDrawNothing)
{
    Engine::Random rng(9);
    Engine::Random untouched(9);
    std::vector<int> empty;
    std::array<int, 1> single = { 5 };
    ListHelper::Shuffle(empty, rng);
    ListHelper::Shuffle(single, rng);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single[0], 5);
    EXPECT_EQ(rng.Range(0, 1000000), untouched.Range(0, 1000000));
}

TEST(ListHelperTest, WithoutAGeneratorTheGamesDefaultOneDeals)
{
    // The default generator is shared state, so it is seeded right before the shuffle that draws
    // from it.
    Engine::Random::Default().Seed(11);
    std::array<int, 6> list = { 0, 1, 2, 3, 4, 5 };
    ListHelper::Shuffle(list);

    Engine::Random same(11);
    std::array<int, 6> expected = { 0, 1, 2, 3, 4, 5 };
    ListHelper::Shuffle(expected, same);
    EXPECT_EQ(list, expected);
}

} // namespace
