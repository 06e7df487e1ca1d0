/*
 * Plays one complete fight through the start, playback and finish use cases on top of the real
 * fight repository and checks the request bodies the server receives. The fixture opens the sample
 * master data, sets the clock to a Monday and lets mocks answer the fighter, player and user
 * lookups. Both tests run the same playthrough: one against the scripted server of the base
 * fixture, the other through curl against a local HTTP server. The steps build on each other,
 * since playback and finish work on the fight that the start has registered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "domain/playablefighter/Results.h"
#include "domain/system/Protocol.h"
#include "domain/training/IExpStatus.h"
#include "infrastructure/net/cryptography/SHA256.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/Gzip.h"
#include "tests/infrastructure/repository/FightRepositoryTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "usecase/fight/FightAttackResultUseCase.h"
#include "usecase/fight/FightFinishUseCase.h"
#include "usecase/fight/FightStartUseCase.h"

// A whole fight through the use cases over the real fight repository and the sample master data:
// started, simulated on the device, finished with the hash key and the cheered fighters.
namespace VRDA::Infrastructure::Repository::Testing {
namespace {

namespace Answers = Tests::Support::Answers;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// The sample fight 1001 (a Monday fight of attribute 1) with the sample fighters 101, 102, 103 and its
// own enemies 3, 4, 5.
std::string FightStartReply() {
    // The braces fill just the leading fields of each entry: {102, 201, 2} is fighter 102 with
    // card 201 and attribute 2, and {3} is enemy 3; the rest keeps the defaults of AllyReply and
    // EnemyReply. The key differs from the default "hash-1001", so finding it in the finish body
    // shows that it came from this reply.
    return StartReply(30, {{101, 101, 1}, {102, 201, 2}, {103, 301, 3}}, {{3}, {4}, {5}}, 1001,
                      "sample-hash");
}

// PlayWholeFight looks for item 5001 and story 10101 in its output, so both ids must stay in step
// with it and must exist in the sample master data. The experience adds up: 100 before plus 20
// gained and 0 bonus gives 120.
constexpr const char* SAMPLE_FINISH_REPLY =
    R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":10},"bp":{"recovery_time":0,"overflow":0,"max_point":5}},)"
    R"("user":{"exp_before":100,"exp_total":120,"exp_change":20,"exp_bonus":0},)"
    R"("fighters":[{"fighter_id":101,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":0,"favorite_total":5,"favorite_change":5,"favorite_bonus":0}],)"
    R"("stories":[{"story_id":10101}],"rewards":[{"reward_type":1,"reward_id":5001,"reward_quantity":3,"reward_bonus":0}],)"
    R"("is_item_overflow":0,"is_card_overflow":0})";

// Holds the three mocked repositories that the finish use case needs besides the fight repository,
// and the playthrough shared by both tests.
class FightEndToEndTest : public FightRepositoryTest {
protected:
    FightEndToEndTest() {
        OpenSampleMaster();
        SetGameTime(Monday());
        const auto fighter = Tests::Support::MockPlayableFighter::WithId(101, 0, 0, 99);
        Domain::PlayableFighter::FindByIdsResult found;
        found.SetFighters({fighter});
        // The answer is the same whichever ids are asked for. The lambda captures by value because
        // it runs long after the constructor's local has gone.
        ON_CALL(fighters, FindByIds(_)).WillByDefault([found](auto) { return Answers::Ok(found); });
        // The 100 experience matches exp_before in SAMPLE_FINISH_REPLY.
        const std::shared_ptr<const Domain::Player::IPlayer> player =
            Tests::Support::MockPlayer::WithExp(100, 3);
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([player] { return Answers::Ok(player); });
        ON_CALL(users, GetExpStatus(_)).WillByDefault([](std::int64_t) {
            return Answers::Ok(Domain::Training::ExpStatusFactory::Create(
                Domain::Training::Exp(100), Domain::Training::Exp(0), Domain::Training::Exp(200)));
        });
    }

    // Start, playback and finish, each through its use case; answers the finish's answer.
    void PlayWholeFight() {
        UseCase::Fight::FightStartUseCase start(repository);
        const auto started = Await(start.Execute(UseCase::Fight::FightStartProtocol::Create(1001, 1)));
        // A fatal assertion leaves just PlayWholeFight, not the calling test, so after a failure
        // here the caller's own checks still run and may report more errors.
        ASSERT_TRUE(started.IsSuccess()) << started.AsFailure()->ErrorCode().Value();
        EXPECT_EQ(started.AsSuccess()->Result().Fight()->FightHashKey().Value(), "sample-hash");

        UseCase::Fight::FightAttackResultUseCase attack(repository);
        const auto played = Await(attack.Execute(Domain::System::Protocol::Void()));
        ASSERT_TRUE(played.IsSuccess()) << played.AsFailure()->ErrorCode().Value();
        EXPECT_FALSE(played.AsSuccess()->Result().AttackResults().empty());

        UseCase::Fight::FightFinishUseCase finish(repository, fighters, players, users);
        // The cheers are given as team slots, not fighter ids: slots 0 and 2 of the team 101, 102,
        // 103 become "yell":[101,103] in the request.
        const auto finished =
            Await(finish.Execute(UseCase::Fight::FightFinishProtocol::Create(true, {0, 2})));
        ASSERT_TRUE(finished.IsSuccess()) << finished.AsFailure()->ErrorCode().Value();
        const auto& output = finished.AsSuccess()->Result();
        // The size is checked fatally because the next line indexes the list.
        ASSERT_EQ(output.Items().size(), 1u);
        EXPECT_EQ(output.Items()[0].Item()->Id().Value(), 5001);
        ASSERT_EQ(output.Episodes().size(), 1u);
        EXPECT_EQ(output.Episodes()[0]->Id().Value(), 10101);
    }

    // NiceMock keeps calls without an expectation quiet; the answers are the defaults set in the
    // constructor.
    NiceMock<Tests::Support::MockPlayableFighterRepository> fighters;
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockUserRepository> users;
};

TEST_F(FightEndToEndTest, AFightStartsSimulatesAndFinishesWithItsHashKeyAndYells) {
    server.Reply("/battle/start", FightStartReply());
    server.Reply("/battle/finish", SAMPLE_FINISH_REPLY);

    PlayWholeFight();

    EXPECT_EQ(server.Last("/battle/start").body, R"({"battle_id":1001,"team_num":1})");
    EXPECT_EQ(server.Last("/battle/finish").body,
              R"({"battle_hash_key":"sample-hash","is_clear":1,"yell":[101,103]})");
}

// The same fight over curl against a server on 127.0.0.1, which checks the signed headers and
// answers the start gzip-compressed (without saying so) and with a "Date" that moves the game clock.
TEST_F(FightEndToEndTest, OverCurlTheRequestsAreSignedAndAGzipReplyIsRead) {
    // The handlers run on the server's threads while the test thread plays the fight, so the mutex
    // guards both containers below. All three are declared before the server and are therefore
    // destroyed after it, which keeps the handlers' references valid.
    std::mutex mutex;
    std::map<std::string, std::string> bodies;
    std::vector<std::string> refusals;
    Tests::Support::LoopbackHttpServer loopback;
    const auto route = [&](const std::string& path, std::string reply, bool gzip) {
        // Path, reply and gzip are copied into the handler because they end with the call of
        // route; the mutex, the containers and the fixture outlive it and are used by reference.
        loopback.Server().Post(path, [&, path, reply, gzip](const httplib::Request& request,
                                                            httplib::Response& response) {
            // The signature is the SHA-256 of body, auth key and salt joined in that order. It is
            // taken over the body exactly as received, so a single changed byte gives another
            // value.
            const std::string expected =
                Cryptography::SHA256::Encrypto(request.body + AuthKey + GameServerEnvironment::SigningSalt);
            {
                std::lock_guard lock(mutex);
                bodies[path] = request.body;
                if (request.get_header_value("X-User-Id") != UserHash ||
                    request.get_header_value("X-Auth-Key") != AuthKey ||
                    request.get_header_value("X-Request-Signature") != expected) {
                    // A refusal is noted here and asserted on the test thread later; the 401 also
                    // makes the use case fail, so PlayWholeFight stops at that step.
                    refusals.push_back(path);
                    response.status = 401;
                    return;
                }
            }
            // Still the same Monday in Tokyo, nine hours ahead. The fixture's clock stands at
            // 12:00, so the 14 expected at the end has to come from this header.
            response.set_header("Date", "Mon, 28 Oct 2019 05:00:00 GMT");
            if (gzip) {
                // Without a Content-Encoding header curl passes the compressed bytes on as they
                // are, so the client code itself has to recognise gzip.
                response.set_content(Platform::Net::Gzip::Compress(reply), "application/octet-stream");
            } else {
                response.set_content(reply, "application/json");
            }
        });
    };
    route("/battle/start", FightStartReply(), true);
    route("/battle/finish", SAMPLE_FINISH_REPLY, false);
    // The routes are registered before the server starts, and its address is asked for only
    // afterwards.
    loopback.Start();
    Tests::Support::TempDirectory directory;
    WriteSettingsFile(directory / "settings.toml", loopback.Url(""));
    // Just the first of the two files is written here.
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    Platform::ScopedSettingsOverride settingsScope(settings);
    // The client is replaced after the settings override, and being declared later it is also
    // taken out first.
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());

    PlayWholeFight();

    // The server is still running at this point, so reading the containers needs the lock too.
    std::lock_guard lock(mutex);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(bodies["/battle/start"], R"({"battle_id":1001,"team_num":1})");
    EXPECT_EQ(bodies["/battle/finish"], R"({"battle_hash_key":"sample-hash","is_clear":1,"yell":[101,103]})");
    EXPECT_EQ(Domain::System::Datetime::Now().Hour(), 14) << "05:00 GMT is 14:00 in Tokyo";
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
