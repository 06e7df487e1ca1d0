/*
 * Walks one player through the user facade in a single test: no user yet, creation, login, login
 * bonuses, status, profile and a rename. The fixture fixes the clock and the server replies in its
 * constructor, and the save file lies under a temporary data root. The steps build on each other,
 * because creating the player writes the credentials that later steps read back, so they can't be
 * reordered or split without repeating the earlier ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "infrastructure/api/UserApi.h"

#include "infrastructure/savedata/SaveDataConnection.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/DevicePaths.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/repository/DeviceFakes.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

// The user facade over the real login, player, user and notification repositories, a real save
// file, the fake game server and the sample master and resource data: the title screen's road
// from a fresh device to the header and the profile.
namespace VRDA::Infrastructure::Api {
namespace {

using Kind = Data::User::LoginBonusData::Kind;

// The null birth month and day are what make the profile report an unregistered birthday. Card 101
// has to exist in the sample master, since the leader picture is looked up from it.
constexpr const char* PROFILE =
    R"({"user":{"user_hash":"new-user","player_name":"ハヤト","create_at":"2025-06-02 12:00:00",)"
    R"("avatar_name_sei":"姓","avatar_name_mei":"名","avatar_birth_month":null,"avatar_birth_day":null},)"
    R"("total_login_days":1,"total_exp":0,"leader_card":{"card_id":101,"card_graphic":0}})";

class UserApiEndToEndTest : public Tests::Support::Api::FacadeTest {
protected:
    // The body runs after all members are built, so manager already points to an object when it is
    // registered, although it is declared further down.
    UserApiEndToEndTest() {
        Repository::Device::LocalNotificationsManager::Register(manager);
        OpenSampleMaster();
        SetGameTime(Platform::DateTime(2025, 6, 2, 12, 0, 0, Platform::DateTimeKind::Local));
        server.Reply("/user/create", R"({"userId":"new-user","authKey":"new-key"})");
        server.Reply("/login", R"({"authorized":"1"})");
        // The name requests are answered with an empty object, so nothing the facade shows after a
        // change can come from these bodies.
        for (const char* path : {"/user/playerName", "/user/avatarFirstName", "/user/avatarLastName"}) {
            server.Reply(path, "{}");
        }
        server.Reply("/user/profile", PROFILE);
        // These numbers are read back in the test: max_point 5 under bp becomes the FP maximum,
        // paid 7 the paid crystals and fight_star 9 the fight stars.
        server.Reply("/info/header",
                     R"({"total_exp":10,"ap":{"recovery_time":0,"overflow":0,"max_point":100},)"
                     R"("bp":{"recovery_time":0,"overflow":0,"max_point":5},"crystal":{"free":3,"paid":7},)"
                     R"("fight_star":9})");
        // A count above zero for menu 1 lights the main story badge in the footer.
        server.Reply("/myPage", R"({"characters":[],"notice_dialogs":[],"is_beginner":0,"badges":[)"
                                R"({"menu":1,"count":2}]})");
        // Both show flags are 1 and the special list is empty, so exactly two bonuses are
        // expected, the daily one before the total one.
        server.Reply(
            "/loginBonus",
            R"({"is_show_daily_bonus":1,"fighter_id":101,"daily":{"reward_type":1,"reward_id":1001,)"
            R"("reward_quantity":2},"is_show_total_login_bonus":1,"total_login_days":1,)"
            R"("total_login":{"reward_type":1,"reward_id":1002,"reward_quantity":1},"special_bonus_list":[]})");
    }
    // Takes the manager out of the global registration while it is still alive, so the next test
    // does not find this one's recorder.
    ~UserApiEndToEndTest() override { Repository::Device::LocalNotificationsManager::Register(nullptr); }

    // The order of these members matters. The folder must exist before the data root points to it,
    // and the root must be set before GetSecureDataPath() is asked for the file's path.
    // Destruction runs the other way, so the connection scope ends before the file and the folder
    // go.
    Tests::Support::TempDirectory root;
    Platform::ScopedDataRoot dataRoot{root.Path()};
    SaveData::SaveDataConnection::SaveDataConnectionImpl file{
        std::filesystem::path(SaveData::SavedataPath::GetSecureDataPath()) / "data.bin"};
    Tests::Support::ScopedSaveDataConnection fileScope{file};
    std::shared_ptr<Tests::Support::Repository::RecordingNotificationsManager> manager =
        std::make_shared<Tests::Support::Repository::RecordingNotificationsManager>();
    UserApi api;
};

TEST_F(UserApiEndToEndTest, AFreshDeviceCreatesThePlayerLogsInAndReadsItsStatusAndProfile) {
    // Without saved credentials the questions still succeed, with false and an empty id.
    EXPECT_FALSE(Await(api.ExistsUser()).Data());
    EXPECT_EQ(Await(api.GetPlayerID()).Data(), "");

    const auto created = Await(api.CreatePlayer("ハヤト", "姓", "名"));
    ASSERT_TRUE(created.IsSuccess()) << created.ErrorMessage().value_or("");
    // The second argument is the family name, and it has to travel in the last-name request under
    // avatar_name_sei.
    EXPECT_EQ(server.Last("/user/avatarLastName").body, R"({"avatar_name_sei":"姓"})");
    EXPECT_TRUE(Await(api.ExistsUser()).Data());
    EXPECT_EQ(Await(api.GetPlayerID()).Data(), "new-user");

    ASSERT_TRUE(Await(api.Login()).IsSuccess());
    const auto bonuses = Await(api.GetLoginBonus());
    ASSERT_TRUE(bonuses.IsSuccess()) << bonuses.ErrorMessage().value_or("");
    // An assertion rather than an expectation, because the lines below index the first two
    // entries.
    ASSERT_EQ(bonuses.Data().size(), 2u);
    EXPECT_EQ(bonuses.Data()[0]->BonusKind(), Kind::Daily);
    EXPECT_EQ(bonuses.Data()[1]->BonusKind(), Kind::Total);
    // The cast to a reference throws if the first bonus is of another class. The identifiers are
    // just checked for being filled, which shows that the sample rows were found.
    const auto& daily = dynamic_cast<const Data::User::DailyLoginBonusData&>(*bonuses.Data()[0]);
    EXPECT_FALSE(daily.CharacterImageResourceID().empty());
    EXPECT_FALSE(daily.CharacterVoiceResourceID().empty());
    EXPECT_FALSE(daily.ThumbnailResourceID().empty());

    const auto status = Await(api.GetPlayerStatus());
    ASSERT_TRUE(status.IsSuccess()) << status.ErrorMessage().value_or("");
    EXPECT_EQ(status.Data()->HeaderData()->PaidCrystal(), 7);
    EXPECT_EQ(status.Data()->HeaderData()->FightStar(), 9);
    EXPECT_EQ(status.Data()->HeaderData()->FpData()->Max(), 5);
    EXPECT_TRUE(status.Data()->FooterData()->IsActiveMainStoryNotification());

    const auto profile = Await(api.GetProfile());
    ASSERT_TRUE(profile.IsSuccess()) << profile.ErrorMessage().value_or("");
    EXPECT_EQ(profile.Data()->UserID(), "new-user");
    EXPECT_FALSE(profile.Data()->LeaderCardImageResourceID().empty());
    EXPECT_FALSE(profile.Data()->IsRegisteredBirthday());

    // The name is the one already set, so what counts is the leader picture: the answer to a
    // rename must show the same one as the profile.
    const auto renamed = Await(api.ChangeUserName("ハヤト"));
    ASSERT_TRUE(renamed.IsSuccess());
    EXPECT_EQ(renamed.Data()->LeaderCardImageResourceID(), profile.Data()->LeaderCardImageResourceID());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
