#include "infrastructure/api/TransferApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/repository/device/ILineLogin.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/PlayerSets.h"

namespace VRDA::Infrastructure::Api {
namespace {

using namespace Tests::Support::Repository;
using Type = ITransferApi::TransferType;
using States = std::vector<std::pair<Type, bool>>;

constexpr const char* LINKS = "/user/accountLink";
constexpr const char* CHECK = "/user/accountLink/check";
constexpr const char* REGISTER = "/user/accountLink/register";
constexpr const char* CANCEL = "/user/accountLink/cancel";
constexpr const char* TAKE_OVER = "/user/accountLink/takeOver";
constexpr const char* PROFILE =
    R"({"user":{"user_hash":"user-hash-1","player_name":"Aki","create_at":"2019-10-01 10:00:00",)"
    R"("avatar_name_sei":"Sei","avatar_name_mei":"Mei","avatar_birth_month":3,"avatar_birth_day":14},)"
    R"("total_login_days":12,"total_exp":0,"leader_card":{"card_id":201,"card_graphic":1}})";
constexpr const char* ACCOUNT =
    R"({"account":{"user_name":"Rei","total_exp":119,"crystal":{"free":30,"paid":7}},)"
    R"("user_id":"taken-user","auth_key":"taken-key"})";

std::string Links(const std::vector<std::pair<int, int>>& links) {
    std::string list;
    for (const auto& [type, status] : links) {
        list += (list.empty() ? "" : ",") + std::string(R"({"account_link_type":)") + std::to_string(type) +
                R"(,"status":)" + std::to_string(status) + "}";
    }
    return R"({"links":[)" + list + "]}";
}

States StatesOf(const Data::Transfer::TransferInfoData& data) {
    States states;
    for (const auto& entry : data.IsRegisterdMap()) {
        states.emplace_back(entry.first, entry.second);
    }
    return states;
}

// A LINE login that reports the profile it was given at once; none reports the kit's error.
class AnsweringLineLogin final : public Repository::Device::ILineLogin {
public:
    void Login(const std::vector<std::string>&,
               std::function<void(Repository::Device::LineLoginReport)> report) override {
        ++logins;
        report({userId, userId ? "" : "no LINE login here"});
    }

    std::optional<std::string> userId;
    int logins = 0;
};

// The real transfer, player and LINE account repositories over the fake game server.
class TransferApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        OpenData(MasterFixture()
                     .With(Sets::Config())
                     .With(Sets::UserRanks())
                     .With(Sets::Fighters())
                     .With(Sets::Cards()));
        server.Reply("/user/profile", PROFILE);
        Repository::Device::LineLogin::SetForTesting(&line);
    }
    void TearDown() override { Repository::Device::LineLogin::SetForTesting(nullptr); }

    AnsweringLineLogin line;
};

TEST_F(TransferApiTest, LinkStatesCarryThePlayerIdAndOnlyTheExternalServices) {
    server.Reply(LINKS, Links({{0, 1}, {1, 0}, {2, 1}}));
    const auto fetched = Await(TransferApi().GetTransferInfoData());
    ASSERT_TRUE(fetched.IsSuccess()) << fetched.ErrorCode();
    EXPECT_EQ(fetched.Data()->PlayerID(), UserHash);
    EXPECT_EQ(StatesOf(*fetched.Data()), (States{{Type::Twitter, false}, {Type::Line, true}}));

    server.Reply(LINKS, Links({}));
    const auto none = Await(TransferApi().GetTransferInfoData());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.Data()->IsRegisterdMap().Empty());
}

TEST_F(TransferApiTest, LinkingLineChecksTheOtherAccountThenRegistersTheKeptLogin) {
    line.userId = "U-line";
    server.ReplyOnce(CHECK, R"({"others":null})");
    const auto free = Await(TransferApi().CheckUserDataByExternalService(Type::Line));
    ASSERT_TRUE(free.IsSuccess());
    EXPECT_EQ(free.Data(), nullptr);
    EXPECT_EQ(server.Last(CHECK).body, R"({"account_link_type":2,"token":"U-line"})");

    server.ReplyOnce(CHECK, R"({"others":{"user_name":"Rei","total_exp":119}})");
    const auto taken = Await(TransferApi().CheckUserDataByExternalService(Type::Line));
    ASSERT_TRUE(taken.IsSuccess() && taken.Data());
    EXPECT_EQ(taken.Data()->PlayerName(), "Rei");
    EXPECT_EQ(taken.Data()->Rank(), 2);

    // The server lists the password link too; it must not stand for Line's state.
    server.Reply(REGISTER, Links({{2, 1}, {0, 0}, {1, 0}}));
    const auto registered = Await(TransferApi().Register(Type::Line));
    ASSERT_TRUE(registered.IsSuccess());
    EXPECT_EQ(server.Last(REGISTER).body, R"({"account_link_type":2,"token":"U-line"})");
    EXPECT_EQ(registered.Data()->PlayerID(), UserHash);
    EXPECT_EQ(StatesOf(*registered.Data()), (States{{Type::Line, true}, {Type::Twitter, false}}));
    EXPECT_EQ(line.logins, 2);
}

