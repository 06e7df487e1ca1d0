// The registry's facades over the real repositories, the signed client over the fake game server
// and the sample master and resource data: the start of a session as the title screen and the
// home screen ask for it.
#include <gtest/gtest.h>

#include <string>

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IMypageApi.h"
#include "infrastructure/api/ITitleApi.h"
#include "infrastructure/api/IUserApi.h"
#include "tests/support/api/FacadeTest.h"

namespace VRDA::Infrastructure::Api {
namespace {

// Card 101 of fighter 1 with one line; a notice of type 2 (a cleared mission).
constexpr const char* HOME =
    R"({"characters":[{"fighter_id":101,"total_favorite_points":12,"card_id":101,"card_graphic":0,)"
    R"("voices":[{"voice_id":1002}]}],"notice_dialogs":[{"dialog":2,"require_check":1}],)"
    R"("is_beginner":0,"badges":[{"menu":6,"count":3}]})";
constexpr const char* NEWS = R"({"news_list":[{"id":900,"sort_num":1,"type":0,"url":"/news/900"}]})";

class RegistryEndToEndTest : public Tests::Support::Api::FacadeTest {};

TEST_F(RegistryEndToEndTest, TitleThenLoginThenTheHomeData) {
    OpenSampleMaster();
    SetGameTime(Platform::DateTime(2025, 6, 1, 13, 0, 0));
    server.Reply("/login", R"({"authorized":"1"})");
    server.Reply("/myPage", HOME);
    server.Web()->Script(std::string(WebBase) + "/content/wp-json/search/v1/news-for-mypage",
                         Tests::Support::FakeReply::Ok(NEWS));
    ApiManager apis;

    const auto title = Await(apis.TitleApi().GetTitleResourceList());
    ASSERT_TRUE(title.IsSuccess());
    ASSERT_TRUE(title.Data());

    ASSERT_TRUE(Await(apis.UserApi().Login()).IsSuccess());
    EXPECT_EQ(server.Last("/login").body,
              std::string(R"({"userId":")") + UserHash + R"(","authKey":")" + AuthKey + R"("})");

    const auto home = Await(apis.MypageApi().GetMypageInfo());
    ASSERT_TRUE(home.IsSuccess()) << home.ErrorCode();
    const auto& info = *home.Data();
    ASSERT_EQ(info.FighterList().size(), 1u);
    EXPECT_EQ(info.FighterList()[0]->ID(), 101);
    EXPECT_EQ(info.FighterList()[0]->FighterName(), "天城 ハヤト");
    EXPECT_FALSE(info.FighterList()[0]->SpeechList().empty());
    EXPECT_EQ(info.MissionBadgeCount(), 3);
    EXPECT_TRUE(info.IsJustCleardMission());
    // The welcome banner is a campaign banner whose page is a path on the web-content host.
    ASSERT_EQ(info.BannerList().size(), 4u);
    EXPECT_EQ(info.BannerList()[3]->PageUrl(), "/content/news/welcome");
    ASSERT_EQ(info.PopupInformationList().size(), 1u);
    EXPECT_EQ(info.PopupInformationList()[0].first, 900);
    EXPECT_EQ(apis.CreatedCount(), 3u);  // title, user and home
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
