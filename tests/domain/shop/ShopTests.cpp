/*
 * Checks the values the shop derives or carries: birth year and month joined into one number, the
 * stock of card capacity extensions, product identity, and the contents of a granted purchase. The
 * tables list ordinary inputs beside odd ones, because the results for negative, zero and
 * oversized values are part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <limits>

#include "domain/shop/BirthInfo.h"
#include "domain/shop/CardCapacityProductFactory.h"
#include "domain/shop/GrantPurchase.h"
#include "domain/shop/IRepository.h"
#include "domain/shop/ProductFactory.h"

namespace VRDA::Domain::Shop {
namespace {

// The month is padded to two digits and appended to the year as text: 1998 and 4 give 199804. The
// year is not padded, so 998 gives 99804, and a three-digit month is kept whole, giving 1998123.
TEST(BirthInfoTest, YearAndMonthAreWrittenPaddedAndReadBackAsOneNumber) {
    struct Case {
        std::int32_t year;
        std::int32_t month;
        std::int32_t expected;
    };
    for (const Case& c : {Case{1998, 4, 199804}, Case{2001, 12, 200112}, Case{998, 4, 99804},
                          Case{12345, 1, 1234501}, Case{1998, 123, 1998123}, Case{-5, 4, -504}}) {
        EXPECT_EQ(BirthInfo(c.year, c.month).BirthYearMonth(), c.expected) << c.year << "/" << c.month;
    }
    EXPECT_EQ(BirthInfo(199804).BirthYearMonth(), 199804);
}

// A negative month puts a minus sign inside the text, which is no number. 99999999 with month 1
// reads 9999999901, which is a number but does not fit 32 bits, hence the different exception.
TEST(BirthInfoTest, ATextThatIsNoNumberOrTooLargeThrows) {
    EXPECT_THROW(BirthInfo(1998, -1), Platform::FormatException);
    EXPECT_THROW(BirthInfo(99999999, 1), Platform::OverflowException);
    EXPECT_THROW(BirthInfo(std::numeric_limits<std::int32_t>::max(), 12), Platform::OverflowException);
}

// Extensions bought are (capacity - 100) / unit with the fraction dropped: 124 gives 24 / 5 = 4,
// so 10 - 4 = 6 remain. Capacity 160 would give -2 and is held at 0. A unit of 0 counts as nothing
// bought, and 95 gives -1 bought and a stock of 11.
TEST(CardCapacityProductTest, StockIsTheLimitLessTheExtensionsBought) {
    struct Case {
        std::int32_t unit;
        std::int32_t capacity;
        std::int32_t stock;
    };
    // Limit 10 and initial capacity 100 throughout.
    for (const Case& c : {Case{5, 120, 6}, Case{5, 100, 10}, Case{5, 124, 6}, Case{5, 150, 0},
                          Case{5, 160, 0}, Case{5, 154, 0}, Case{0, 120, 10}, Case{5, 95, 11}}) {
        const auto product =
            CardCapacityProductFactory::CreateFromConfiguration(50, c.unit, 10, 100, c.capacity);
        EXPECT_EQ(product->Stock(), Stock(c.stock)) << c.unit << " " << c.capacity;
        EXPECT_EQ(product->Price(), Price(50));
        EXPECT_EQ(product->AddCapacityQuantity(), Quantity(c.unit));
        EXPECT_EQ(product->CurrentCapacityQuantity(), Quantity(c.capacity));
    }
}

TEST(CardCapacityProductTest, ExtremeSettingsDoNotWrapOrTrap) {
    constexpr auto MIN = std::numeric_limits<std::int32_t>::min();
    constexpr auto MAX = std::numeric_limits<std::int32_t>::max();
    // MIN / -1 does not fit 32 bits (and traps there); computed wide, 0 - 2^31 is below 0 and so 0.
    EXPECT_EQ(CardCapacityProductFactory::CreateFromConfiguration(1, -1, 0, 0, MIN)->Stock(), Stock(0));
    // One extension below zero makes the stock MAX + 1, which must throw, not wrap to a negative
    // number.
    EXPECT_THROW(CardCapacityProductFactory::CreateFromConfiguration(1, 1, MAX, 0, -1), Platform::Exception);
}

// The lambda varies id and price alone, so the comparisons show that a different price does not
// make a different product.
TEST(ProductTest, ProductsAreEqualByIdAlone) {
    auto make = [](std::int32_t id, std::int32_t price) {
        return ProductFactory::Create({
            .id = ProductId(id),
            .platformProductId = PlatformProductId("jp.product.120"),
            .price = Price(price),
            .paidQuantity = Quantity(120),
            .freeQuantity = Quantity(10),
            .specialMention = SpecialMention("初回限定"),
            .startAt = StartAt(Platform::DateTime(2019, 1, 1)),
            .endAt = EndAt(Platform::DateTime(2020, 1, 1)),
            .seq = Seq(3),
            .stock = Stock(1),
            .isSpecial = true,
            .resourceCode = ResourceCode("shop_120"),
        });
    };
    const auto product = make(1, 120);
    EXPECT_EQ(*product, *make(1, 980));
    EXPECT_EQ(product->GetHashCode(), make(1, 980)->GetHashCode());
    EXPECT_FALSE(*product == *make(2, 120));
    EXPECT_EQ(product->PlatformProductId().Value(), "jp.product.120");
    EXPECT_EQ(product->FreeQuantity(), Quantity(10));
    EXPECT_TRUE(product->IsSpecial());
}

TEST(GrantPurchaseTest, KeepsTheCurrencyInOrderAndTheRewards) {
    // The four numbers are free total, free change, paid total and paid change. All are plain
    // integers, so swapped arguments would compile; distinct values make a swap visible.
    const GrantPurchase grant(10, 2, 300, 120,
                              {Reward::Reward(Reward::Type::Item, Reward::RewardId(5), Reward::Quantity(1))});
    EXPECT_EQ(grant.Crystal().FreeTotal, 10);
    EXPECT_EQ(grant.Crystal().FreeChange, 2);
    EXPECT_EQ(grant.Crystal().PaidTotal, 300);
    EXPECT_EQ(grant.Crystal().PaidChange, 120);
    ASSERT_EQ(grant.Rewards().size(), 1U);
    EXPECT_EQ(grant.Rewards()[0].RewardId(), Reward::RewardId(5));
}

}  // namespace
}  // namespace VRDA::Domain::Shop
