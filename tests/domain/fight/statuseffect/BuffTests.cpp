/*
 * Checks how rates turn into factors and how buffs are added, normalized and summed up as a
 * status. A rate is an offset in thousandths from 1, and applying it scales HP, agility, attack or
 * damage, with rounding and limits that differ by kind. Buffs carry four such rates plus their
 * icon codes, and Aggregate adds a list of them before it normalizes the sum. The order of fight
 * positions is checked at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "domain/fight/Position.h"
#include "domain/fight/statuseffect/Buff.h"
#include "domain/fight/statuseffect/BuffExt.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fight::StatusEffect {
namespace {

using Domain::Fighter::Agility;
using Domain::Fighter::HP;

// Unwraps the icon codes into plain strings, keeping their order, so that tests can compare whole
// lists.
std::vector<std::string> Codes(const Buff& buff) {
    std::vector<std::string> codes;
    for (const auto& code : buff.ResourceCodes()) {
        codes.push_back(code.Value());
    }
    return codes;
}

// The ratio is 1 plus the rate over 1000: 100 gives 1.1 and -200 gives 0.8. The expected values
// are float literals because a double 1.1 would not compare equal.
TEST(RateTest, RatioIsSinglePrecisionPerMille) {
    EXPECT_EQ(AttackRate(100).Ratio(), 1.1F);
    EXPECT_EQ(DefenseRate(-200).Ratio(), 0.8F);
    EXPECT_EQ(HPRate(0).Ratio(), 1.0F);
    EXPECT_TRUE(AgilityRate(-1).HasToNormalize());
    EXPECT_FALSE(AgilityRate(0).HasToNormalize());
    EXPECT_EQ(HPRate(30) + HPRate(-10), HPRate(20));
    // The sums are plain ints and wrap.
    EXPECT_EQ((AttackRate(std::numeric_limits<std::int32_t>::max()) + AttackRate(1)).Value(),
              std::numeric_limits<std::int32_t>::min());
}

// The product is rounded up to a whole number: rate 5 on 999 HP gives 1003.995 and so 1004. Rate
// -1000 makes the ratio 0 and the result exactly 0, which is still a valid HP.
TEST(RateTest, HPRateApplyRoundsUpTheSinglePrecisionProduct) {
    struct Case {
        std::int32_t rate;
        float hp;
        float expected;
    };
    for (const Case& c : {Case{150, 1000.0F, 1150.0F}, Case{33, 1000.0F, 1033.0F}, Case{5, 999.0F, 1004.0F},
                          // 1.1f * 10 is 11.0000002 in double precision (ceil 12) but exactly 11 in float.
                          Case{100, 10.0F, 11.0F}, Case{-1000, 1234.0F, 0.0F}, Case{0, 0.0F, 0.0F}}) {
        EXPECT_EQ(HPRate(c.rate).Apply(HP(c.hp)).Value(), c.expected) << c.rate << " on " << c.hp;
    }
}

TEST(RateTest, HPRateApplyFailsOnNegativeOrUnrepresentableResults) {
    // One step below -1000 the ratio is -0.001, so 1000 HP would become -1, which is refused
    // rather than clamped to 0.
    EXPECT_THROW(HPRate(-1001).Apply(HP(1000.0F)), Platform::Exception);
    // Rate 0 leaves the product at 3.0e9, above the 32-bit maximum of 2147483647, so the
    // conversion to a whole number reports an overflow.
    EXPECT_THROW(HPRate(0).Apply(HP(3.0e9F)), Platform::OverflowException);
}

// 55 times 0.9 is 49.5 and rounds up to 50. Unlike HP, agility may go below zero: rate -2000 gives
// ratio -1 and turns 10 into -10.
TEST(RateTest, AgilityRateApplyRoundsUpAndAcceptsNegativeResults) {
    EXPECT_EQ(AgilityRate(-100).Apply(Agility(55)).Value(), 50);
    EXPECT_EQ(AgilityRate(100).Apply(Agility(10)).Value(), 11);
    EXPECT_EQ(AgilityRate(-2000).Apply(Agility(10)).Value(), -10);
}

// 1000 attack at ratio 1.1 gives 1100 damage, and the defense ratio 0.8 cuts that to 880. A
// negative product, from either the ratio or the attack itself, ends as 0 damage instead of
// throwing.
TEST(RateTest, AttackAndDefenseGiveTheDamageOfTheWorkedExample) {
    const Fighter::Damage first = AttackRate(100) * Domain::Fighter::Attack(1000);
    EXPECT_EQ(first.Value(), 1100.0F);
    EXPECT_EQ((DefenseRate(-200) * first).Value(), 880.0F);
    EXPECT_EQ((DefenseRate(-1000) * first).Value(), 0.0F);
    EXPECT_EQ((DefenseRate(-3000) * first).Value(), 0.0F);
    EXPECT_EQ((AttackRate(-2000) * Domain::Fighter::Attack(10)).Value(), 0.0F);
    EXPECT_EQ((AttackRate(0) * Domain::Fighter::Attack(-10)).Value(), 0.0F);
}

TEST(BuffTest, DefaultPlusDefaultIsEmpty) {
    const Buff sum = Buff::Default() + Buff::Default();
    EXPECT_EQ(sum, Buff::Default());
    EXPECT_TRUE(sum.ResourceCodes().empty());
    EXPECT_EQ(sum.GetBuffStatus(), BuffStatus::None);
}

// A positive attack, agility or HP rate counts as up, and so does a negative defense rate. One
// such rate is enough for Up even beside a lowered one, as in attack 100 with agility -100. Down
// needs at least one lowered rate and no raised one, and all zeros give None.
TEST(BuffTest, StatusFavoursUp) {
    struct Case {
        std::int32_t attack, defense, agility, hp;
        BuffStatus expected;
    };
    for (const Case& c : {Case{0, -50, 0, 0, BuffStatus::Up}, Case{0, 50, 0, 0, BuffStatus::Down},
                          Case{100, 0, -100, 0, BuffStatus::Up}, Case{-1, 1, -1, -1, BuffStatus::Down},
                          Case{0, 0, 0, 1, BuffStatus::Up}, Case{0, 0, 1, 0, BuffStatus::Up},
                          Case{0, 0, 0, -1, BuffStatus::Down}, Case{0, 0, 0, 0, BuffStatus::None}}) {
        EXPECT_EQ(Buff(c.attack, c.defense, c.agility, c.hp, ResourceCode("x")).GetBuffStatus(), c.expected)
            << c.attack << " " << c.defense << " " << c.agility << " " << c.hp;
    }
}

// Rates are added one by one, so defense 20 and -2 give 18. The icons of the left operand come
// first, and Default adds none, so summing onto it leaves no blank icon.
TEST(BuffTest, AdditionSumsRatesAndKeepsIconsLeftFirst) {
    const Buff sum = Buff(10, 20, 30, 40, ResourceCode("left")) + Buff(1, -2, 3, -4, ResourceCode("right"));
    EXPECT_EQ(sum.AttackRate().Value(), 11);
    EXPECT_EQ(sum.DefenseRate().Value(), 18);
    EXPECT_EQ(sum.AgilityRate().Value(), 33);
    EXPECT_EQ(sum.HPRate().Value(), 36);
    EXPECT_EQ(Codes(sum), (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(Codes(Buff(1, 1, 1, 1, ResourceCode("only")) + Buff::Default()),
              (std::vector<std::string>{"only"}));
}

// Each negative rate becomes 0, defense included, while the positive agility rate and the icon are
// kept.
TEST(BuffTest, NormalizeDropsUnfavourableRatesOnly) {
    const Buff normalized = Buff(-10, -20, 30, -1, ResourceCode("icon")).Normalize();
    EXPECT_EQ(normalized, Buff(0, 0, 30, 0, ResourceCode("icon")));
}

// The order matters: attack -50 + 20 is -30 and defense 10 - 30 is -20, so both end at 0.
// Normalizing each buff before adding would leave attack 20 and defense 10.
TEST(BuffTest, AggregateSumsThenNormalizes) {
    const std::vector<Buff> buffs{Buff(-50, 10, 0, 5, ResourceCode("a")),
                                  Buff(20, -30, 0, 5, ResourceCode("b"))};
    const Buff aggregate = BuffExt::Aggregate(buffs);
    EXPECT_EQ(aggregate.AttackRate().Value(), 0);
    EXPECT_EQ(aggregate.DefenseRate().Value(), 0);
    EXPECT_EQ(aggregate.HPRate().Value(), 10);
    EXPECT_EQ(Codes(aggregate), (std::vector<std::string>{"a", "b"}));
    // There is no neutral result for an empty list; it throws, so callers have to check for buffs
    // first.
    EXPECT_THROW(BuffExt::Aggregate({}), Platform::InvalidOperationException);
}

// Values 0 to 2 are the player's slots and 3 to 5 the other side's. Both neighbours of that range,
// -1 and 6, throw.
TEST(PositionTest, SixSlotsPlayerFirst) {
    for (std::int32_t value = 0; value < 6; ++value) {
        const Position::IType position = Position::CreateBy(value);
        EXPECT_EQ(Position::Value(position), value);
        EXPECT_EQ(Position::IsPlayer(position), value < 3);
    }
    EXPECT_THROW(Position::CreateBy(6), Platform::Exception);
    EXPECT_THROW(Position::CreateBy(-1), Platform::Exception);
}

}  // namespace
}  // namespace VRDA::Domain::Fight::StatusEffect
