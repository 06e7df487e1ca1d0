#include "infrastructure/api/WebApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "domain/player/IRepository.h"
#include "infrastructure/repository/ContactSaveDataConnection.h"
#include "infrastructure/repository/SystemRepository.h"
#include "platform/core/Settings.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/player/MockUserInfo.h"
#include "tests/support/fakes/web/MockSaveDataConnection.h"
#include "tests/support/repository/DeviceFakes.h"

namespace VRDA::Infrastructure::Api {
namespace {

using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
using Tests::Support::Api::StandIn;

class WebApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        // The seeded version becomes the last path segment of the terms page, so a value of 2
        // gives /content/terms-of-use/2.
        OpenData(Tests::Support::Repository::MasterFixture().Sql(
                     "INSERT INTO m_config (key, value) VALUES ('TERM_OF_USE_VERSION', '2')"),
                 nullptr);
        UseSettings(
            "[web]\nbase_url = \"https://pages.test/\"\n"
            "google_play_store_url = \"https://play.test/details?id=app\"\n"
            "app_store_url = \"https://apps.test/app/id1\"\n");
    }

    // Can be called again within a test to replace the settings in force. Each call writes a new
    // numbered file, and the second source names a file this fixture never writes.
    void UseSettings(const std::string& toml) {
        const auto file = folder / ("settings" + std::to_string(++written) + ".toml");
        std::ofstream(file) << toml;
        // The override was built from the Settings object that the next assignment destroys, so it
        // has to be dropped first and built again afterwards.
        override.reset();
        settings =
            std::make_unique<Platform::Settings>(Platform::Settings::Sources{file, folder / "none.toml"});
        override.emplace(*settings);
    }

    std::string Url(Platform::Task<IWebApi::Response<std::string>> task) {
        const auto response = Await(task);
        EXPECT_TRUE(response.IsSuccess());
        return response.Data();
    }

    // Members are destroyed in reverse order, so the override goes before the settings it refers
    // to, and the folder holding the files goes last.
    Tests::Support::TempDirectory folder;
    int written = 0;
    std::unique_ptr<Platform::Settings> settings;
    std::optional<Platform::ScopedSettingsOverride> override;
};

TEST_F(WebApiTest, PagesAreHttpsAddressesOnTheConfiguredHost) {
    WebApi web;
    EXPECT_EQ(Url(web.GetHelpPageURL()), "https://pages.test/content/help");
    EXPECT_EQ(Url(web.GetTermsOfServicePageURL()), "https://pages.test/content/terms-of-use/2");
    EXPECT_EQ(Url(web.GetPrivacyPolicyPageURL()), "https://pages.test/content/privacy");
    EXPECT_EQ(Url(web.GetCopyrightNotationPageURL()), "https://pages.test/content/right-expression");
    EXPECT_EQ(Url(web.GetPaymentServicesActPageURL()), "https://pages.test/content/shikin");
    EXPECT_EQ(Url(web.GetSpecifiedCommercialTransactionsLawPageURL()), "https://pages.test/content/tokushou");
    EXPECT_EQ(Url(web.GetNewsPageURL()), "https://pages.test/content/news");
    EXPECT_EQ(Url(web.GetGooglePlayStoreHasAppPageURL()), "https://play.test/details?id=app");
    EXPECT_EQ(Url(web.GetAppStoreHasAppPageURL()), "https://apps.test/app/id1");
}

TEST_F(WebApiTest, AnAddressThatIsNotHttpsOrATermsVersionThatIsMissingFaults) {
    // One address has the wrong scheme and the other has no scheme at all; both must fault.
    UseSettings("[web]\nbase_url = \"http://pages.test\"\napp_store_url = \"apps.test/app\"\n");
    EXPECT_TRUE(AwaitFault(WebApi().GetHelpPageURL()));
    EXPECT_TRUE(AwaitFault(WebApi().GetAppStoreHasAppPageURL()));

    // The host is valid again here, so the fault below can only come from the terms version, which
    // the reopened data no longer seeds.
    UseSettings("[web]\nbase_url = \"https://pages.test\"\n");
    OpenData({}, nullptr);
    EXPECT_TRUE(AwaitFault(WebApi().GetTermsOfServicePageURL()));
}

