// The home screen and the take-over by id and password through their use cases over the real
// repositories: the take-over against a real save file in a data folder of its own, the home data
// on the sample master data, and once over curl against a game server and a news server on
// 127.0.0.1, the news server refusing anything but its Basic credentials.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "domain/mypage/IMypage.h"
#include "domain/system/Protocol.h"
#include "infrastructure/repository/MypageRepository.h"
#include "infrastructure/repository/TransferRepository.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/repository/RepositoryTest.h"
#include "usecase/mypage/MypageUseCases.h"
#include "usecase/transfer/TakeOverUseCases.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;

// Card 101 of fighter 101 and card 102 of the same fighter, with one unlocked line each.
constexpr const char* HOME =
    R"({"characters":[{"fighter_id":101,"total_favorite_points":12,"card_id":101,"card_graphic":0,)"
    R"("voices":[{"voice_id":1002}]},{"fighter_id":101,"total_favorite_points":12,"card_id":102,)"
    R"("card_graphic":1,"voices":[]}],"notice_dialogs":[{"dialog":2,"require_check":1},)"
    R"({"dialog":3,"require_check":0}],"is_beginner":0,"badges":[{"menu":6,"count":3}]})";
constexpr const char* NEWS = R"({"news_list":[{"id":900,"sort_num":1,"type":0,"url":"/news/900"},)"
                             R"({"id":901,"sort_num":2,"type":2,"url":"/news/901"}]})";

std::vector<std::int32_t> BannerIds(const Domain::Mypage::IMypage& home) {
    std::vector<std::int32_t> ids;
    for (const auto& banner : home.Banners()) {
        ids.push_back(banner.BannerId().Value());
    }
    return ids;
}

class HomeAndTransferEndToEndTest : public RepositoryTest {
protected:
    std::shared_ptr<const Domain::Mypage::IMypage> RunHome() {
        UseCase::Mypage::GetMypageUseCase home(MypageRepository::Instance());
        const auto result = Await(home.Execute(Domain::System::Protocol::Void()));
        if (!result.IsSuccess()) {
            ADD_FAILURE() << "the home data failed: " << result.AsFailure()->ErrorCode().Value();
            throw std::runtime_error("no home data");
        }
        return result.AsSuccess()->Result();
    }

    void ExpectTheSampleHome(const Domain::Mypage::IMypage& home) {
        ASSERT_EQ(home.Cards().size(), 2u);
        EXPECT_EQ(home.Cards()[0].CardId().Value(), 101);
        EXPECT_EQ(home.Cards()[1].CardId().Value(), 102);
        EXPECT_EQ(home.Cards()[0].Name().Value(), "天城 ハヤト");
        EXPECT_FALSE(home.Cards()[0].Voices().empty());
        EXPECT_EQ(BannerIds(home), (std::vector<std::int32_t>{1, 2, 3, 4}));
        ASSERT_EQ(home.PopUps().size(), 1u);
        EXPECT_EQ(home.PopUps()[0].PopUpId().Value(), 900);
        ASSERT_EQ(home.Badges().size(), 1u);
        EXPECT_TRUE(home.IsNoticeWithClearedMission());
        EXPECT_FALSE(home.IsNoticeWithPresentDisappear());
    }
};

