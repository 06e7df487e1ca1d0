/*
 * Checks that campaign kinds are found by number and carry fixed names, and that campaigns are
 * compared by id alone.
 */
#include <gtest/gtest.h>

#include "domain/campaign/CampaignFactory.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Campaign {
namespace {

// The kind and the dates are fixed, so campaigns made here differ only in id and amount.
std::shared_ptr<const ICampaign> Make(std::int32_t id, std::int32_t amount) {
    return CampaignFactory::Create(CampaignId(id), Attribute::ExpUp, Amount(amount),
                                   StartAt(Platform::DateTime(2019, 10, 1)),
                                   EndAt(Platform::DateTime(2019, 11, 1)));
}

TEST(CampaignAttributeTest, CreateByAnswersTheKindWithItsNameOrRefusesAsInvalidOperation) {
    EXPECT_EQ(Attribute::CreateBy(3), Attribute::FightStarUp);
    EXPECT_EQ(Attribute::NameOf(Attribute::CreateBy(3)).Value(), "ファイトスターアップキャンペーン");
    EXPECT_EQ(Attribute::NameOf(Attribute::ExpUp).Value(), "経験値アップキャンペーン");
    EXPECT_EQ(Attribute::NameOf(Attribute::FriendshipUp).Value(), "親密度アップキャンペーン");
    EXPECT_EQ(Attribute::NameOf(Attribute::LimitBreakItemUp).Value(), "上限突破素材アップキャンペーン");
    // Comparing addresses shows that NameOf returns a reference to one shared name for each lookup
    // of the same kind.
    EXPECT_EQ(&Attribute::NameOf(Attribute::ExpUp), &Attribute::NameOf(Attribute::CreateBy(1)));
    // 0 and 5 belong to no kind, and the lookup throws instead of falling back to a default.
    EXPECT_THROW(Attribute::CreateBy(0), Platform::InvalidOperationException);
    EXPECT_THROW(Attribute::CreateBy(5), Platform::InvalidOperationException);
}

TEST(CampaignTest, CampaignsWithTheSameIdAreEqualWhateverTheirAmount) {
    const auto first = Make(7, 10);
    // The amounts 10 and 99 differ, yet the shared id 7 makes the campaigns equal, and their
    // hashes must then match too.
    EXPECT_EQ(*first, *Make(7, 99));
    EXPECT_EQ(first->GetHashCode(), Make(7, 99)->GetHashCode());
    EXPECT_FALSE(*first == *Make(8, 10));
    EXPECT_EQ(first->Amount(), Amount(10));
    EXPECT_EQ(first->EndAt().Value(), Platform::DateTime(2019, 11, 1));
}

}  // namespace
}  // namespace VRDA::Domain::Campaign
