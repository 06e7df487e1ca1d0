/*
 * Checks that paid and free crystals add up to a total, and that quantities throw instead of
 * leaving the range from 0 to the largest 32-bit value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "domain/crystal/CrystalFactory.h"
#include "domain/crystal/QuantityExt.h"

namespace VRDA::Domain::Crystal {
namespace {

constexpr std::int32_t INT_MAX32 = std::numeric_limits<std::int32_t>::max();

TEST(CrystalTest, TotalIsPaidPlusFreeAndRefusesToPassTheLargestAmount) {
    const auto crystal = CrystalFactory::Create(Quantity(30), Quantity(12));
    EXPECT_EQ(crystal->PaidQuantity(), Quantity(30));
    EXPECT_EQ(crystal->FreeQuantity(), Quantity(12));
    EXPECT_EQ(crystal->TotalQuantity(), Quantity(42));
    EXPECT_EQ(CrystalFactory::Create(Quantity(0), Quantity(0))->TotalQuantity(), QuantityMin());
    // This sum lands exactly on the limit and is still allowed.
    EXPECT_EQ(CrystalFactory::Create(Quantity(INT_MAX32 - 1), Quantity(1))->TotalQuantity(),
              Quantity(INT_MAX32));
    // One more is refused by Create itself, so the failure appears when the crystal is made and
    // not when its total is read.
    EXPECT_THROW(CrystalFactory::Create(Quantity(INT_MAX32), Quantity(1)), Platform::Exception);
}

TEST(CrystalQuantityTest, ArithmeticStaysInRangeOrThrows) {
    EXPECT_EQ(Quantity(5) - Quantity(5), Quantity(0));
    // The result would be -1, below the smallest quantity.
    EXPECT_THROW(Quantity(5) - Quantity(6), Platform::Exception);
    EXPECT_THROW(Quantity(INT_MAX32) + Quantity(INT_MAX32), Platform::Exception);
    EXPECT_TRUE(Quantity(1) < Quantity(2));
    EXPECT_TRUE(Quantity(3) > Quantity(2));
    EXPECT_FALSE(Quantity(2) > Quantity(2));
}

}  // namespace
}  // namespace VRDA::Domain::Crystal
