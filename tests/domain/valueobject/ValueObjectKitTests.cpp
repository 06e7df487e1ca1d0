/*
 * Exercises the building blocks of the value types: range validators, one-value wrappers,
 * enumeration lookup, ordering of date values and removal of duplicates by key. Rules about which
 * types may be mixed are checked by static assertions, so breaking one stops the build, while
 * rules about values are checked when the tests run. Two small types, Colour and Registered, are
 * defined here to try the enumeration and comparison helpers without relying on a real feature
 * type.
 */
#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/ValueObjectExt.h"
#include "domain/card/CardId.h"
#include "domain/event/EndAt.h"
#include "domain/event/StartAt.h"
#include "domain/linq/ExtensionMethods.h"
#include "domain/login/UserIdHash.h"
#include "domain/mycard/CardId.h"
#include "domain/reward/Reward.h"
#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"
#include "domain/valueobject/requires/float/FloatExt.h"
#include "domain/valueobject/requires/float/Length.h"
#include "domain/valueobject/requires/int/IntExt.h"
#include "domain/valueobject/requires/int/Length.h"
#include "domain/valueobject/requires/int/MinMax.h"
#include "domain/valueobject/requires/int/Quantity.h"
#include "domain/valueobject/requires/long/Length.h"
#include "domain/valueobject/requires/long/LongExt.h"

