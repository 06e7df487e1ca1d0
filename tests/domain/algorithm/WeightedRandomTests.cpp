/*
 * Exercises the random draw and the weighted choice built on it, with the random source swapped
 * for the length of a scope. Seeded sources check ranges and proportions, while scripted sources
 * fix the numbers drawn and record the bounds that were asked for. A source is declared before the
 * override that installs it, so the override is destroyed first and the source outlives it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "domain/algorithm/ramdom/RandomProvider.h"
#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/algorithm/ramdom/WeightListExt.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "platform/core/CryptoRandom.h"

namespace VRDA::Domain::Algorithm::Ramdom {
namespace {

using Draw = std::pair<std::int32_t, std::int32_t>;

TEST(RandomProviderTest, DrawsFromTheHalfOpenRange) {
    SeededRandom seeded(7);
    ScopedRandomSourceOverride installed(seeded);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomProvider::Random(5, 5), 5);
        // The upper bound is excluded, so a span of one has a single outcome; equal bounds, as in
        // the line before, are accepted and give that bound.
        EXPECT_EQ(RandomProvider::Random(1, 2), 1);
        const std::int32_t r = RandomProvider::Random(-3, 4);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 4);
        // The span here is 2^32 - 1, which does not fit in a signed 32-bit number, so a width
        // computed in that type would overflow.
        const std::int32_t wide = RandomProvider::Random(std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
        EXPECT_LT(wide, std::numeric_limits<std::int32_t>::max());
    }
    EXPECT_THROW(RandomProvider::Random(3, 2), Platform::ArgumentOutOfRangeException);
}

TEST(RandomProviderTest, TheGeneratorIsSeededWithFourCryptographicBytesReadLittleEndian) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int32_t seed;
    };
    // The first byte is the lowest: 01 02 03 04 becomes 0x04030201, and a lone 0x80 in the last
    // place sets only the sign bit.
    const Case cases[] = {
        {{0x01, 0x02, 0x03, 0x04}, 0x04030201}, {{0xFF, 0xFF, 0xFF, 0xFF}, -1}, {{0, 0, 0, 0x80}, INT32_MIN}};
    for (const auto& c : cases) {
        Platform::ScriptedCryptoRandom bytes(c.bytes);
        Platform::ScopedCryptoRandomOverride installed(bytes);
        SeededRandom made = SeededRandom::FromCryptoRandom();
        EXPECT_EQ(made.Seed(), c.seed);
        // Nothing may be left over, which proves that seeding used up all four bytes.
        EXPECT_EQ(bytes.Remaining(), 0U);

        SeededRandom same(c.seed);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(made.Next(0, 1000), same.Next(0, 1000)) << "a seed gives one sequence";
        }
    }
}

TEST(WeightListExtTest, ThePairWhoseCumulativeWeightReachesTheDrawWins) {
    // The running totals are 3, 3 and 10. Draws 1 to 3 stop at "a" and draw 4 first fits under
    // "c"; "b" adds nothing to the total, so no draw can stop there.
    const std::vector<Weighted<std::string>> items{{3, "a"}, {0, "b"}, {7, "c"}};
    ScriptedRandom draws({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ScopedRandomSourceOverride installed(draws);
    std::string chosen;
    for (int i = 0; i < 10; ++i) {
        chosen += WeightListExt::GetRandom(items).Value();
    }
    EXPECT_EQ(chosen, "aaaccccccc");
    EXPECT_EQ(draws.Asked(), std::vector<Draw>(10, Draw(1, 11)));
}

TEST(WeightListExtTest, NothingToChooseGivesTheEmptyPairAfterOneDrawAndALoneItemIsAlwaysChosen) {
    ScriptedRandom draws({1, 1, 1});
    ScopedRandomSourceOverride installed(draws);
    EXPECT_EQ(WeightListExt::GetRandom(std::vector<Weighted<bool>>{{0, true}, {0, true}}),
              Weighted<bool>(0, false));
    EXPECT_EQ(WeightListExt::GetRandom(std::vector<Weighted<int>>{}), Weighted<int>(0, 0));
    EXPECT_EQ(WeightListExt::GetRandom(std::array{Weighted<int>(1, 9)}), Weighted<int>(1, 9));
    // The bounds are 1 and total + 1. A total of 0 still asks for a draw from (1, 1), and the 1 it
    // gives is above every running total, so the default pair is returned.
    EXPECT_EQ(draws.Asked(), (std::vector<Draw>{{1, 1}, {1, 1}, {1, 2}}));
}

TEST(WeightListExtTest, TotalsThatCannotBeDrawnThrow) {
    SeededRandom seeded(1);
    ScopedRandomSourceOverride installed(seeded);
    // The total is -1, so the upper bound 0 falls below the lower bound 1.
    EXPECT_THROW(WeightListExt::GetRandom(std::vector<Weighted<int>>{{-2, 1}, {1, 2}}),
                 Platform::ArgumentOutOfRangeException);
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // Here the sum of the weights itself overflows.
    EXPECT_THROW(WeightListExt::GetRandom(std::vector<Weighted<int>>{{max, 1}, {1, 2}}),
                 Platform::OverflowException);
    // The sum fits, but the excluded upper bound, total + 1, does not.
    EXPECT_THROW(WeightListExt::GetRandom(std::vector<Weighted<int>>{{max, 1}}), Platform::OverflowException);
}

TEST(WeightListExtTest, ChoosesInProportionToTheWeights) {
    SeededRandom seeded(20191031);
    ScopedRandomSourceOverride installed(seeded);
    // The values double as indexes into counts. The weights add up to 10, so the expected counts
    // are 10,000, 20,000 and 70,000.
    const std::vector<Weighted<int>> items{{1, 0}, {0, 1}, {2, 2}, {7, 3}};
    constexpr int kDraws = 100'000;
    std::array<int, 4> counts{};
    for (int i = 0; i < kDraws; ++i) {
        ++counts[WeightListExt::GetRandom(items).Value()];
    }
    // The zero weight is checked apart, since its expected count of 0 would be a divisor in the
    // sum below.
    EXPECT_EQ(counts[1], 0);
    // Chi-square with 2 degrees of freedom; 13.8 is its 0.1 % tail.
    const double expected[] = {0.1 * kDraws, 0.2 * kDraws, 0.7 * kDraws};
    const int observed[] = {counts[0], counts[2], counts[3]};
    double chiSquare = 0;
    for (int i = 0; i < 3; ++i) {
        chiSquare += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    }
    EXPECT_LT(chiSquare, 13.8);
}

}  // namespace
}  // namespace VRDA::Domain::Algorithm::Ramdom
