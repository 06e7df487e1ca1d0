// The start-up road over the real repositories and a real save file in a data folder of its own:
// a new user is created and named, logs in, and the header's stamina gauge schedules its reminder.
// Once more over curl against a server on 127.0.0.1, where the header read must carry the
// credentials that the creation saved.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "infrastructure/repository/LoginRepository.h"
#include "infrastructure/repository/NotificationRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/repository/DeviceFakes.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/PlayerSets.h"
#include "usecase/login/CreateUserUseCase.h"
#include "usecase/login/LoginUseCases.h"
#include "usecase/player/GetTPlUseCase.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;

// The profile the server gives after the account is named. Both birthday fields are null, as the
// start-up never sends a birthday.
constexpr const char* PROFILE =
    R"({"user":{"user_hash":"new-user","player_name":"Hayato","create_at":"2019-10-31 15:00:00",)"
    R"("avatar_name_sei":"Sei","avatar_name_mei":"Mei","avatar_birth_month":null,)"
    R"("avatar_birth_day":null},"total_login_days":1,"total_exp":0,)"
    R"("leader_card":{"card_id":101,"card_graphic":0}})";
// TP full at 2019-10-31 07:20 UTC, an hour after the device clock's now.
constexpr const char* HEADER =
    R"({"total_exp":10,"ap":{"recovery_time":1572506400000,"overflow":0,"max_point":100},)"
    R"("bp":{"recovery_time":1572506400000,"overflow":0,"max_point":5},)"
    R"("crystal":{"free":0,"paid":0},"fight_star":0})";

// Holds a save file, its folder and a recording notifications manager for one test. RunStartUp
// does the work for both tests, which differ only in the server that answers it.
class PlayerAccountEndToEndTest : public RepositoryTest {
protected:
    // Members are built before this body runs, so manager already exists here. The destructor's
    // body runs before members are destroyed, so the registration is cleared while manager is
    // still held.
    PlayerAccountEndToEndTest() { Device::LocalNotificationsManager::Register(manager); }
    ~PlayerAccountEndToEndTest() override { Device::LocalNotificationsManager::Register(nullptr); }

    void OpenPlayer() {
        OpenMaster(MasterFixture()
                       .With(Sets::Config())
                       .With(Sets::UserRanks())
                       .With(Sets::Fighters())
                       .With(Sets::Cards()));
    }

    // Creation, login and one header read, as the title screen and the header run them.
    void RunStartUp() {
        // Creation has to come first: the login sends the id and key that it saved. An ASSERT that
        // fails in this helper returns from the helper only, so the calling test still runs its
        // own checks.
        UseCase::Login::CreateUserUseCase create(LoginRepository::Instance(), PlayerRepository::Instance());
        const auto created =
            Await(create.Execute(UseCase::Login::CreateUserProtocol::Create("Hayato", "Mei", "Sei")));
        // The streamed part is evaluated only when the assertion fails, so AsFailure is not read
        // on a success.
        ASSERT_TRUE(created.IsSuccess()) << created.AsFailure()->ErrorCode().Value();
        EXPECT_EQ(created.AsSuccess()->Result()->Name().Value(), "Hayato");

        // NiceMock keeps quiet about calls with no expectation set, since this test makes no claim
        // about how the login uses the fighters.
        testing::NiceMock<Tests::Support::MockPlayableFighterRepository> fighters;
        UseCase::Login::LoginUseCase login(LoginRepository::Instance(), NotificationRepository::Instance(),
                                           fighters);
        const auto logged = Await(login.Execute(Domain::System::Protocol::Void()));
        ASSERT_TRUE(logged.IsSuccess());
        EXPECT_EQ(logged.AsSuccess()->Result()->Id().Value(), "new-user");

        // The gauge gets the notification repository as well, because reading the stamina is also
        // what schedules the reminder checked in ExpectTheReminderScheduled.
        UseCase::Player::GetTPlUseCase gauge(PlayerRepository::Instance(),
                                             NotificationRepository::Instance());
        const auto tp = Await(gauge.Execute(Domain::System::Protocol::Void()));
        ASSERT_TRUE(tp.IsSuccess());
        EXPECT_EQ(tp.AsSuccess()->Result().MaxTP().Value(), 100);
    }