TEST_F(WebApiTest, EscapingKeepsOnlyUnreservedCharacters) {
    // Escaping works on UTF-8 bytes: each of the two kana is three bytes long, so the pair becomes
    // six percent groups. A space turns into %20 and not a plus sign, and a percent sign is itself
    // escaped to %25.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Az09-._~", "Az09-._~"},           {"a b", "a%20b"},
        {"x&user_id=y", "x%26user_id%3Dy"}, {"50%+/?#", "50%25%2B%2F%3F%23"},
        {"ユイ", "%E3%83%A6%E3%82%A4"},     {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebApi::Escape(c.text), c.escaped) << c.text;
    }
}

class WebApiContactTest : public WebApiTest {
protected:
    // The defaults describe a device with a save file. Its hash and model contain a space, a slash
    // and an ampersand, so a value that skipped escaping would show up in the expected address.
    WebApiContactTest() {
        facts.os = "Linux 6.1";
        facts.model = "Desk & Co";
        ON_CALL(saveFile, Exists()).WillByDefault(Return(true));
        ON_CALL(saveFile, Load()).WillByDefault([] {
            return Platform::Tasks::FromResult(UseCase::Web::ISaveDataConnection::Data{"hash 1/2"});
        });
    }

    Tests::Support::Repository::FakeDeviceFacts facts;
    // Built from facts before the constructor body fills them in, so the expected platform and
    // device only appear if the values are read later, at call time.
    Repository::SystemRepository::SystemRepositoryImpl system{facts, [] { return std::filesystem::path(); }};
    NiceMock<Tests::Support::MockSaveDataConnection> saveFile;
    NiceMock<Tests::Support::MockPlayerRepository> players;
    StandIn<Domain::System::GameSystem::IRepository> systemStandIn{"SystemRepository", system};
    StandIn<UseCase::Web::ISaveDataConnection> saveStandIn{"ContactSaveDataConnection", saveFile};
    StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
};

TEST_F(WebApiContactTest, WithoutASaveFileThePlayerIsADash) {
    EXPECT_CALL(saveFile, Exists()).WillRepeatedly(Return(false));
    // Without a save file the player must not be asked for at all; the name and the id both fall
    // back to a dash, while platform and device are still filled in.
    EXPECT_CALL(players, GetUserInfo()).Times(0);

    EXPECT_EQ(Url(WebApi().GetContactPageURL()),
              "https://pages.test/content/"
              "contact?user_name=-&user_id=-&platform=Linux%206.1&device=Desk%20%26%20Co");
}

TEST_F(WebApiContactTest, ThePlayersNameAndIdCannotSplitTheQuery) {
    NiceMock<Tests::Support::MockUserInfo> user;
    const Domain::Player::Name name("ユイ & Co=1");
    ON_CALL(user, Name()).WillByDefault(ReturnRef(name));
    // The shared pointer has an empty owner and merely points at the local mock, so nothing is
    // deleted through it and user must outlive the request.
    EXPECT_CALL(players, GetUserInfo())
        .WillOnce(Return(Tests::Support::Answers::Ok(std::shared_ptr<const Domain::Player::IUserInfo>(
            std::shared_ptr<const Domain::Player::IUserInfo>(), &user))));

    EXPECT_EQ(Url(WebApi().GetContactPageURL()),
              "https://pages.test/content/contact?user_name=%E3%83%A6%E3%82%A4%20%26%20Co%3D1"
              "&user_id=hash%201%2F2&platform=Linux%206.1&device=Desk%20%26%20Co");
}

TEST_F(WebApiContactTest, APlayerThatCannotBeReadAnswersTheFailure) {
    EXPECT_CALL(players, GetUserInfo())
        .WillOnce(Return(Tests::Support::Answers::Fail<std::shared_ptr<const Domain::Player::IUserInfo>>(
            Domain::System::Handling::Code(RetryCode))));

    // The repository's failure comes back as an ordinary response carrying the same code, not as a
    // faulted task.
    const auto response = Await(WebApi().GetContactPageURL());
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), RetryCode);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
