/*
 * Exercises the home screen record and the smaller records it carries: banners, favourite cards
 * and speech lines. The home tests start from one helper that fills every field with known values,
 * then vary the present limit or replace the fighter list and check what changed and what stayed.
 * The banner and speech tests build their records directly and look at the values a constructor
 * sets when it is not given them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "infrastructure/data/mypage/MypageInfoData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Mypage;

// The fixed values here (one banner, one popup, badge counts 2, 5 and 0, and the true flag) are
// repeated as expectations in the UpdateVoiceList test, so change both together.
MypageInfoData MakeHome(std::int32_t presentRecieveLimit, List<FavoriteCardData> fighters = {}) {
    return MypageInfoData(presentRecieveLimit, "https://news.example.test/content/news",
                          {std::make_shared<const GachaBannerData>(1, 21, "banner_1")}, std::move(fighters),
                          {{90001, "https://news.example.test/popup/1"}}, 2, 5, true, 0);
}

// The warning has a lower bound as well as an upper one: 1 and 3 show it, 0 and 4 do not. Negative
// limits stay hidden down to INT32_MIN, and the limit itself is still returned unchanged.
TEST(MypageInfoDataTest, ThePresentWarningCoversOneToThreeDays) {
    const struct {
        std::int32_t limit;
        bool shown;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {INT32_MIN, false}};
    for (const auto& c : cases) {
        const MypageInfoData home = MakeHome(c.limit);
        EXPECT_EQ(home.IsDisplayPresentCaution(), c.shown) << c.limit;
        EXPECT_EQ(home.PresentRecieveLimit(), c.limit);
    }
}

TEST(MypageInfoDataTest, UpdateVoiceListReplacesTheFightersOnly) {
    auto before = std::make_shared<const FavoriteCardData>(101, "カード", List<SpeechData>{}, "img", true);
    auto after =
        std::make_shared<const FavoriteCardData>(102, "別のカード", List<SpeechData>{}, "img2", false);
    MypageInfoData home = MakeHome(2, {before});
    // Plain auto takes a copy, so the later comparison is against the banners as they were before
    // the update.
    const auto banners = home.BannerList();

    home.UpdateVoiceList({after});

    ASSERT_EQ(home.FighterList().size(), 1u);
    // Shared pointers compare by address, so this asks for the very object passed in, not one with
    // equal contents. The size check before it stops the test rather than index an empty list.
    EXPECT_EQ(home.FighterList()[0], after);
    EXPECT_TRUE(home.IsDisplayPresentCaution());
    EXPECT_EQ(home.PresentRecieveLimit(), 2);
    EXPECT_EQ(home.BannerList(), banners);
    EXPECT_EQ(home.InformationURL(), "https://news.example.test/content/news");
    ASSERT_EQ(home.PopupInformationList().size(), 1u);
    EXPECT_EQ(home.PopupInformationList()[0].first, 90001);
    EXPECT_EQ(home.MissionBadgeCount(), 2);
    EXPECT_EQ(home.PresentBadgeCount(), 5);
    EXPECT_TRUE(home.IsJustCleardMission());
    EXPECT_EQ(home.SnsBadgeCount(), 0);
}

// A campaign banner takes a page URL and reports place 0; the gacha and two event banners take a
// place ID and report no URL. Type therefore decides which of the two fields is meaningful.
TEST(BannerDataTest, EachBannerFixesItsKindAndTheFieldItDoesNotUse) {
    const struct {
        Shared<BannerData> banner;
        BannerData::BannerType type;
        const char* pageUrl;
        std::int32_t placeId;
    } cases[] = {
        {std::make_shared<const CampaignBannerData>(1, "https://c", "b1"), BannerData::BannerType::Campaign,
         "https://c", 0},
        {std::make_shared<const GachaBannerData>(2, 21, "b2"), BannerData::BannerType::Gacha, "", 21},
        {std::make_shared<const DropEventBannerData>(3, 31, "b3"), BannerData::BannerType::DropEvent, "", 31},
        {std::make_shared<const IntrusionEventBannerData>(4, 41, "b4"),
         BannerData::BannerType::IntrusionEvent, "", 41},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.banner->Type(), c.type) << c.banner->ID();
        EXPECT_EQ(c.banner->PageUrl(), c.pageUrl) << c.banner->ID();
        EXPECT_EQ(c.banner->PlaceID(), c.placeId) << c.banner->ID();
    }
    EXPECT_EQ(cases[1].banner->ThumbnailResourceID(), "b2");
}

TEST(SpeechDataTest, ALineHasAVoiceOnlyWhenGivenOne) {
    const SpeechData silent(5, "おはよう");
    EXPECT_FALSE(silent.ExistsVoice());
    // The voice is an optional, so a silent line holds no ID at all and must be tested before its
    // value is read.
    EXPECT_FALSE(silent.VoiceResourceID().has_value());

    const SpeechData voiced(6, "こんにちは", "voice_003_mypage_06");
    EXPECT_TRUE(voiced.ExistsVoice());
    EXPECT_EQ(voiced.VoiceResourceID(), "voice_003_mypage_06");
    EXPECT_EQ(voiced.Speech(), "こんにちは");
}

}  // namespace