    void ExpectTheReminderScheduled() {
        // This must be an ASSERT: at(1) below would throw if no notification with id 1 were
        // pending.
        ASSERT_EQ(manager->pending.count(1), 1u);
        // Compared in UTC so that the time zone of the delivery time does not matter. The header's
        // recovery_time 1572506400000 is in milliseconds, which is 07:20:00 on 2019-10-31.
        EXPECT_EQ(manager->pending.at(1)->Notification.DeliveryTime.ToUniversalTime(),
                  Platform::DateTime(2019, 10, 31, 7, 20, 0, Platform::DateTimeKind::Utc));
    }

    // The order of these members matters. The data root needs the folder, and the path of the save
    // file is worked out from the data root, so both must exist before file does. Destruction runs
    // in reverse, so the connection scope ends before file goes, and the folder goes after
    // everything that uses it.
    Tests::Support::TempDirectory root;
    Platform::ScopedDataRoot dataRoot{root.Path()};
    SaveData::SaveDataConnection::SaveDataConnectionImpl file{
        std::filesystem::path(SaveData::SavedataPath::GetSecureDataPath()) / "data.bin"};
    Tests::Support::ScopedSaveDataConnection fileScope{file};
    std::shared_ptr<RecordingNotificationsManager> manager =
        std::make_shared<RecordingNotificationsManager>();
};

TEST_F(PlayerAccountEndToEndTest, ANewPlayerIsCreatedNamedLoggedInAndRemindedOfAFullGauge) {
    OpenPlayer();
    // The id and key given here must come back unchanged in the login body checked below, which
    // shows that the creation's answer reached the login.
    server.Reply("/user/create", R"({"userId":"new-user","authKey":"new-key"})");
    server.Reply("/login", R"({"authorized":"1"})");
    for (const char* path : {"/user/playerName", "/user/avatarFirstName", "/user/avatarLastName"}) {
        server.Reply(path, "{}");
    }
    server.Reply("/user/profile", PROFILE);
    server.Reply("/info/header", HEADER);
    RunStartUp();

    EXPECT_EQ(server.Last("/login").body, R"({"userId":"new-user","authKey":"new-key"})");
    EXPECT_EQ(server.Last("/info/header").headers.Get("X-User-Id"), "new-user");
    EXPECT_TRUE(std::filesystem::exists(file.Path()));
    // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
    // path starts with the folder's path.
    EXPECT_EQ(file.Path().string().rfind(root.Path().string(), 0), 0u);  // in this test's data folder
    ExpectTheReminderScheduled();
}

TEST_F(PlayerAccountEndToEndTest, OnceOverCurlTheHeaderIsSignedWithTheSavedCredentials) {
    OpenPlayer();
    Tests::Support::LoopbackHttpServer loopback;
    // Builds a handler that owns a copy of its body, because it answers long after the argument
    // passed here is gone.
    const auto reply = [](std::string body) {
        return [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        };
    };
    std::string headerUser;
    loopback.Server().Post("/user/create", reply(R"({"userId":"new-user","authKey":"new-key"})"));
    loopback.Server().Post("/login", reply(R"({"authorized":"1"})"));
    for (const char* path : {"/user/playerName", "/user/avatarFirstName", "/user/avatarLastName"}) {
        loopback.Server().Post(path, reply("{}"));
    }
    loopback.Server().Get("/user/profile", reply(PROFILE));
    loopback.Server().Get(
        "/info/header", [&headerUser](const httplib::Request& request, httplib::Response& response) {
            headerUser = request.get_header_value("X-User-Id");
            // A refusal makes the gauge read in RunStartUp fail, so missing credentials show there
            // too. The signature is only required to be present; its value is not compared.
            if (headerUser != "new-user" || request.get_header_value("X-Request-Signature").empty()) {
                response.status = 403;
                return;
            }
            response.set_content(HEADER, "application/json");
        });
    loopback.Start();
    Tests::Support::TempDirectory directory;
    // The address is asked for once the server has started, and the file is written before
    // Settings is built from it. The second settings path names a file that this test does not
    // create.
    WriteSettingsFile(directory / "settings.toml", loopback.Url(""));
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    Platform::ScopedSettingsOverride settingsScope(settings);
    // From here to the end of the test requests go through curl to the loopback server, so the
    // replies are the handlers above and not the fixture's server.
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());

    RunStartUp();
    EXPECT_EQ(headerUser, "new-user");
    ExpectTheReminderScheduled();
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
