/*
 * Runs the account link repository against a fake server and checks the request bodies, the linked
 * flags read from the replies and the effect on the save file. Look-ups and take-overs share one
 * endpoint and differ in the force field: with 0 the save file is left alone, with 1 a successful
 * answer replaces the record. Registering a service sends the id held in TransferCache, so that id
 * must be put there first, while a password travels in the token behind the user's own hash.
 */
#include "infrastructure/repository/TransferRepository.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/TransferCache.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/PlayerSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::Login::UserIdHash;
using Domain::System::Handling::ErrorCode;
using Domain::Transfer::LinkToken;
using Domain::Transfer::Password;
using Domain::Transfer::TransferType;

constexpr const char* LINKS = "/user/accountLink";
constexpr const char* CHECK = "/user/accountLink/check";
constexpr const char* REGISTER = "/user/accountLink/register";
constexpr const char* CANCEL = "/user/accountLink/cancel";
constexpr const char* TAKE_OVER = "/user/accountLink/takeOver";

// One reply serves both the look-ups and the take-overs. The free and paid amounts differ, 30 and
// 7, so mixing them up would be noticed.
constexpr const char* ACCOUNT =
    R"({"account":{"user_name":"Rei","total_exp":119,"crystal":{"free":30,"paid":7}},)"
    R"("user_id":"taken-user","auth_key":"taken-key"})";

// Builds a link reply from pairs of type and status, keeping their order. For example {{1, 2}}
// gives {"links":[{"account_link_type":1,"status":2}]}, and no pairs give an empty links array.
std::string Links(const std::vector<std::pair<int, int>>& links) {
    std::string list;
    for (const auto& [type, status] : links) {
        // The comma goes in front of each entry except the first, when the list is still empty.
        // The std::string in the middle is needed because two plain character pointers cannot be
        // added.
        list += (list.empty() ? "" : ",") + std::string(R"({"account_link_type":)") + std::to_string(type) +
                R"(,"status":)" + std::to_string(status) + "}";
    }
    return R"({"links":[)" + list + "]}";
}

using States = std::vector<std::pair<TransferType, bool>>;

// Copies the record into a vector in the order it iterates, so the comparisons check the order and
// the absence of extra entries as well as the flags.
States StatesOf(const Domain::Transfer::TransferStateRecord& record) {
    States states;
    for (const auto& entry : record.TransferState()) {
        states.emplace_back(entry.first, entry.second);
    }
    return states;
}

class TransferRepositoryTest : public RepositoryTest {
protected:
    // The rank table is the only master data these tests load. It is needed to turn the total_exp
    // of a reply into the rank they expect.
    void SetUp() override { OpenMaster({Sets::UserRanks()}); }

    static Domain::Transfer::IRepository& Repository() { return TransferRepository::Instance(); }
    // The password contains the same @ that joins id and password in the token, as well as a
    // colon. The expected token old-user@pa:ss@word shows that neither is escaped.
    static Domain::Transfer::IRepository::UserInfo Pair() {
        return {UserIdHash("old-user"), Password("pa:ss@word")};
    }
};

TEST_F(TransferRepositoryTest, LinkedStatesCountStatusOneAndLeaveThePasswordLinkOut) {
    // Type 0 has status 1 and still does not appear in the states. Type 1 comes out as Twitter and
    // type 2 as Line.
    server.Reply(LINKS, Links({{0, 1}, {1, 1}, {2, 0}}));
    const auto fetched = Await(Repository().FetchTransferData());
    ASSERT_TRUE(fetched.AsSuccess());
    EXPECT_EQ(StatesOf(fetched.AsSuccess()->Result()),
              (States{{TransferType::Twitter, true}, {TransferType::Line, false}}));
    EXPECT_EQ(server.Last(LINKS).method, Platform::Net::HttpMethod::Get);

    server.Reply(LINKS, Links({{1, 2}}));  // only 1 is linked
    EXPECT_EQ(StatesOf(Await(Repository().FetchTransferData()).AsSuccess()->Result()),
              (States{{TransferType::Twitter, false}}));

    // Type 3 is not one the repository accepts here, and the task faults instead of answering with
    // a failure result.
    server.Reply(LINKS, Links({{3, 1}}));
    EXPECT_TRUE(AwaitFault(Repository().FetchTransferData()));
}

TEST_F(TransferRepositoryTest, CancelSendsLineOrTwitterAndCountsAnyStatusButZero) {
    // Twitter has status 2 here and is expected as linked, whereas FetchTransferData reads the
    // same status as not linked. The two calls must not share one rule for the flag.
    server.Reply(CANCEL, Links({{0, 1}, {1, 2}, {2, 0}}));
    const auto cancelled = Await(Repository().UnRegistTransfer(TransferType::Line));
    EXPECT_EQ(server.Last(CANCEL).body, R"({"account_link_type":2})");
    ASSERT_TRUE(cancelled.AsSuccess());
    EXPECT_EQ(StatesOf(cancelled.AsSuccess()->Result()),
              (States{{TransferType::Twitter, true}, {TransferType::Line, false}}));

    // User is sent as 1, just like Twitter. Of the three types only Line is sent as 2.
    for (const TransferType type : {TransferType::Twitter, TransferType::User}) {
        Await(Repository().UnRegistTransfer(type));
        EXPECT_EQ(server.Last(CANCEL).body, R"({"account_link_type":1})");
    }
}

