/*
 * Pins down the number rules of the fighter values: rounding and range of HP, the bounded power
 * gauge, and the wrapping sums of attack and agility. It then checks that a skill built from name
 * and body alone has zero figures, and that a fighter keeps what the factory was given. Limits
 * differ by type, since HP throws, Power clamps and Attack wraps, so one type's behaviour must not
 * be assumed for another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "domain/fight/fighter/Power.h"
#include "domain/fighter/Agility.h"
#include "domain/fighter/Attack.h"
#include "domain/fighter/FighterFactory.h"
#include "domain/fighter/HPExt.h"
#include "domain/fighter/Skill.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fighter {
namespace {

using Fight::Fighter::Power;
constexpr float kFloatMax = std::numeric_limits<float>::max();

// Ties go to the even neighbour, so 10.5 gives 10 while 11.5 gives 12. The last row, 2147483520,
// is the largest float that still fits a 32-bit int.
TEST(FighterHPTest, IntValueRoundsHalvesToEven) {
    struct Case {
        float hp;
        std::int32_t expected;
    };
    for (const Case& c : {Case{10.5F, 10}, Case{11.5F, 12}, Case{0.5F, 0}, Case{2.4F, 2}, Case{2.6F, 3},
                          Case{0.0F, 0}, Case{2147483520.0F, 2147483520}}) {
        EXPECT_EQ(IntValue(HP(c.hp)), c.expected) << c.hp;
    }
}

TEST(FighterHPTest, IntValueBeyondTheIntRangeIsAnOverflow) {
    // This is 2 to the power 31, the very next float after 2147483520 and one more than an int can
    // hold.
    EXPECT_THROW(IntValue(HP(2147483648.0F)), Platform::OverflowException);
    EXPECT_THROW(IntValue(HP(kFloatMax)), Platform::OverflowException);
}

TEST(FighterHPTest, KnockedOutAtZeroAliveAbove) {
    EXPECT_TRUE(IsKnockedOut(HPMin()));
    EXPECT_FALSE(IsAlive(HPMin()));
    // Being alive is judged on the unrounded HP: 0.001 counts as alive although IntValue would
    // round it to 0.
    EXPECT_TRUE(IsAlive(HP(0.001F)));
    EXPECT_FALSE(IsKnockedOut(HP(1.0F)));
}

TEST(FighterHPTest, SumsAndQuotientsPassTheRangeCheck) {
    EXPECT_EQ(HP(2.0F) + HP(3.0F), HP(5.0F));
    EXPECT_EQ(HP(1.0F) / HP(4.0F), HP(0.25F));
    // The sum becomes infinity, as does 5 divided by 0 below, and the range check rejects it just
    // as it rejects NaN.
    EXPECT_THROW(HP(kFloatMax) + HP(kFloatMax), Platform::Exception);
    EXPECT_THROW(HP(5.0F) / HP(0.0F), Platform::Exception);
    EXPECT_THROW(HP(0.0F) / HP(0.0F), Platform::Exception);  // NaN
}

TEST(PowerTest, ConstructorClampsToTheGauge) {
    EXPECT_EQ(Power(130).Value(), 100);
    EXPECT_EQ(Power(-5).Value(), 0);
    EXPECT_TRUE(Power(100).IsMax());
    EXPECT_FALSE(Power(99).IsMax());
    EXPECT_EQ(Power::Zero(), Power(0));
    EXPECT_EQ(Power::Max(), Power(100));
}

// Adding an int answers how much the gauge rises, not its new level: 95 + 10 gives 5, since only 5
// fit below 100. A negative supply gives 0, and the largest int must not overflow on the way.
// Adding two Powers answers the new level instead, capped at 100.
TEST(PowerTest, PlusIntIsThePartThatFits) {
    struct Case {
        std::int32_t gauge;
        std::int32_t supply;
        std::int32_t rise;
    };
    for (const Case& c : {Case{95, 10, 5}, Case{0, 30, 30}, Case{100, 10, 0}, Case{0, 130, 100},
                          Case{50, std::numeric_limits<std::int32_t>::max(), 50}, Case{20, -5, 0}}) {
        EXPECT_EQ((Power(c.gauge) + c.supply).Value(), c.rise) << c.gauge << " + " << c.supply;
    }
    EXPECT_EQ((Power(95) + Power(10)).Value(), 100);
    EXPECT_EQ((Power(40) + Power(10)).Value(), 50);
}

// Going past the largest int continues from the smallest: the maximum plus 2 is the minimum plus
// 1. No exception is thrown, unlike with HP.
TEST(FighterValuesTest, AttackAndAgilitySumsWrapLikeTheServer) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ((Attack(2) + Attack(3)).Value(), 5);
    EXPECT_EQ((Attack(kMax) + Attack(1)).Value(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ((Agility(kMax) + Agility(2)).Value(), std::numeric_limits<std::int32_t>::min() + 1);
}

TEST(FighterValuesTest, SkillKnownByNameOnlyHasNoAreaRatioOrSupply) {
    const Skill skill(SkillName("swing"), SkillBody("a wide swing"));
    EXPECT_EQ(static_cast<std::int32_t>(skill.SkillErea()), 0);
    EXPECT_EQ(skill.Ratio().Value(), 0);
    EXPECT_EQ(skill.SupplySp().Value(), 0);
    EXPECT_EQ(skill.Name().Value(), "swing");
}

// Skill1 is compared by pointer, so the fighter shares the skill object, and a missing second
// skill stays null. Equality and hash ignore the name: two fighters with id 5 are equal whatever
// they are called.
TEST(FighterFactoryTest, HoldsItsValuesAndEqualsByIdOnly) {
    auto skill = std::make_shared<const Skill>(SkillName("a"), SkillBody("b"));
    auto make = [&](std::int32_t id, const char* name) {
        return FighterFactory::Create(FighterId(id), Name(name), Name("full"), Rank(3), Rank(10), HP(120.0F),
                                      Attack(40), Agility(7), skill, nullptr, ResourceCode("c01"));
    };
    const auto fighter = make(5, "Ai");
    EXPECT_EQ(fighter->Id(), FighterId(5));
    EXPECT_EQ(fighter->Name().Value(), "Ai");
    EXPECT_EQ(fighter->MaxRank(), Rank(10));
    EXPECT_EQ(fighter->HP(), HP(120.0F));
    EXPECT_EQ(fighter->Skill1(), skill);
    EXPECT_EQ(fighter->Skill2(), nullptr);
    EXPECT_EQ(fighter->ResourceCode().Value(), "c01");

    EXPECT_TRUE(*fighter == *make(5, "another name"));
    EXPECT_FALSE(*fighter == *make(6, "Ai"));
    EXPECT_EQ(fighter->GetHashCode(), make(5, "x")->GetHashCode());
}

}  // namespace
}  // namespace VRDA::Domain::Fighter
