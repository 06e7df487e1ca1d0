/*
 * Checks the converters that turn master data rows into domain objects. Two helpers build a valid
 * fighter and a valid item; the failure cases break one thing in a fresh copy, so a throw points
 * at that one thing. The remaining rows are filled in by hand inside their tests. Rows live in
 * memory and go straight to the converter, with no database involved, and the results are read
 * back through the domain objects. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "domain/item/ExpirationAt.h"
#include "domain/system/NonLimit.h"
#include "infrastructure/db/master/CampaignExt.h"
#include "infrastructure/db/master/EventExt.h"
#include "infrastructure/db/master/FighterExt.h"
#include "infrastructure/db/master/FighterProfile.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/FighterStatus.h"
#include "infrastructure/db/master/IExpStatusExt.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/db/master/ItemUseEffect.h"
#include "infrastructure/db/master/ShopProductExt.h"
#include "infrastructure/db/master/UseEffectExt.h"
#include "infrastructure/db/master/VoiceExt.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace VRDA::Infrastructure::DB::Master;
using Platform::DateTime;
using VRDA::Domain::Item::UseEffect;

// Attack and agility are 10 and 20 times the rank, so the numbers in a converted fighter tell
// which status was picked: rank 2 gives 20 and 40. HP is passed separately so that a test can
// supply a bad one.
std::shared_ptr<const FighterStatus> Status(int rank, std::int64_t minExp, std::int64_t maxExp, int hp) {
    auto status = std::make_shared<FighterStatus>(FighterStatus{1, rank, hp, 10 * rank, 20 * rank, {}});
    status->FighterRank = std::make_shared<const FighterRank>(FighterRank{rank, minExp, maxExp});
    return status;
}

// Returns a new fighter by value, so a test can break its copy freely. The ranges 0 to 99 and 100
// to 199 meet without overlapping: each experience from 0 to 199 belongs to exactly one rank, and
// 200 to none.
Fighter MakeFighter() {
    Fighter fighter;
    fighter.FighterId = 1;
    fighter.FirstName = "ハヤト";
    fighter.FullName = "天城 ハヤト";
    fighter.VoiceActor = "声優";
    fighter.Skill1Name = "連撃";
    // The row holds two characters here, a backslash and an n; the converter has to turn the pair
    // into one line break.
    fighter.Skill1Description = "一\\n二";
    fighter.ResourceCode = "fighter_0001";
    FighterProfile profile;
    profile.FighterId = 1;
    profile.Birthday = "4月12日";
    profile.Hobby = "ロード\\nワーク";
    fighter.FighterProfile = std::make_shared<const FighterProfile>(profile);
    fighter.FighterStatuses = {Status(1, 0, 99, 100), Status(2, 100, 199, 110)};
    return fighter;
}

// Probes the border between two ranks: 99 is the last value of rank 1 and 100 the first of rank 2,
// so both ends of a range count as inside it.
TEST(FighterConverterTest, TheRankIsTheOneWhoseRangeHoldsTheExperience) {
    const Fighter fighter = MakeFighter();
    const auto atTop = FighterExt::Convert(fighter, 99, 500, 20, true);
    EXPECT_EQ(atTop->Rank().Value(), 1);
    // The maximum comes from the argument, 20, not from the highest status row, which is 2.
    EXPECT_EQ(atTop->MaxRank().Value(), 20);
    EXPECT_EQ(atTop->MinExp().Value(), 0);
    EXPECT_EQ(atTop->MaxExp().Value(), 99);
    EXPECT_EQ(atTop->Exp().Value(), 99);
    EXPECT_EQ(atTop->Friendship().Value(), 500);
    EXPECT_TRUE(atTop->IsPartner());
    EXPECT_EQ(atTop->HP().Value(), 100.0F);
    EXPECT_EQ(atTop->Name().Value(), "ハヤト");
    EXPECT_EQ(atTop->FullName().Value(), "天城 ハヤト");
    EXPECT_EQ(atTop->Skill1()->Body().Value(), "一\n二");
    EXPECT_EQ(atTop->Profile().CV().Value(), "声優");
    EXPECT_EQ(atTop->Profile().Hobby().Value(), "ロード\nワーク");
    EXPECT_EQ(atTop->Profile().Birthday().Value(), "4月12日");

    const auto next = FighterExt::Convert(fighter, 100, 0, 20, false);
    EXPECT_EQ(next->Rank().Value(), 2);
    EXPECT_EQ(next->Attack().Value(), 20);
    EXPECT_EQ(next->Agility().Value(), 40);

    // 200 lies above the last range, and the converter throws instead of settling for the highest
    // rank.
    EXPECT_THROW(FighterExt::Convert(fighter, 200, 0, 20, false), Platform::InvalidOperationException);
    Fighter withoutProfile = MakeFighter();
    withoutProfile.FighterProfile = nullptr;
    // Experience 0 fits rank 1, which leaves the missing profile as the only cause of the throw.
    EXPECT_THROW(FighterExt::Convert(withoutProfile, 0, 0, 20, false), Platform::InvalidOperationException);
    Fighter negative = MakeFighter();
    negative.FighterStatuses = {Status(1, 0, 99, -1)};
    // The range fits again, so the HP of -1 is what fails; any exception type passes.
    EXPECT_ANY_THROW(FighterExt::Convert(negative, 0, 0, 20, false));
}

// The caller chooses only the end date. The two group rows end in different numbers, 3 and 2, so a
// lookup shows which row it reached.
Item MakeItem(DateTime endAt) {
    Item item;
    item.ItemId = 1001;
    item.ItemName = "回復薬";
    item.ItemEffectDescription = "TPを\\n回復";
    item.EndAt = endAt;
    item.ResourceCode = "item_1001";
    item.ItemDispGroups = {std::make_shared<const ItemDispGroup>(ItemDispGroup{1, 1001, 1, 3}),
                           std::make_shared<const ItemDispGroup>(ItemDispGroup{5, 1001, 1, 2})};
    item.ItemUseEffect = std::make_shared<const ItemUseEffect>(ItemUseEffect{1001, 1, 30});
    return item;
}

TEST(ItemConverterTest, GroupsEffectAndExpiry) {
    // LimitLessDate marks an item that does not expire; the converter maps it to Unlimited.
    const auto forever = ItemExt::Convert(MakeItem(VRDA::Domain::System::NonLimit::LimitLessDate()));
    EXPECT_EQ(forever->ExpirationAt(), VRDA::Domain::Item::ExpirationAt::Unlimited());
    ASSERT_EQ(forever->Types().Count(), 2u);
    // TpRecover must lead to the row that starts with 5 and ends with 2; the other row would give
    // 3.
    EXPECT_EQ(forever->Types().At(VRDA::Domain::Item::ItemGroup::TpRecover).Value(), 2);
    EXPECT_EQ(forever->UseEffect(), UseEffect::TpRecovery);
    EXPECT_EQ(forever->EffectValue().Value(), 30);
    EXPECT_EQ(forever->Description().Value(), "TPを\n回復");

    // A date in the last minute of the year 9999 is still a real limit: being far away does not
    // make an item unlimited.
    const DateTime lastSecond = DateTime(9999, 12, 31, 23, 59, 58);
    const auto limited = ItemExt::Convert(MakeItem(lastSecond), 4);
    EXPECT_NE(limited->ExpirationAt(), VRDA::Domain::Item::ExpirationAt::Unlimited());
    EXPECT_EQ(limited->ExpirationAt()->Value(), lastSecond);
    EXPECT_EQ(limited->Quantity().Value(), 4);

    // Effect and groups are both optional: without them the item gets None, the value 0 and no
    // types, and nothing throws.
    Item plain = MakeItem(VRDA::Domain::System::NonLimit::LimitLessDate());
    plain.ItemUseEffect = nullptr;
    plain.ItemDispGroups.clear();
    const auto converted = ItemExt::Convert(plain);
    EXPECT_EQ(converted->UseEffect(), UseEffect::None);
    EXPECT_EQ(converted->EffectValue().Value(), 0);
    EXPECT_EQ(converted->Types().Count(), 0u);
}

// The exception type tells the causes apart: a repeated group is a bad argument, group 10 an
// invalid operation, and effect pattern 6 a key that is not found.
TEST(ItemConverterTest, BrokenRowsThrow) {
    Item twice = MakeItem(DateTime(2030, 1, 1));
    twice.ItemDispGroups.push_back(twice.ItemDispGroups.front());
    EXPECT_THROW(ItemExt::Convert(twice), Platform::ArgumentException);

    Item unknownGroup = MakeItem(DateTime(2030, 1, 1));
    unknownGroup.ItemDispGroups = {std::make_shared<const ItemDispGroup>(ItemDispGroup{10, 1001, 1, 1})};
    EXPECT_THROW(ItemExt::Convert(unknownGroup), Platform::InvalidOperationException);

    Item unknownEffect = MakeItem(DateTime(2030, 1, 1));
    unknownEffect.ItemUseEffect = std::make_shared<const ItemUseEffect>(ItemUseEffect{1001, 6, 0});
    EXPECT_THROW(ItemExt::Convert(unknownEffect), Platform::KeyNotFoundException);

    EXPECT_ANY_THROW(ItemExt::Convert(MakeItem(DateTime(2030, 1, 1)), -1));
}

// Pattern 5 is known and maps to None, whereas 0 is unknown and throws; having no effect is not
// the same as a failed lookup.
TEST(UseEffectConverterTest, ProcessPatternsOneToFive) {
    const std::pair<int, UseEffect> cases[] = {{1, UseEffect::TpRecovery},
                                               {2, UseEffect::FpRecovery},
                                               {3, UseEffect::GachaTicket},
                                               {4, UseEffect::SelectTicket},
                                               {5, UseEffect::None}};
    for (const auto& [pattern, effect] : cases) {
        EXPECT_EQ(UseEffectExt::GetUseEffect(ItemUseEffect{1, pattern, 0}), effect);
    }
    EXPECT_THROW(UseEffectExt::GetUseEffect(ItemUseEffect{1, 0, 0}), Platform::KeyNotFoundException);
}

TEST(CampaignConverterTest, TakesTheRowAsItStandsAndRefusesUnknownKinds) {
    Campaign campaign;
    campaign.CampaignId = 3;
    campaign.CampaignType = 4;
    campaign.EffectValue = 150;
    campaign.StartAt = DateTime(2024, 1, 1);
    campaign.EndAt = DateTime(2019, 1, 1);  // ended long ago: no date rule here
    const auto converted = CampaignExt::Convert(campaign);
    EXPECT_EQ(converted->Attribute(), VRDA::Domain::Campaign::Attribute::LimitBreakItemUp);
    EXPECT_EQ(converted->Amount().Value(), 150);
    EXPECT_EQ(converted->EndAt().Value(), DateTime(2019, 1, 1));
    // The same row converted with type 4, so the kind alone causes the throw.
    campaign.CampaignType = 5;
    EXPECT_THROW(CampaignExt::Convert(campaign), Platform::InvalidOperationException);
}

TEST(EventConverterTest, TakesTheRowAsItStands) {
    Event event;
    event.EventId = 1;
    event.EventType = 2;
    event.StartAt = DateTime(2024, 1, 1);
    event.EndAt = DateTime(2034, 12, 31, 23, 59, 59);
    event.ResourceCode = "event_0001";
    const auto converted = EventExt::Convert(event);
    EXPECT_EQ(converted->Id().Value(), 1);
    EXPECT_EQ(converted->EventType(), VRDA::Domain::Event::EventType::DropEvent);
    EXPECT_EQ(converted->StartAt().Value(), DateTime(2024, 1, 1));
    EXPECT_EQ(converted->EndAt().Value(), DateTime(2034, 12, 31, 23, 59, 59));
    EXPECT_EQ(converted->ResourceCode().Value(), "event_0001");
}

TEST(VoiceConverterTest, CarriesTheFriendshipItsMissionAsksFor) {
    Voice voice;
    voice.VoiceId = 1102;
    voice.VoiceCategory = 2;
    voice.FighterId = 1;
    voice.RequireFavoritePoints = 300;
    voice.ResourceCode = "voice_0001_012";
    const auto converted = VoiceExt::Convert(voice);
    EXPECT_EQ(converted->Id().Value(), 1102);
    EXPECT_EQ(converted->Category(), VRDA::Domain::Voice::VoiceCategory::Battle);  // the number, unchanged
    EXPECT_EQ(converted->RequiredFriendship().Value(), 300);
    EXPECT_EQ(converted->ResourceCode().Value(), "voice_0001_012");
}

TEST(ExpStatusConverterTest, NextIsTheWidthOfTheRange) {
    // The width is the maximum minus the minimum, 250 - 100 = 150, with no extra one for counting
    // both ends.
    const auto status = IExpStatusExt::ConvertToExpStatus(UserRank{3, 100, 250});
    EXPECT_EQ(status->NextExp().Value(), 150);
    EXPECT_EQ(status->MinExp().Value(), 100);
    EXPECT_EQ(status->MaxExp().Value(), 250);
}

TEST(ShopProductConverterTest, TheProductIdOfThePlatform) {
    ShopProduct product;
    // Only the Apple id is filled in, so the Android call shows that it is not borrowed for the
    // other platform.
    product.AppleProductId = "jp.example.gems100";
    using PlatformType = ShopProductItem::PlatformType;
    EXPECT_EQ(ShopProductExt::CreatePlatformProductId(product, PlatformType::Android).Value(), "");
    EXPECT_EQ(ShopProductExt::CreatePlatformProductId(product, PlatformType::IOS).Value(),
              "jp.example.gems100");
    EXPECT_THROW(ShopProductExt::CreatePlatformProductId(product, static_cast<PlatformType>(3)),
                 Platform::InvalidOperationException);
}

}  // namespace
