// Creation, login and the header through the client's repositories, and the signed-request check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "domain/player/HeroineFirstName.h"
#include "domain/player/HeroineLastName.h"
#include "domain/system/Datetime.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::LoginRepository;
using Infrastructure::Repository::PlayerRepository;
using ::testing::HasSubstr;
using ::testing::Not;

class SampleServerAccountTest : public SampleServerTest {};

TEST_F(SampleServerAccountTest, ACreatedPlayerLogsInAndReadsItsHeaderWithTheSavedCredentials) {
    CreateAndLogIn();
    const Infrastructure::SaveData::Data saved = Stored();
    ASSERT_TRUE(saved.UserHash && saved.AuthKey);
    const auto stored = server.WithState([&](PlayerStore& store) { return store.Find(*saved.UserHash); });
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->authKey, *saved.AuthKey);

    const auto header = Await(PlayerRepository::Instance().GetHeaderInfoRefresh());
    ASSERT_TRUE(header.IsSuccess()) << header.AsFailure()->ErrorCode().Value();
    const auto& player = header.AsSuccess()->Result();
    EXPECT_EQ(player->Crystal()->FreeQuantity().Value(), stored->freeCrystal);
    EXPECT_EQ(player->Crystal()->PaidQuantity().Value(), 0);
    EXPECT_EQ(player->FP().Value(), player->MaxFP().Value());
    EXPECT_EQ(player->TP().Value(), player->MaxTP().Value());

    // The state is its owner's alone.
    namespace fs = std::filesystem;
    const auto foreign = fs::perms::group_all | fs::perms::others_all;
    for (const fs::path& path : {server.Options().stateFolder, server.Options().stateFolder / "players.db",
                                 server.Options().stateFolder / "server.key"}) {
        EXPECT_EQ(fs::status(path).permissions() & foreign, fs::perms::none) << path;
    }

    // What went out: creation and login unsigned, the header signed; the log keeps no credentials.
    const auto log = server.Log().Entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].path, "/user/create");
    EXPECT_EQ(log[0].body, R"({"platform":1})");
    EXPECT_EQ(log[1].path, "/login");
    EXPECT_THAT(log[1].body, HasSubstr(R"("authKey":"<hidden>")"));
    EXPECT_THAT(log[1].body, Not(HasSubstr(*saved.AuthKey)));
    EXPECT_EQ(log[2].method, "GET");
    EXPECT_EQ(log[2].path, "/info/header");
}

TEST_F(SampleServerAccountTest, ARenameShowsInTheNextProfile) {
    CreateAndLogIn();
    auto& players = PlayerRepository::Instance();
    const auto renamed = Await(players.RenamePlayer(Domain::Player::Name("Ayumi")));
    ASSERT_TRUE(renamed.IsSuccess()) << renamed.AsFailure()->ErrorCode().Value();
    const auto profile = Await(players.GetUserInfo());
    ASSERT_TRUE(profile.IsSuccess()) << profile.AsFailure()->ErrorCode().Value();
    EXPECT_EQ(profile.AsSuccess()->Result()->Name().Value(), "Ayumi");
    EXPECT_EQ(profile.AsSuccess()->Result()->UserHash().Value(), *Stored().UserHash);
    // A name of nothing is refused and the stored one stays.
    EXPECT_TRUE(Await(players.RenamePlayer(Domain::Player::Name(""))).IsFailure());
    EXPECT_EQ(server.WithState([&](PlayerStore& store) { return store.Find(*Stored().UserHash)->name; }),
              "Ayumi");

    // The heroine's names, which a new player gives after the player name, are answered back.
    const auto first = Await(players.RenameAvatarFirstName(Domain::Player::HeroineFirstName("ひかり")));
    ASSERT_TRUE(first.IsSuccess()) << first.AsFailure()->ErrorCode().Value();
    const auto last = Await(players.RenameAvatarLastName(Domain::Player::HeroineLastName("朝霧")));
    ASSERT_TRUE(last.IsSuccess()) << last.AsFailure()->ErrorCode().Value();
    EXPECT_TRUE(Await(players.RenameAvatarFirstName(Domain::Player::HeroineFirstName(""))).IsFailure());
}

TEST_F(SampleServerAccountTest, TheClientsGameClockFollowsTheServersDate) {
    // 2020-01-02 03:04:05 UTC, noon past four in Tokyo.
    server.Clock().Fix(1577934245000);
    CreateAndLogIn();
    const auto now = Domain::System::Datetime::Now();
    EXPECT_EQ(now.ToUniversalTime(), Platform::DateTime(2020, 1, 2, 3, 4, 5, Platform::DateTimeKind::Utc));
    server.Clock().Advance(std::chrono::hours(24));
    ASSERT_TRUE(Await(PlayerRepository::Instance().GetHeaderInfoRefresh()).IsSuccess());
    EXPECT_EQ(Domain::System::Datetime::Now().ToUniversalTime(),
              Platform::DateTime(2020, 1, 3, 3, 4, 5, Platform::DateTimeKind::Utc));
}

TEST_F(SampleServerAccountTest, LoginWithCredentialsTheServerDoesNotHoldIsRefused) {
    Store(Record());  // a save file from another server
    const auto logged = Await(LoginRepository::Instance().Login());
    ASSERT_TRUE(logged.IsFailure());
    EXPECT_EQ(logged.AsFailure()->ErrorCode(), Domain::System::Handling::ErrorCode::E11000011);
}

TEST_F(SampleServerAccountTest, ARequestSignedWithAnotherConstantIsRefused) {
    CreateAndLogIn();
    Tests::Support::SampleServerFixture::Setup setup;
    setup.clientSigningSalt = "AnotherSigningSalt0123456789abcd";
    Tests::Support::SampleServerFixture other(setup);
    // The credentials are those the first server stored; copy the player over.
    const Infrastructure::SaveData::Data saved = Stored();
    const auto player = server.WithState([&](PlayerStore& store) { return *store.Find(*saved.UserHash); });
    other.Server().WithState([&](PlayerStore& store) { store.Insert(player); });

    const auto header = Await(PlayerRepository::Instance().GetHeaderInfoRefresh());
    ASSERT_TRUE(header.IsFailure());
    EXPECT_EQ(header.AsFailure()->ErrorCode(), Domain::System::Handling::ErrorCode::E11000011);
    EXPECT_EQ(other.Server().Log().Count("/info/header"), 1u);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