TEST_F(TransferRepositoryTest, CheckAnswersTheOtherAccountOrNothing) {
    server.ReplyOnce(CHECK, R"({"others":null})");
    auto checked =
        Await(Repository().FindTransferUserDataTransferType(TransferType::Line, LinkToken("U123")));
    EXPECT_EQ(server.Last(CHECK).body, R"({"account_link_type":2,"token":"U123"})");
    ASSERT_TRUE(checked.AsSuccess());
    // Finding no other account is a success with an empty optional, not a failure, so callers have
    // to test the value before using it.
    EXPECT_FALSE(checked.AsSuccess()->Result().has_value());

    server.ReplyOnce(CHECK, R"({"others":{"user_name":"Rei","total_exp":119}})");  // rank 2's last point
    checked = Await(Repository().FindTransferUserDataTransferType(TransferType::Twitter, LinkToken("42")));
    EXPECT_EQ(server.Last(CHECK).body, R"({"account_link_type":1,"token":"42"})");
    // The second half of the condition tests the optional itself, which must hold a value before
    // it is dereferenced below.
    ASSERT_TRUE(checked.AsSuccess() && checked.AsSuccess()->Result());
    EXPECT_EQ(checked.AsSuccess()->Result()->Name().Value(), "Rei");
    EXPECT_EQ(checked.AsSuccess()->Result()->Rank().Value(), 2);
}

TEST_F(TransferRepositoryTest, LookUpsSendForceZeroAndTheirTokenAndLeaveTheSaveFileAlone) {
    server.Reply(TAKE_OVER, ACCOUNT);
    // The count is taken before the look-ups and compared after two of them, so even writing back
    // identical data would show.
    const int saves = save.SaveCount();

    auto found = Await(Repository().FindTransferUserDataByAuthInfo(Pair()));
    EXPECT_EQ(server.Last(TAKE_OVER).body,
              R"({"force":0,"account_link_type":0,"token":"old-user@pa:ss@word","platform":1})");
    ASSERT_TRUE(found.AsSuccess());
    const auto& info = *found.AsSuccess()->Result();
    EXPECT_EQ(info.Id().Value(), "taken-user");
    EXPECT_EQ(info.PlayerName().Value(), "Rei");
    EXPECT_EQ(info.Rank().Value(), 2);
    EXPECT_EQ(info.Crystal()->PaidQuantity().Value(), 7);
    EXPECT_EQ(info.Crystal()->FreeQuantity().Value(), 30);
    EXPECT_FALSE(server.Last(TAKE_OVER).headers.Contains("X-User-Id"));  // before login: unsigned

    // For an external service the token is sent as it was given, with no id joined in front.
    found = Await(Repository().TransferUserDataByExternalService(LinkToken("U123"), TransferType::Line));
    EXPECT_EQ(server.Last(TAKE_OVER).body,
              R"({"force":0,"account_link_type":2,"token":"U123","platform":1})");
    EXPECT_TRUE(found.AsSuccess());
    EXPECT_EQ(save.SaveCount(), saves);

    // A null account in a readable reply becomes the failure E11000008. This differs from the
    // check call, where a null means success without a value.
    server.Reply(TAKE_OVER, R"({"account":null,"user_id":null,"auth_key":null})");
    found = Await(Repository().FindTransferUserDataByAuthInfo(Pair()));
    ASSERT_TRUE(found.AsFailure());
    EXPECT_EQ(found.AsFailure()->ErrorCode(), ErrorCode::E11000008);
}

