/*
 * Checks possessed items: using up a quantity, expiry against the game clock, equality with other
 * items and with master items, membership in groups, and the small value types around them. Using
 * an item answers either a copy with the remaining quantity or a failure with an error code, and
 * the held item itself does not change. Tests that depend on time use the clock fixture, whose
 * Start is the current time until Advance moves it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "domain/item/Item.h"
#include "domain/item/ItemFactory.h"
#include "domain/item/ItemIdExt.h"
#include "domain/possessionitem/ICache.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/possessionitem/ItemFactory.h"
#include "domain/possessionitem/QuantityExt.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/domain/GameClockFixture.h"

namespace VRDA::Domain::PossessionItem {
namespace {

using Item::ItemGroup;
using System::Handling::ErrorCode;

// The sequence numbers differ by group, 3 in All and 1 in TpRecover, so a lookup in the wrong
// group would show up.
Item::IItem::GroupMap Groups() {
    return {{ItemGroup::All, Item::Seq(3)}, {ItemGroup::TpRecover, Item::Seq(1)}};
}

// Quantity, expiry and id are the only things that vary. By default the item never expires and has
// id 11, the id the equality test also gives its master item.
std::shared_ptr<const IItem> Held(
    std::int32_t quantity,
    std::shared_ptr<const Item::IExpirationAt> expiry = Item::ExpirationAt::Unlimited(),
    std::int32_t id = 11) {
    return ItemFactory::Create(Item::ItemId(id), Groups(), Item::Name("スタミナドリンク"),
                               Item::Description("TPを回復"), Item::UseEffect::TpRecovery,
                               Item::EffectValue(50), Quantity(quantity), std::move(expiry),
                               ResourceCode("item_11"));
}

using PossessedItemTest = Testing::GameClockFixture;

TEST_F(PossessedItemTest, UsingAQuantityAnswersACopyHoldingTheRest) {
    const auto item = Held(3);
    // Using all 3 is allowed and leaves an item with quantity 0, not a failure or a null.
    const auto used = item->UseSpecifiedQuantity(Quantity(3));
    ASSERT_TRUE(used.IsSuccess());
    const auto& rest = *used.AsSuccess()->Result();
    EXPECT_EQ(rest.Quantity(), Quantity(0));
    EXPECT_EQ(rest.Id(), item->Id());
    EXPECT_EQ(rest.Name(), item->Name());
    EXPECT_EQ(rest.EffectValue(), item->EffectValue());
    EXPECT_EQ(rest.ExpirationAt(), item->ExpirationAt());
    EXPECT_EQ(item->Quantity(), Quantity(3));
}

// Asking for 4 of 3 is an ordinary failure: it carries an error code and no exception, and nothing
// is deducted.
TEST_F(PossessedItemTest, ShortageAndExpiryAreFailuresAndExpiryIsCheckedFirst) {
    const auto item = Held(3);
    const auto shortage = item->UseSpecifiedQuantity(Quantity(4));
    ASSERT_TRUE(shortage.IsFailure());
    EXPECT_EQ(shortage.AsFailure()->ErrorCode(), ErrorCode::E31000002);
    EXPECT_EQ(shortage.AsFailure()->Exception(), nullptr);
    EXPECT_EQ(item->Quantity(), Quantity(3));

    // The expiry lies one second before the current time. The second call below asks for 11 of 10
    // and is thus both expired and short, yet it reports the expiry code, so that check runs
    // first.
    const auto expired =
        Held(10, Item::ExpirationAt::CreateLimited(Start() - Platform::TimeSpan::FromSeconds(1)));
    EXPECT_EQ(expired->UseSpecifiedQuantity(Quantity(1)).AsFailure()->ErrorCode(), ErrorCode::E21000000);
    EXPECT_EQ(expired->UseSpecifiedQuantity(Quantity(11)).AsFailure()->ErrorCode(), ErrorCode::E21000000);
}

TEST_F(PossessedItemTest, ALimitedExpiryIsReachedOnlyOnceTheGameClockPassesIt) {
    // The expiry equals the current time, which still counts as usable. Only a clock strictly past
    // it expires the item, hence the one-second advance.
    const auto expiry = Item::ExpirationAt::CreateLimited(Start());
    EXPECT_FALSE(expiry->IsExpired());
    const auto item = Held(1, expiry);
    EXPECT_TRUE(item->UseSpecifiedQuantity(Quantity(1)).IsSuccess());
    Advance(Platform::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(expiry->IsExpired());
    // The same item succeeded above and now fails, so expiry is judged at the time of use and not
    // fixed when the item is created.
    EXPECT_EQ(item->UseSpecifiedQuantity(Quantity(1)).AsFailure()->ErrorCode(), ErrorCode::E21000000);

    EXPECT_FALSE(Item::ExpirationAt::Unlimited()->IsExpired());
    EXPECT_EQ(Item::ExpirationAt::Unlimited()->Value(), Platform::DateTime::MaxValue());
    // Compares pointers: every call answers the same shared object, which is what lets other tests
    // compare an unlimited expiry with plain equality.
    EXPECT_EQ(Item::ExpirationAt::Unlimited(), Item::ExpirationAt::Unlimited());
}

TEST(ItemTest, PossessedItemsAreEqualByIdWhateverTheyHold) {
    const auto master = Item::ItemFactory::Create(Item::ItemId(11), Groups(), Item::Name("n"),
                                                  Item::Description("d"), Item::UseEffect::None,
                                                  Item::EffectValue::DefaultEffect(), ResourceCode("r"));
    EXPECT_EQ(*Held(3), *Held(9));
    // Possessed and master items of one id must hash alike, because the master counts as equal to
    // the possessed item.
    EXPECT_EQ(Held(3)->GetHashCode(), master->GetHashCode());
    EXPECT_FALSE(*Held(3) == *Held(3, Item::ExpirationAt::Unlimited(), 12));
    // A master item equals any item of its id; a possessed one only another possessed one.
    EXPECT_TRUE(*master == *Held(3));
    EXPECT_FALSE(*Held(3) == *master);
    EXPECT_EQ(master->ExpirationAt(), Item::ExpirationAt::Unlimited());
}

TEST(ItemTest, GroupsAndTheirOrder) {
    const auto item = Held(1);
    EXPECT_TRUE(Item::Item::HasBelong(*item, ItemGroup::TpRecover));
    EXPECT_FALSE(Item::Item::HasBelong(*item, ItemGroup::Ticket));
    EXPECT_EQ(Item::Item::GetSequenceInGroup(*item, ItemGroup::All), Item::Seq(3));
    // Asking for the position in a group the item is not in throws, so HasBelong should be asked
    // first.
    EXPECT_THROW(Item::Item::GetSequenceInGroup(*item, ItemGroup::Ticket), Platform::KeyNotFoundException);

    EXPECT_EQ(ItemGroup::CreateBy(7), ItemGroup::Ticket);
    EXPECT_EQ(ItemGroup::NameOf(ItemGroup::CreateBy(7)).Value(), "チケット");
    EXPECT_EQ(ItemGroup::NameOf(ItemGroup::All).Value(), "全アイテム");
    EXPECT_EQ(ItemGroup::NameOf(ItemGroup::GrowthCard).Value(), "カード育成");
    // 0 and 10 have no group and throw, while 7 maps to the ticket group.
    EXPECT_THROW(ItemGroup::CreateBy(0), Platform::InvalidOperationException);
    EXPECT_THROW(ItemGroup::CreateBy(10), Platform::InvalidOperationException);
}

TEST(ItemTest, ValuesOfItems) {
    // The answer is the difference, 2 - 5 = -3, and not just a sign.
    EXPECT_EQ(Item::Seq(2).CompareTo(Item::Seq(5)), -3);
    // A plain 32-bit subtraction would wrap here and flip the sign, which would break sorting.
    // Only the sign is checked for these extremes.
    EXPECT_LT(Item::Seq(std::numeric_limits<std::int32_t>::min()).CompareTo(Item::Seq(1)), 0);
    EXPECT_GT(Item::Seq(std::numeric_limits<std::int32_t>::max()).CompareTo(Item::Seq(-1)), 0);
    EXPECT_EQ(Item::EffectValue::DefaultEffect(), Item::EffectValue(0));
    EXPECT_EQ(Item::FromRewardId(Reward::RewardId(8)), Item::ItemId(8));

    EXPECT_EQ(FromReward(Reward::Quantity(4)), Quantity(4));
    // A reward's quantity can be built with -1, but the conversion refuses it, so a negative
    // amount never becomes a possessed quantity.
    EXPECT_THROW(FromReward(Reward::Quantity(-1)), Platform::Exception);
    EXPECT_EQ(Quantity(5) - Quantity(5), Quantity(0));
    EXPECT_THROW(Quantity(5) - Quantity(6), Platform::Exception);
    EXPECT_TRUE(Quantity(1) < Quantity(2));
    EXPECT_TRUE(Quantity(2) > Quantity(1));
}

}  // namespace
}  // namespace VRDA::Domain::PossessionItem
