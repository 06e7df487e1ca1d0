/*
 * Checks the groundwork under the repositories: ServerCall, LazyInstance and the fixture rows. A
 * call goes from the request record through the authenticated client to the scripted server, and
 * its reply is parsed and handed to a mapper, whose return value becomes the result. Transport
 * errors end as failure results with a code, while unreadable bodies and exceptions from a mapper
 * fault the task. Calls that need master data open it after the reply has arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/component/BattleEx.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/protocol/Battle/BattleStartPostRequest.h"
#include "infrastructure/protocol/Battle/BattleStartPostResponse.h"
#include "infrastructure/protocol/Team/TeamSupportGetResponse.h"
#include "infrastructure/repository/InstanceResets.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/core/Exceptions.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FightSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/StorySets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::ErrorCode;
using Networking::API::Protocol::Battle::BattleStartPostRequest;
using Networking::API::Protocol::Battle::BattleStartPostResponse;
using Networking::API::Protocol::Team::TeamSupportGetResponse;
using Tests::Support::FakeReply;

class FrameTest : public RepositoryTest {
protected:
    Networking::IHttpClient& client = Networking::VRDAServerHttpClientWithAuth::Instance();
};

// The value tells which run of the factory made the object.
struct Counted {
    int value = 0;
};

TEST(LazyInstanceTest, MakesItsInstanceOnceUntilTheTestsDropIt) {
    int made = 0;
    // The factory captures the counter by reference, so made must be declared before the instance
    // and outlive it.
    LazyInstance<Counted> instance("Counted", [&made] { return std::make_shared<Counted>(Counted{++made}); });

    Counted& first = instance.Get();
    EXPECT_EQ(&instance.Get(), &first);
    EXPECT_EQ(made, 1);

    Counted standIn{42};
    EXPECT_EQ(instance.SetForTesting(&standIn), nullptr);
    EXPECT_EQ(instance.Get().value, 42);

    InstanceResets::ResetAllForTesting();
    EXPECT_EQ(instance.Get().value, 2) << "a reset drops the stand-in and the instance";
    EXPECT_EQ(made, 2);
}

TEST_F(FrameTest, PostSendsTheRequestRecordAsJsonAndMapsTheReply) {
    server.Reply("/battle/start",
                 R"({"battle_hash_key":"key-1","battle_id":1001,"support_skill_effect_value":30})");

    // The mapper's return type decides the result type, here a string. It follows BattleHashKey
    // without a check, so the scripted reply has to contain that field.
    auto task = ServerCall::Post<BattleStartPostResponse>(
        client, "/battle/start", BattleStartPostRequest{1001, 2}, [](BattleStartPostResponse reply) {
            return *reply.BattleHashKey + "/" + std::to_string(reply.BattleId);
        });

    const auto result = Await(task);
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), "key-1/1001");
    const SentRequest sent = server.Last("/battle/start");
    EXPECT_EQ(sent.method, Platform::Net::HttpMethod::Post);
    EXPECT_EQ(sent.body, R"({"battle_id":1001,"team_num":2})");
    // The user header comes from the client; the call itself passes nothing but path, record and
    // mapper.
    EXPECT_EQ(sent.headers.Get("X-User-Id"), UserHash);
}

TEST_F(FrameTest, TransportFailuresAnswerTheirCodeWithoutCallingTheMapper) {
    struct Case {
        const char* name;
        FakeReply reply;
        Domain::System::Handling::Code code;
    };
    // A 400 with a readable error_code answers that very code, while a 401 has a code of its own.
    // The 500 has a body that is not JSON and falls back to E99999999 without faulting the task.
    const Case cases[] = {
        {"network error", FakeReply::NetworkError(), ErrorCode::E11000000},
        {"unauthorised", FakeReply::Status(401), ErrorCode::E11000011},
        {"server code", FakeReply::Status(400, R"({"error_code":21003001})"), ErrorCode::E21003001},
        {"server error", FakeReply::Status(500, "oops"), ErrorCode::E99999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script("/team/support/1", c.reply);
        // Counts mapper runs; it has to stay 0, since a failed request has no reply to map.
        int mapped = 0;
        const auto result = Await(ServerCall::Get<TeamSupportGetResponse>(
            client, "/team/support/1", [&mapped](TeamSupportGetResponse) { return ++mapped; }));
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode(), c.code);
        EXPECT_EQ(result.AsFailure()->Exception(), nullptr);
        EXPECT_EQ(mapped, 0);
    }
}

TEST_F(FrameTest, AnUnreadableBodyOrAThrowingMapperFaultsTheTask) {
    // The request itself succeeds here, so there is no transport code to answer and the parse
    // error travels as the task's exception.
    server.ReplyOnce("/team/support/1", "not json");
    EXPECT_NE(AwaitFault(ServerCall::Get<TeamSupportGetResponse>(client, "/team/support/1")), nullptr);

    server.ReplyOnce("/team/support/1", R"({"cards":[]})");
    // The lambda does nothing but throw, so without the written return type it would be deduced as
    // void and the call would have no value type.
    const auto fault = AwaitFault(ServerCall::Get<TeamSupportGetResponse>(
        client, "/team/support/1",
        [](TeamSupportGetResponse) -> int { throw Platform::InvalidOperationException("no row"); }));
    EXPECT_THROW(std::rethrow_exception(fault), Platform::InvalidOperationException);
}

TEST_F(FrameTest, TheMasterConnectionComesWithTheReplyAndAClosedOneFaultsAfterSending) {
    server.Reply("/team/support/1", R"({"cards":[]})");
    // No master data is open yet. The fault together with a request count of 1 shows the order:
    // send first, then ask for the connection. A caller cannot take such a fault as proof that the
    // server saw nothing.
    const auto closed = AwaitFault(ServerCall::GetWithMaster<TeamSupportGetResponse>(
        client, "/team/support/1", [](TeamSupportGetResponse, const DB::DatabaseHandle&) { return 0; }));
    EXPECT_THROW(std::rethrow_exception(closed), Platform::InvalidOperationException);
    EXPECT_EQ(server.Count("/team/support/1"), 1u);

    // The standing reply serves the second call as well, so the opened master data is the only
    // thing that has changed.
    OpenMaster({Sets::Items(), Sets::Battles()});
    const auto result = Await(ServerCall::GetWithMaster<TeamSupportGetResponse>(
        client, "/team/support/1", [](TeamSupportGetResponse, const DB::DatabaseHandle& master) {
            return DB::Component::BattleEx::FetchBattles(master)->size();
        }));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), 3u);
}

TEST_F(FrameTest, HeldRepliesComeBackInTheOrderTheyAreReleased) {
    // Held replies stay back until their path is released, which lets the test choose the order of
    // completion.
    server.Hold("/battle/list", R"({"battles":[]})");
    server.Hold("/team/support/1", R"({"cards":[]})");
    // The response type does not fit this path, but only completion is checked here and the list
    // needs no particular content.
    auto list = ServerCall::Get<TeamSupportGetResponse>(client, "/battle/list");
    auto support = ServerCall::Get<TeamSupportGetResponse>(client, "/team/support/1");
    // Both requests must have arrived before the first release, or there might be no held reply to
    // let go.
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 2; }));

    // The request sent second is answered first. The other task must still be waiting, so neither
    // call may block or complete the other.
    EXPECT_EQ(server.Release("/team/support/1"), 1u);
    Pump(support);
    EXPECT_TRUE(support.IsCompletedSuccessfully());
    EXPECT_FALSE(list.IsCompleted());
    server.Release("/battle/list");
    EXPECT_TRUE(Await(list).IsSuccess());
}

// The fixture sets are complete enough for the cached master queries and the converters.
TEST_F(FrameTest, TheFixtureSetsMakeWholeCardsFightersFightsAndStories) {
    OpenMaster({Sets::Fighters(), Sets::Items(), Sets::Cards(), Sets::Battles(), Sets::Stories()});
    const auto master = DB::Connection::Master();
    const auto cards = DB::Component::CardExt::FetchCards(master);
    ASSERT_EQ(cards->size(), 4u);
    // Converting a card shows that the joined rows are there too: a missing skill row would leave
    // the first passive skill null.
    const auto card = DB::Master::CardExt::Convert(*(*cards)[1], 0, false);
    ASSERT_NE(card->FirstPassiveSkill(), nullptr);
    EXPECT_EQ(card->FirstPassiveSkill()->EffectValue().Value(), 30);
    EXPECT_EQ(DB::Component::FighterExt::FetchFighters(master)->size(), 3u);
    const auto battles = DB::Component::BattleEx::FetchBattles(master);
    // The first fight brings its three enemies and four reward lots with it, so the child rows are
    // loaded along with the fight.
    EXPECT_EQ((*battles)[0]->BattleEnemyStatuses.size(), 3u);
    EXPECT_EQ((*battles)[0]->StageRewardLots.size(), 4u);
    EXPECT_EQ(DB::Component::StoryPartExt::FetchStorySets(master)->size(), 4u);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
