/*
 * Builds profile, point-recovery and login-bonus records from literal values and reads those
 * values back through the accessors. The constructors take runs of arguments of the same type, so
 * two swapped arguments would still compile; distinct literals make such a swap show up as a
 * failed comparison. Each test makes its own records and shares no state with the others, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/user/LoginBonusData.h"
#include "infrastructure/data/user/ProfileData.h"
#include "infrastructure/data/user/RecoveryResultData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::User;

TEST(UserProfileDataTest, ARecordWithoutBirthdayReportsNone) {
    const Platform::DateTime registered(2019, 11, 1, 9, 30, 0);
    // The three birthday fields are left out, so they take the defaults declared in Fields, which
    // the first expectations pin as false, 0 and 0. C++20 wants designators in declaration order,
    // so reordering the members of Fields means reordering this list.
    ProfileData::Fields fields{
        .rank = 12,
        .rankMax = 200,
        .nextExp = 340,
        .minExp = 1000,
        .maxExp = 1500,
        .userId = "hash",
        .userName = "プレイヤー",
        .lastName = "姓",
        .firstName = "名",
        .registrationDate = registered,
        .loginCount = 31,
        .leaderCardImageResourceId = "leader",
    };
    const ProfileData renamed(fields);
    EXPECT_FALSE(renamed.IsRegisteredBirthday());
    EXPECT_EQ(renamed.BirthMonth(), 0);
    EXPECT_EQ(renamed.BirthDay(), 0);
    EXPECT_EQ(renamed.RegistrationDate(), registered);
    EXPECT_EQ(renamed.LoginCount(), 31);
    EXPECT_EQ(renamed.NextExp(), 340);
    EXPECT_EQ(renamed.MinExp(), 1000);
    EXPECT_EQ(renamed.MaxExp(), 1500);
    EXPECT_EQ(renamed.LeaderCardImageResourceID(), "leader");

    // The same Fields object is used again with just the birthday added, so a difference between
    // the two records can come from nothing else. 29 February goes in without a year and must come
    // back unchanged as 2 and 29.
    fields.isRegisteredBirthday = true;
    fields.birthMonth = 2;
    fields.birthDay = 29;
    const ProfileData full(fields);
    EXPECT_TRUE(full.IsRegisteredBirthday());
    EXPECT_EQ(full.BirthMonth(), 2);
    EXPECT_EQ(full.BirthDay(), 29);
    EXPECT_EQ(full.LastName(), "姓");
    EXPECT_EQ(full.FirstName(), "名");
}

TEST(RecoveryResultDataTest, TheGaugeAfterComesFirstAmongTheArguments) {
    // Comparing shared pointers compares addresses, so the record has to keep this very object; an
    // equal copy would fail.
    auto after = std::make_shared<const PointData>(12, 10, Platform::TimeSpan());
    // The numbers fit together: 2 before plus 10 recovered gives the 12 that PointData receives
    // first, as 7 plus 5 does for the item below.
    const RecoveryByCrystalResultData crystal(after, 2, 10, 90, 400);
    EXPECT_EQ(crystal.AfterPointData(), after);
    EXPECT_EQ(crystal.BeforePointData(), 2);
    EXPECT_EQ(crystal.RecoveryValue(), 10);
    EXPECT_EQ(crystal.PaidCrystal(), 90);
    EXPECT_EQ(crystal.FreeCrystal(), 400);

    auto item = std::make_shared<const Item::ItemData>(1001, "FP回復", "", 4, "item_1001");
    const RecoveryByItemResultData byItem(after, 7, 5, item);
    EXPECT_EQ(byItem.BeforePointData(), 7);
    EXPECT_EQ(byItem.RecoveryValue(), 5);
    EXPECT_EQ(byItem.ItemData(), item);
}

TEST(LoginBonusDataTest, EachBonusAnswersItsKind) {
    const Platform::DateTime start(2020, 5, 1, 0, 0, 0);
    const Platform::DateTime end(2020, 5, 7, 23, 59, 59);
    const struct {
        Shared<LoginBonusData> bonus;
        LoginBonusData::Kind kind;
    } cases[] = {
        {std::make_shared<const DailyLoginBonusData>(1, "おはよう", "", "stand", "voice"),
         LoginBonusData::Kind::Daily},
        {std::make_shared<const TotalLoginBonusData>("クリスタル", 50, 30, "thumb"),
         LoginBonusData::Kind::Total},
        {std::make_shared<const BirthdayLoginBonusData>(1, true, "おめでとう", "ミナト", 5, 3, "thumb",
                                                        "stand", "v"),
         LoginBonusData::Kind::Birthday},
        {std::make_shared<const CampaignLoginBonusData>(1, "", start, end, "bg", "logo", "thumb", "stand",
                                                        ""),
         LoginBonusData::Kind::Campaign},
        {std::make_shared<const EventLoginBonusData>(1, "", start, end, "bg", "logo", "illust", "thumb"),
         LoginBonusData::Kind::Event},
    };
    // The kind is printed as a number so that a failure tells which row of the table it came from.
    for (const auto& c : cases) {
        EXPECT_EQ(c.bonus->BonusKind(), c.kind) << static_cast<int>(c.kind);
    }
    // A reward without picture keeps an empty, present thumbnail.
    EXPECT_EQ(cases[0].bonus->ThumbnailResourceID(), "");
    // The cast is unchecked and holds because row 1 of the table is built as a
    // TotalLoginBonusData; move the rows and this index has to move too.
    const auto& total = static_cast<const TotalLoginBonusData&>(*cases[1].bonus);
    EXPECT_EQ(total.ItemName(), "クリスタル");
    EXPECT_EQ(total.Quantity(), 50);
    EXPECT_EQ(total.LoginCount(), 30);
    EXPECT_EQ(total.ThumbnailResourceID(), "thumb");
}

TEST(LoginBonusDataTest, BackgroundAndLogoKeepTheirMeaningWhateverTheArgumentOrder) {
    const Platform::DateTime start(2020, 5, 1, 0, 0, 0);
    const Platform::DateTime end(2020, 5, 7, 23, 59, 59);
    // The two constructors agree up to the logo and then part: here the illustration precedes the
    // thumbnail, while the campaign goes on with thumbnail, character image and voice.
    const EventLoginBonusData event(3, "イベント開催中", start, end, "bg_event", "logo_event", "illust",
                                    "thumb");
    EXPECT_EQ(event.BgImageResourceID(), "bg_event");
    EXPECT_EQ(event.LogoImageResourceID(), "logo_event");
    EXPECT_EQ(event.IllustResourceID(), "illust");
    EXPECT_EQ(event.ThumbnailResourceID(), "thumb");
    EXPECT_EQ(event.StartDate(), start);
    EXPECT_EQ(event.EndDate(), end);

    const CampaignLoginBonusData campaign(3, "", start, end, "bg_campaign", "logo_campaign", "thumb", "stand",
                                          "voice");
    EXPECT_EQ(campaign.BgImageResourceID(), "bg_campaign");
    EXPECT_EQ(campaign.LogoImageResourceID(), "logo_campaign");
    EXPECT_EQ(campaign.ThumbnailResourceID(), "thumb");
    EXPECT_EQ(campaign.CharacterImageResourceID(), "stand");
    EXPECT_EQ(campaign.CharacterVoiceResourceID(), "voice");
}

}  // namespace
