/*
 * Checks that a present expires only when built with a limit date, and that the thumbnail's item
 * type keeps its numeric values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/presentbox/PresentBoxInfoData.h"
#include "infrastructure/data/presentbox/ResultData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::PresentBox;

TEST(PresentDataTest, OnlyTheFormWithALimitExpires) {
    auto icon = std::make_shared<const PresentThumbnailData>(PresentThumbnailData::ItemType::Card, false,
                                                             "card_icon");
    const Platform::DateTime acquired(2020, 3, 1, 10, 0, 0);
    const Platform::DateTime limit(2020, 3, 31, 23, 59, 59);

    // The ID is larger than any 32-bit integer can hold (the unsigned maximum is 4294967295), so
    // it comes back intact only if the record stores it in a wider type.
    const PresentData lasting(9000000001LL, icon, "カード", "イベント報酬", 1, acquired);
    EXPECT_FALSE(lasting.ExistsLimitDate());
    EXPECT_EQ(lasting.LimitDate(), Platform::DateTime());
    EXPECT_EQ(lasting.AcquiredDate(), acquired);
    EXPECT_EQ(lasting.ID(), 9000000001LL);
    EXPECT_EQ(lasting.ThumbnailData(), icon);

    // The two dates are adjacent arguments of the same type, acquired first and limit second;
    // swapping them would compile, and the differing values here would expose it.
    const PresentData expiring(2, icon, "クリスタル", "お詫び", 100, acquired, limit);
    EXPECT_TRUE(expiring.ExistsLimitDate());
    EXPECT_EQ(expiring.LimitDate(), limit);
    EXPECT_EQ(expiring.AcquiredDate(), acquired);
    EXPECT_EQ(expiring.ItemQuantity(), 100);
    EXPECT_EQ(expiring.ItemDescript(), "お詫び");
}

// The numbers jump from 1 to 3, so these values cannot be used as consecutive indexes, and a new
// enumerator must not shift None.
TEST(PresentThumbnailDataTest, ItemTypeHasNoTwoAndNoneIsThree) {
    EXPECT_EQ(static_cast<int>(PresentThumbnailData::ItemType::Item), 0);
    EXPECT_EQ(static_cast<int>(PresentThumbnailData::ItemType::Card), 1);
    EXPECT_EQ(static_cast<int>(PresentThumbnailData::ItemType::None), 3);
}

}  // namespace
