/*
 * Covers the star amounts and the price of raising a card's level with them. Quantity refuses
 * values out of range, CostOf prices a single level, and CalculateRequiredFightStarFor adds those
 * prices into a Quantity for a whole climb. checkLevel judges separately whether a target level is
 * acceptable.
 */
#include <gtest/gtest.h>

#include <limits>

#include "domain/fightstar/FightStarFactory.h"
#include "domain/fightstar/IRepository.h"
#include "domain/fightstar/QuantityExt.h"
#include "domain/mycard/LevelExt.h"

namespace VRDA::Domain::FightStar {
namespace {

using MyCard::Level;

// Zero is the smallest amount, so 5 - 5 is fine and 5 - 6 throws. A sum beyond the largest int
// throws too instead of wrapping.
TEST(FightStarQuantityTest, ArithmeticStaysInRangeOrThrows) {
    EXPECT_EQ(QuantityMin(), Quantity(0));
    EXPECT_THROW(Quantity(-1), Platform::Exception);
    EXPECT_THROW(Quantity(std::numeric_limits<std::int32_t>::max()) + Quantity(1), Platform::Exception);
    EXPECT_THROW(Quantity(5) - Quantity(6), Platform::Exception);
    EXPECT_EQ(Quantity(5) - Quantity(5), Quantity(0));
    EXPECT_EQ(Quantity(5) + Quantity(6), Quantity(11));
    EXPECT_TRUE(Quantity(5) < Quantity(6));
    EXPECT_TRUE(Quantity(6) > Quantity(5));
    EXPECT_EQ(FightStarFactory::Create(Quantity(7))->Quantity(), Quantity(7));
}

TEST(FightStarCostCurveTest, OneLevelCostsTwentyLMinusTenAndTwelveTenthsOfThatFromEighty) {
    struct Case {
        std::int32_t level;
        std::int32_t cost;
    };
    // Level 79 costs 20 * 79 - 10 = 1570. From 80 on the result is multiplied by 1.2: 1590 becomes
    // 1908 and 1610 becomes 1932.
    for (const Case& c :
         {Case{1, 10}, Case{2, 30}, Case{79, 1570}, Case{80, 1908}, Case{81, 1932}, Case{100, 2388}}) {
        EXPECT_EQ(MyCard::LevelExt::CostOf(c.level), c.cost) << c.level;
    }
}

// The target level's own cost is not included: going from 1 to 3 pays for levels 1 and 2, 10 + 30
// = 40. Staying on a level costs 0, and a target below the start throws.
TEST(FightStarCostCurveTest, RequiredFightStarsSumTheCostsOfTheLevelsLeftBehind) {
    using MyCard::LevelExt::CalculateRequiredFightStarFor;
    EXPECT_EQ(CalculateRequiredFightStarFor(Level(1), Level(2)), Quantity(10));
    EXPECT_EQ(CalculateRequiredFightStarFor(Level(1), Level(3)), Quantity(40));
    EXPECT_EQ(CalculateRequiredFightStarFor(Level(79), Level(81)), Quantity(1570 + 1908));
    EXPECT_EQ(CalculateRequiredFightStarFor(Level(50), Level(50)), Quantity(0));
    std::int32_t all = 0;
    for (std::int32_t level = 1; level < 100; ++level) {
        all += MyCard::LevelExt::CostOf(level);
    }
    EXPECT_EQ(CalculateRequiredFightStarFor(Level(1), Level(100)), Quantity(all));
    EXPECT_THROW(CalculateRequiredFightStarFor(Level(5), Level(4)), Platform::ArgumentOutOfRangeException);
}

// True means the target is refused, so callers must not read it as approval. With cap 40, staying
// at 10 or reaching exactly 40 passes, while 41 and 9 are refused.
TEST(MyCardLevelTest, CheckLevelRefusesTargetsBelowTheLevelOrAboveTheCap) {
    using MyCard::LevelExt::checkLevel;
    EXPECT_FALSE(checkLevel(Level(10), Level(10), Level(40)));
    EXPECT_FALSE(checkLevel(Level(10), Level(40), Level(40)));
    EXPECT_TRUE(checkLevel(Level(10), Level(41), Level(40)));
    EXPECT_TRUE(checkLevel(Level(10), Level(9), Level(40)));
}

}  // namespace
}  // namespace VRDA::Domain::FightStar