namespace VRDA::Domain {
namespace {

namespace Int = ValueObject::Requires::Int;
namespace Long = ValueObject::Requires::Long;
namespace Float = ValueObject::Requires::Float;

// Validators of one width never stand in for another.
static_assert(Int::IIntValidator<Int::Length> && Int::IIntValidator<Int::Quantity>);
static_assert(!Int::IIntValidator<Float::Length> && !Int::IIntValidator<Long::Length>);
static_assert(!Float::IFloatValidator<Int::Length> && Long::ILongValidator<Long::Length>);
// MinMax only supplies bounds, for IsMax and IsMin. It is not a validator, so it does not meet the
// concept that Length and Quantity do.
static_assert(Int::IIntMax<Int::MinMax> && Int::IIntMin<Int::MinMax> && !Int::IIntValidator<Int::MinMax>);

TEST(ValidatorTest, BoundsAreInclusiveAndAnInvertedRangeRejectsEverything) {
    EXPECT_TRUE(Int::Length(1, 3).Validate(1));
    EXPECT_TRUE(Int::Length(1, 3).Validate(3));
    EXPECT_FALSE(Int::Length(1, 3).Validate(4));
    // 4 lies between the swapped bounds, so it would pass if they were put in order. Taken as
    // given, it fails the lower bound of 5.
    EXPECT_FALSE(Int::Length(5, 3).Validate(4));
    EXPECT_FALSE(Int::Quantity(5, 3).Validate(5));
    // 1 << 40 does not fit in 32 bits, so these checks would fail if the long validator narrowed
    // its values.
    EXPECT_TRUE(Long::Length(0, std::numeric_limits<std::int64_t>::max()).Validate(1LL << 40));
    EXPECT_FALSE(Long::Length(0, 1LL << 40).Validate((1LL << 40) + 1));
    EXPECT_TRUE(Float::Length(0.0F, 1.0F).Validate(1.0F));
    // Comparisons with NaN are false, so a check written as "not below and not above" would let it
    // through. Even infinite bounds must refuse it.
    EXPECT_FALSE(Float::Length(0.0F, 1.0F).Validate(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(
        Float::Length(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity())
            .Validate(std::numeric_limits<float>::quiet_NaN()));
}

TEST(ValidatorTest, RequireThrowsAPlainErrorAtTheFirstRejectingValidator) {
    // With no validators there is nothing to reject, so even the smallest integer passes; an empty
    // list behaves the same way.
    EXPECT_NO_THROW(Int::IntExt::Require(std::numeric_limits<std::int32_t>::min()));
    EXPECT_NO_THROW(Int::IntExt::Require(7, std::vector<Int::Length>{}));
    // A value must pass each validator: 2 fits both 1 to 3 and 2 to 2, while 3 fits the first and
    // fails the second.
    EXPECT_NO_THROW(Int::IntExt::Require(2, Int::Length(1, 3), Int::Quantity(2, 2)));
    EXPECT_THROW(Int::IntExt::Require(3, Int::Length(1, 3), Int::Quantity(2, 2)), Platform::Exception);
    // Validators may also come in a container. 3 passes 1 to 3 but not 4 to 5, so the second one
    // rejects it.
    EXPECT_THROW(Int::IntExt::Require(3, std::array{Int::Length(1, 3), Int::Length(4, 5)}),
                 Platform::Exception);
    EXPECT_THROW(Long::LongExt::Require(-1, Long::Length(0, 10)), Platform::Exception);
    EXPECT_THROW(Long::LongExt::Require(11, std::vector{Long::Length(0, 10)}), Platform::Exception);
    EXPECT_THROW(Float::FloatExt::Require(-0.0001F, Float::Length(0.0F, 1.0F)), Platform::Exception);
    EXPECT_NO_THROW(Float::FloatExt::Require(-0.0F, Float::Length(0.0F, 1.0F))) << "-0 equals 0";
}

TEST(ValidatorTest, IsMaxAndIsMinTellWhichSideAValueFalls) {
    const Int::MinMax range(1, 10);
    // IsMax means above the maximum, not equal to it: 10 is still in range and 11 is not. IsMin
    // mirrors this below the minimum.
    EXPECT_FALSE(Int::IntExt::IsMax(10, range));
    EXPECT_TRUE(Int::IntExt::IsMax(11, range));
    EXPECT_FALSE(Int::IntExt::IsMin(1, range));
    EXPECT_TRUE(Int::IntExt::IsMin(0, range));
    // 6 is below the first maximum of 100 but above the second of 5, and exceeding one is enough.
    EXPECT_TRUE(Int::IntExt::IsMax(6, Int::MinMax(0, 100), Int::MinMax(0, 5))) << "any validator suffices";
    // Without validators there is no bound to cross, so even the extreme integers answer false.
    EXPECT_FALSE(Int::IntExt::IsMax(std::numeric_limits<std::int32_t>::max()));
    EXPECT_FALSE(Int::IntExt::IsMin(std::numeric_limits<std::int32_t>::min()));
}

// Identifiers and other one-value types equal only their own kind.
static_assert(std::equality_comparable<Card::CardId>);
static_assert(!std::equality_comparable_with<Card::CardId, std::int32_t>);
// Both are called CardId, yet they are separate types, so mixing up the two kinds of id fails to
// compile.
static_assert(!std::equality_comparable_with<Card::CardId, MyCard::CardId>);
static_assert(!std::equality_comparable_with<Login::UserIdHash, std::string>);
static_assert(!std::is_convertible_v<std::int32_t, Card::CardId>, "construction is explicit");

TEST(OneValueTest, EqualAndHashedByValue) {
    EXPECT_EQ(Card::CardId(7), Card::CardId(7));
    EXPECT_NE(Card::CardId(7), Card::CardId(8));
    EXPECT_EQ(std::hash<Card::CardId>{}(Card::CardId(7)), std::hash<Card::CardId>{}(Card::CardId(7)));
    // This id is 64 bits wide: a value beyond 32 bits comes back whole.
    EXPECT_EQ(MyCard::CardId(1LL << 40).Value(), 1LL << 40);

    EXPECT_EQ(Login::UserIdHash("abc"), Login::UserIdHash("abc"));
    EXPECT_NE(Login::UserIdHash("abc"), Login::UserIdHash("ABC"));
    EXPECT_EQ(Login::UserIdHash("").Value(), "");
    // The wrapper's hash is that of the string it holds, with nothing mixed in.
    EXPECT_EQ(std::hash<Login::UserIdHash>{}(Login::UserIdHash("abc")), std::hash<std::string>{}("abc"));

    // The repeated id is dropped, which needs the hash and the equality to agree.
    std::unordered_set<Card::CardId> ids{Card::CardId(1), Card::CardId(2), Card::CardId(1)};
    EXPECT_EQ(ids.size(), 2U);
}

TEST(OneValueTest, RewardsHoldTheirValuesUnchecked) {
    // A quantity of -1 is kept as it is, unlike in the range-checked types, so code that reads a
    // reward cannot count on it being positive.
    const Reward::Reward reward(Reward::Type::Card, Reward::RewardId(12), Reward::Quantity(-1));
    EXPECT_EQ(reward.Type(), Reward::Type::Card);
    EXPECT_EQ(reward.RewardId(), Reward::RewardId(12));
    EXPECT_EQ(reward.Quantity().Value(), -1);
    EXPECT_EQ(reward, Reward::Reward(Reward::Type::Card, Reward::RewardId(12), Reward::Quantity(-1)));
    EXPECT_NE(reward, Reward::Reward(Reward::Type::Item, Reward::RewardId(12), Reward::Quantity(-1)));
}

// An enumeration class as the feature namespaces write them.
struct Colour {
    // Green and AlsoGreen share the value 4, and the values have gaps, so a lookup has to compare
    // with the members and not just test a range.
    enum class IType : std::int32_t { Red = 2, Green = 4, AlsoGreen = 4, Blue = 9 };
    using enum IType;
    static constexpr std::array Members{Red, Green, AlsoGreen, Blue};
    static IType CreateBy(std::int32_t value) { return ValueObject::Enumeration::CreateBy(value, Members); }
    // The template argument selects the exception thrown for an unknown value; without it a plain
    // one is thrown.
    static IType CreateStrictlyBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy<Platform::InvalidOperationException>(value, Members);
    }
    static const char* Name(IType colour) {
        // AlsoGreen has no case of its own, because a second label with the value 4 would not
        // compile; it is named "green". Values outside the enumeration reach the default, which
        // throws.
        switch (colour) {
            case Red:
                return "red";
            case Green:
                return "green";
            case Blue:
                return "blue";
            default:
                ValueObject::Enumeration::Unknown();
        }
    }
};

TEST(EnumerationTest, CreateByAnswersTheMemberOrThrows) {
    EXPECT_EQ(Colour::CreateBy(4), Colour::Green);
    EXPECT_EQ(ValueObject::Enumeration::Value(Colour::CreateBy(9)), 9);
    EXPECT_STREQ(Colour::Name(Colour::CreateBy(2)), "red");
    // 3 lies between two members, while -2, 0 and 10 lie outside their span; each must be refused.
    for (std::int32_t unknown : {0, 3, -2, 10}) {
        SCOPED_TRACE(unknown);
        try {
            Colour::CreateBy(unknown);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(typeid(error), typeid(Platform::Exception));
            EXPECT_FALSE(error.HasMessage());
        }
        EXPECT_THROW(Colour::CreateStrictlyBy(unknown), Platform::InvalidOperationException);
    }
    // The underlying type is fixed, so the cast to 5 is valid C++ although no member has that
    // value. This reaches the default branch of Name.
    EXPECT_THROW(Colour::Name(static_cast<Colour::IType>(5)), Platform::Exception);
}

// A date-valued object of the comparable shape.
struct Registered final : ValueObject::ComparableValue<Registered, Platform::DateTime> {
    using ComparableValue::ComparableValue;
};

TEST(ValueObjectExtTest, CompareOrdersByInstantAndRefusesNothing) {
    // The three dates have different kinds, and only the second one is a second later, so any
    // difference in order must come from the time itself.
    const Registered early(Platform::DateTime(2019, 10, 31, 9, 0, 0, Platform::DateTimeKind::Local));
    const Registered late(Platform::DateTime(2019, 10, 31, 9, 0, 1, Platform::DateTimeKind::Unspecified));
    const Registered earlyAgain(Platform::DateTime(2019, 10, 31, 9, 0, 0, Platform::DateTimeKind::Utc));
    // The second operand is passed by pointer, which is what makes the null case further down
    // possible.
    EXPECT_LT(ValueObjectExt::Compare(early, &late), 0);
    EXPECT_GT(ValueObjectExt::Compare(late, &early), 0);
    EXPECT_EQ(ValueObjectExt::Compare(early, &earlyAgain), 0) << "kinds play no part";
    // The two operands may be of different value types as long as both hold a date.
    EXPECT_EQ(ValueObjectExt::Compare(Event::StartAt(early.Value()), &earlyAgain), 0);
    EXPECT_EQ(early.CompareTo(late), -1);
    // CompareTo also takes the bare date, not only another value object.
    EXPECT_EQ(late.CompareTo(early.Value()), 1);
    EXPECT_LT(early, late);

    try {
        // The cast gives the null pointer a type; a bare nullptr would not tell the call which
        // kind of value is meant.
        ValueObjectExt::Compare(early, static_cast<const Registered*>(nullptr));
        ADD_FAILURE() << "accepted";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_FALSE(error.HasMessage());
    }
}

TEST(DistinctTest, KeepsTheFirstElementOfEachKeyInSourceOrder) {
    using Entry = std::pair<Card::CardId, std::string>;
    // The key is the id alone, so entries with different texts still count as duplicates.
    const auto byId = [](const Entry& entry) { return entry.first; };
    EXPECT_TRUE(Linq::ExtensionMethods::Distinct(std::vector<Entry>{}, byId).empty());

    // Id 3 occurs twice: "a" is kept because it comes first and "c" is dropped, while the rest
    // stay in source order.
    const std::vector<Entry> entries{
        {Card::CardId(3), "a"}, {Card::CardId(1), "b"}, {Card::CardId(3), "c"}, {Card::CardId(2), "d"}};
    const std::vector<Entry> expected{{Card::CardId(3), "a"}, {Card::CardId(1), "b"}, {Card::CardId(2), "d"}};
    EXPECT_EQ(Linq::ExtensionMethods::Distinct(entries, byId), expected);

    // Reference keys compare by identity.
    auto shared = std::make_shared<int>(1);
    // All three point to the value 1, but there are only two objects, so two elements remain.
    // Comparing the pointed-to values would leave one.
    const std::vector<std::shared_ptr<int>> pointers{shared, std::make_shared<int>(1), shared};
    EXPECT_EQ(Linq::ExtensionMethods::Distinct(pointers, [](const auto& p) { return p; }).size(), 2U);
}

}  // namespace
}  // namespace VRDA::Domain
