/*
 * Checks that leaving out the stock argument makes a product unlimited, while any given stock,
 * even 0, makes it limited.
 */
#include <gtest/gtest.h>

#include "infrastructure/data/shop/ProductData.h"

namespace {

using VRDA::Infrastructure::Data::Shop::ProductData;

TEST(ProductDataTest, TheFormWithoutStockIsUnlimited) {
    const ProductData unlimited(1, 10, 120, 120, false, "", "shop_crystal_01");
    EXPECT_TRUE(unlimited.IsInfinite());
    EXPECT_EQ(unlimited.RemainNum(), 0);
    EXPECT_EQ(unlimited.ThumbnailResourseID(), "shop_crystal_01");

    const ProductData limited(2, 20, 1200, 980, 3, true, "初回限定", "shop_crystal_02");
    EXPECT_FALSE(limited.IsInfinite());
    EXPECT_EQ(limited.RemainNum(), 3);
    EXPECT_TRUE(limited.IsSpecial());
    EXPECT_EQ(limited.SpecialMention(), "初回限定");
    EXPECT_EQ(limited.SortOrder(), 20);
    EXPECT_EQ(limited.Quantity(), 1200);
    EXPECT_EQ(limited.Price(), 980);

    // Reports the same RemainNum of 0 as the unlimited product above, so only IsInfinite tells a
    // sold-out product from one that never runs out.
    const ProductData soldOut(3, 30, 50, 50, 0, false, "", "t");
    EXPECT_FALSE(soldOut.IsInfinite());
    EXPECT_EQ(soldOut.RemainNum(), 0);
}

}  // namespace