TEST_F(TransferApiTest, WithoutAnExternalLoginTheCheckFailsAndRegisterHasNoTokenToSend) {
    const auto check = Await(TransferApi().CheckUserDataByExternalService(Type::Line));
    ASSERT_FALSE(check.IsSuccess());
    EXPECT_EQ(check.ErrorCode(), 11000008);
    const auto registered = Await(TransferApi().Register(Type::Line));
    ASSERT_FALSE(registered.IsSuccess());
    EXPECT_EQ(registered.ErrorCode(), 99999999);
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(TransferApiTest, UnregisterTakesAnyNumberButTwitterForLine) {
    server.Reply(CANCEL, Links({{1, 1}, {2, 0}}));
    for (const int number : {1, 7}) {
        const auto unlinked = Await(TransferApi().Unregister(static_cast<Type>(number)));
        ASSERT_TRUE(unlinked.IsSuccess());
        EXPECT_EQ(server.Last(CANCEL).body, R"({"account_link_type":2})");
        EXPECT_EQ(StatesOf(*unlinked.Data()), (States{{Type::Twitter, true}, {Type::Line, false}}));
    }
}

TEST_F(TransferApiTest, AServiceNumberWithoutARepositoryFaultsBeforeAnythingRuns) {
    EXPECT_TRUE(AwaitFault(TransferApi().CheckUserDataByExternalService(static_cast<Type>(2))));
    EXPECT_TRUE(AwaitFault(TransferApi().Register(static_cast<Type>(2))));
    EXPECT_TRUE(AwaitFault(TransferApi().GetUserDataByExternalService(static_cast<Type>(2))));
    EXPECT_TRUE(AwaitFault(TransferApi().Transfer(static_cast<Type>(2))));
    EXPECT_EQ(line.logins, 0);
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(TransferApiTest, TakeOverByIdAndPasswordLooksFirstThenReplacesTheCredentials) {
    server.Reply(REGISTER, Links({{0, 1}}));
    EXPECT_TRUE(Await(TransferApi().RegisterPassword(" pa:ss ")).IsSuccess());
    EXPECT_EQ(server.Last(REGISTER).body, R"({"account_link_type":0,"token":"user-hash-1@ pa:ss "})");

    server.Reply(TAKE_OVER, ACCOUNT);
    const auto found = Await(TransferApi().GetUserDataByPlayerID("old-user", "pw"));
    ASSERT_TRUE(found.IsSuccess());
    const auto& account = *found.Data();
    EXPECT_EQ(std::make_tuple(account.PlayerID(), account.PlayerName(), account.Rank(), account.PaidCrystal(),
                              account.FreeCrystal()),
              std::make_tuple(std::string("taken-user"), std::string("Rei"), 2, 7, 30));

    EXPECT_TRUE(Await(TransferApi().Transfer("old-user", "pw")).IsSuccess());
    EXPECT_EQ(save.Load().Result().UserHash, "taken-user");

    server.Reply(TAKE_OVER, R"({"account":null,"user_id":null,"auth_key":null})");
    const auto refused = Await(TransferApi().Transfer("old-user", "pw"));
    ASSERT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), 11000008);
}

TEST_F(TransferApiTest, TakeOverThroughLineLogsInLooksAndTakes) {
    line.userId = "U-line";
    server.Reply(TAKE_OVER, ACCOUNT);
    const auto found = Await(TransferApi().GetUserDataByExternalService(Type::Line));
    ASSERT_TRUE(found.IsSuccess());
    EXPECT_EQ(found.Data()->PlayerName(), "Rei");
    EXPECT_EQ(server.Last(TAKE_OVER).body,
              R"({"force":0,"account_link_type":2,"token":"U-line","platform":1})");

    EXPECT_TRUE(Await(TransferApi().Transfer(Type::Line)).IsSuccess());
    EXPECT_EQ(server.Last(TAKE_OVER).body,
              R"({"force":1,"account_link_type":2,"token":"U-line","platform":1})");

    server.Reply(TAKE_OVER, R"({"account":null})");
    const auto refused = Await(TransferApi().Transfer(Type::Line));
    ASSERT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), 11000008);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