TEST_F(HomeAndTransferEndToEndTest, TakeOverByIdAndPasswordReplacesTheRealSaveFile) {
    Tests::Support::TempDirectory root;
    Platform::ScopedDataRoot dataRoot{root.Path()};
    SaveData::SaveDataConnection::SaveDataConnectionImpl file{
        std::filesystem::path(SaveData::SavedataPath::GetSecureDataPath()) / "data.bin"};
    Tests::Support::ScopedSaveDataConnection fileScope{file};
    auto old = Credentials();
    old.Volume = {2, 2, 2};
    old.IsTrainingFaster = true;
    old.Tutorial = std::vector<SaveData::Data::TutorialType>{SaveData::Data::TutorialType::Gacha};
    file.Save(old);
    OpenSampleMaster();
    server.Reply("/user/accountLink/takeOver",
                 R"({"account":{"user_name":"Rei","total_exp":0,"crystal":{"free":1,"paid":2}},)"
                 R"("user_id":"taken-user","auth_key":"taken-key"})");

    UseCase::Transfer::TransferByUserIdPasswordUseCase takeOver(TransferRepository::Instance());
    const auto taken =
        Await(takeOver.Execute(UseCase::Transfer::detail::AuthInfoProtocolFactory::Create("old-user", "pw")));

    ASSERT_TRUE(taken.IsSuccess());
    EXPECT_TRUE(taken.AsSuccess()->Result());
    EXPECT_EQ(server.Last("/user/accountLink/takeOver").body,
              R"({"force":1,"account_link_type":0,"token":"old-user@pw","platform":1})");
    // Every local setting is back at the default of a new record (the file keeps the key sealed).
    const SaveData::Data fresh("taken-user", "taken-key", std::vector<SaveData::Data::TutorialType>{}, false,
                               false, true, std::nullopt, Platform::DateTime::MinValue(), std::nullopt);
    const SaveData::Data stored = file.Load().Result();
    EXPECT_EQ(stored.UserHash, fresh.UserHash);
    EXPECT_EQ(stored.Volume, fresh.Volume);
    EXPECT_EQ(stored.IsTrainingFaster, false);
    EXPECT_EQ(stored.IsEnabledPushNotifications, true);
    EXPECT_EQ(stored.Tutorial.value_or(std::vector<SaveData::Data::TutorialType>{}).size(), 0u);
    EXPECT_EQ(stored.MypageNews, fresh.MypageNews);
    EXPECT_EQ(stored.AssetBundleVersion(), fresh.AssetBundleVersion());
    EXPECT_EQ(file.Path().string().rfind(root.Path().string(), 0), 0u);
}

TEST_F(HomeAndTransferEndToEndTest, HomeDataOnTheSampleMaster) {
    OpenSampleMaster();
    SetGameTime(Platform::DateTime(2025, 6, 1, 13, 0, 0));
    server.Reply("/myPage", HOME);
    server.Web()->Script(std::string(WebBase) + "/content/wp-json/search/v1/news-for-mypage",
                         Tests::Support::FakeReply::Ok(NEWS));
    ExpectTheSampleHome(*RunHome());
}

TEST_F(HomeAndTransferEndToEndTest, OnceOverCurlTheNewsServerGetsItsBasicCredentials) {
    OpenSampleMaster();
    SetGameTime(Platform::DateTime(2025, 6, 1, 13, 0, 0));
    Tests::Support::LoopbackHttpServer game;
    Tests::Support::LoopbackHttpServer news;
    std::string homeUser;
    std::string newsAuthorization;
    game.Server().Get("/myPage", [&homeUser](const httplib::Request& request, httplib::Response& response) {
        homeUser = request.get_header_value("X-User-Id");
        response.set_content(HOME, "application/json");
    });
    news.Server().Get(
        "/content/wp-json/search/v1/news-for-mypage",
        [&newsAuthorization](const httplib::Request& request, httplib::Response& response) {
            newsAuthorization = request.get_header_value("Authorization");
            if (newsAuthorization != "Basic bmV3cy11c2VyOm5ld3MtcGE6c3M=") {  // news-user:news-pa:ss
                response.status = 401;
                return;
            }
            response.set_content(NEWS, "application/json");
        });
    game.Start();
    news.Start();
    Tests::Support::TempDirectory directory;
    std::ofstream(directory / "settings.toml")
        << "[server]\napi_base_url = \"" << game.Url("") << "\"\n"
        << "[web]\nbase_url = \"" << news.Url("") << "\"\n"
        << "basic_user = \"news-user\"\nbasic_password = \"news-pa:ss\"\n"
        << "[security]\nsigning_salt = \"" << SigningSalt << "\"\n";
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    Platform::ScopedSettingsOverride settingsScope(settings);
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());

    ExpectTheSampleHome(*RunHome());
    EXPECT_EQ(homeUser, UserHash);
    EXPECT_EQ(newsAuthorization, "Basic bmV3cy11c2VyOm5ld3MtcGE6c3M=");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