TEST_F(TransferRepositoryTest, TakeOverWritesAWholeNewRecord) {
    // The old record is filled with settings, a tutorial entry and news data, so that anything
    // carried over by the take-over would break the comparison with the fresh record.
    auto data = Credentials();
    data.Volume = {1, 2, 3};
    data.IsFightFaster = true;
    data.IsEnabledPushNotifications = false;
    data.Tutorial = std::vector<SaveData::Data::TutorialType>{SaveData::Data::TutorialType(1)};
    data.SetAssetBundleVersion("2019.10.01.00");
    data.MypageNews = SaveData::Data::MypageNewsData{Platform::DateTime(2019, 10, 30, 9, 0, 0),
                                                     std::vector<std::int64_t>{5}};
    save.Save(data);
    server.Reply(TAKE_OVER, ACCOUNT);

    const auto taken = Await(Repository().TransferByUserIdPassword(Pair()));
    EXPECT_EQ(server.Last(TAKE_OVER).body,
              R"({"force":1,"account_link_type":0,"token":"old-user@pa:ss@word","platform":1})");
    ASSERT_TRUE(taken.AsSuccess());
    EXPECT_TRUE(taken.AsSuccess()->Result());
    // Only the user id and the key come from the reply. The tutorial list is empty and the old
    // volume, asset version and news are gone.
    const SaveData::Data fresh("taken-user", "taken-key", std::vector<SaveData::Data::TutorialType>{}, false,
                               false, true, std::nullopt, Platform::DateTime::MinValue(), std::nullopt);
    EXPECT_EQ(save.Load().Result(), fresh);  // the fake's load ends on a worker thread

    // User again goes out as link type 1, yet the answer gives back the type that was passed in,
    // not the one that was sent.
    const auto external = Await(Repository().TransferByExternalAccount(TransferType::User, LinkToken("42")));
    EXPECT_EQ(server.Last(TAKE_OVER).body, R"({"force":1,"account_link_type":1,"token":"42","platform":1})");
    ASSERT_TRUE(external.AsSuccess());
    EXPECT_EQ(external.AsSuccess()->Result(), TransferType::User);

    server.Reply(TAKE_OVER, R"({"account":null})");
    // The take-overs above replaced the record, so the old one is put back first. It must survive
    // the refusal unchanged, which means the reply has to be checked before anything is written.
    save.Save(data);
    const auto refused = Await(Repository().TransferByExternalAccount(TransferType::Line, LinkToken("U1")));
    ASSERT_TRUE(refused.AsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode(), ErrorCode::E11000008);
    EXPECT_EQ(save.Load().Result(), data);
}

TEST_F(TransferRepositoryTest, RegisterSendsTheLatestHeldIdAndNothingWithoutOne) {
    // This has to come before an id is registered below. With none held for Line the repository
    // answers with a failure, and the count of 0 shows that it stops before sending.
    const auto none = Await(Repository().Register(TransferType::Line));
    ASSERT_TRUE(none.AsFailure());
    EXPECT_EQ(none.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(), 0u);

    auto& cache = Cache::TransferCache::Instance();
    Await(cache.RegisterLineOpenId(LinkToken("U-first")));
    // A second id for the same service replaces the first, so U-second is the token expected in
    // the request.
    Await(cache.RegisterLineOpenId(LinkToken("U-second")));
    server.Reply(REGISTER, Links({{0, 1}, {2, 1}, {1, 0}}));
    const auto registered = Await(Repository().Register(TransferType::Line));
    EXPECT_EQ(server.Last(REGISTER).body, R"({"account_link_type":2,"token":"U-second"})");
    ASSERT_TRUE(registered.AsSuccess());
    const auto& result = registered.AsSuccess()->Result();
    // The reply holds no user id, so this hash has to come from the device's own data.
    EXPECT_EQ(result.IdHash().Value(), UserHash);
    // Unlike the linked states, this result keeps the password link, as User. The entries stay in
    // the order of the reply, 0, 2, 1, which puts Twitter last.
    ASSERT_EQ(result.TransferTypes().size(), 3u);
    EXPECT_EQ(result.TransferTypes()[0].Type(), TransferType::User);
    EXPECT_TRUE(result.TransferTypes()[0].Flag());
    EXPECT_EQ(result.TransferTypes()[2].Type(), TransferType::Twitter);
    EXPECT_FALSE(result.TransferTypes()[2].Flag());

    // The Line id is still held in the cache at this point, but a password registration ignores it
    // and builds its token from the user hash, an @ and the password.
    const auto password = Await(Repository().RegistTransferPasssord(Password("s3cret")));
    EXPECT_EQ(server.Last(REGISTER).body, R"({"account_link_type":0,"token":"user-hash-1@s3cret"})");
    ASSERT_TRUE(password.AsSuccess());
    EXPECT_EQ(password.AsSuccess()->Result().IdHash().Value(), UserHash);
    EXPECT_EQ(password.AsSuccess()->Result().TransferTypes().size(), 3u);
}

TEST_F(TransferRepositoryTest, HolderKeepsTheLatestIdPerServiceAndNoneForUser) {
    auto& cache = Cache::TransferCache::Instance();
    Await(cache.RegisterLineOpenId(LinkToken("U1")));
    Await(cache.RegisterTwitterOpenId(LinkToken("41")));
    Await(cache.RegisterTwitterOpenId(LinkToken("42")));
    EXPECT_EQ(Await(cache.LoadOpenId(TransferType::Twitter)).AsSuccess()->Result(), LinkToken("42"));
    EXPECT_EQ(Await(cache.LoadOpenId(TransferType::Line)).AsSuccess()->Result(), LinkToken("U1"));
    // No id can be held for User, and asking gives the same code as registering a service without
    // an id.
    EXPECT_EQ(Await(cache.LoadOpenId(TransferType::User)).AsFailure()->ErrorCode(), ErrorCode::E99999999);
    // Dispose drops the held ids but the instance can still be asked. It then answers with a
    // failure, as if nothing had been registered.
    cache.Dispose();
    EXPECT_TRUE(Await(cache.LoadOpenId(TransferType::Line)).AsFailure());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
