/*
 * Canned JSON replies from a fake server pass through the real repositories and come back as use
 * case output, which is checked together with the request bodies sent. The training test is one
 * long scenario whose steps must stay in order: the start puts a run into TrainingCache, and the
 * break, the progress notice and the finish work on that run. The team test saves a team and then
 * expects the teams to be read back. Strict mocks supply the fighters, players, events, campaigns
 * and users, so a call without an expectation fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/system/Protocol.h"
#include "domain/training/IExpStatus.h"
#include "infrastructure/repository/TeamRepository.h"
#include "infrastructure/repository/TrainingRepository.h"
#include "infrastructure/repository/cache/TrainingCache.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/campaign/MockCampaignRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "tests/support/repository/RepositoryTest.h"
#include "usecase/team/ManageFightTeamUseCase.h"
#include "usecase/training/FinishTrainingUseCase.h"
#include "usecase/training/GetTrainingListInfoDataUseCase.h"
#include "usecase/training/StartTrainingUseCase.h"
#include "usecase/training/TrainingPassThroughUseCases.h"
#include "usecase/training/TrainingUseCase.h"

// The use cases of the training run and of the team screen over the real repositories, the fake
// web layer and the sample master data; the other features' repositories are mocks.
namespace VRDA::Infrastructure::Repository {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Training = Domain::Training;
using Domain::Fighter::FighterId;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockPlayableFighter;
using Tests::Support::MockPlayer;
using FighterPtr = std::shared_ptr<const Domain::PlayableFighter::IFighter>;
using FighterIds = std::vector<FighterId>;

// Builds the answer that the FindByIds expectations return. The list is taken by value and moved
// into the result, so callers can write the fighters as a braced list.
Domain::PlayableFighter::FindByIdsResult FightersOf(std::vector<FighterPtr> fighters) {
    Domain::PlayableFighter::FindByIdsResult result;
    result.SetFighters(std::move(fighters));
    return result;
}

class TrainingRunUseCaseTest : public Tests::Support::Repository::RepositoryTest {
protected:
    TrainingRunUseCaseTest() {
        OpenSampleMaster();
        // A Sunday: sample training 504 is a Sunday one.
        SetGameTime(Platform::DateTime(2019, 11, 3, 12, 0, 0));
    }

    // Strict mocks make the expectations in a test the full list of permitted calls. As fixture
    // members they also outlive the use cases that the test body builds over them.
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockCampaignRepository> campaigns;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockPlayerRepository> players;
    StrictMock<Tests::Support::MockUserRepository> users;
};

TEST_F(TrainingRunUseCaseTest, ARunFromTheListToTheFinish) {
    Training::IRepository& trainings = TrainingRepository::Instance();
    // This vector is also the matcher for FindByIds at the start and at the finish. Vectors
    // compare element by element, so the ids must be asked for in the order 1, 2, 3, which is the
    // order of the entries in the start reply.
    const FighterIds team{FighterId(1), FighterId(2), FighterId(3)};
    // The same three objects are returned for each fighter lookup in this test, so the stored
    // fighters do not change between the start and the finish.
    const FighterPtr fighter1 = MockPlayableFighter::WithId(1, 50, 0, 100, 1, 10);
    const FighterPtr fighter2 = MockPlayableFighter::WithId(2, 10, 0, 100, 1, 10);
    const FighterPtr fighter3 = MockPlayableFighter::WithId(3, 20, 0, 100, 1, 10);

    // The list.
    server.Reply(
        "/training/list",
        R"({"training_list":[{"training_id":501,"clear_state":2,"training_type":0},)"
        R"({"training_id":504,"clear_state":0,"training_type":1}],"suspension_id":0,"trespassing_id":0,)"
        R"("default_team_num":1,"team_list":[]})");
    // WillOnce demands exactly one call. The event and campaign results are left as constructed,
    // so the two trainings expected below come from the server reply.
    EXPECT_CALL(events, FetchOpenEvents())
        .WillOnce(Return(Answers::Ok(Domain::Event::FetchOpenEventsResult())));
    EXPECT_CALL(campaigns, FetchOpenCampaigns())
        .WillOnce(Return(Answers::Ok(Domain::Campaign::FetchOpenCampaignsResult())));
    UseCase::Training::GetTrainingListInfoDataUseCase list(trainings, events, campaigns);
    const auto listed = Await(list.Execute(Domain::System::Protocol::Void()));
    ASSERT_TRUE(listed.IsSuccess());
    ASSERT_EQ(listed.AsSuccess()->Result().Trainings().size(), 2U);
    // The reply carries ids and states but no names, so this text has to come from the sample
    // master data. Index 1 is training 504, the second entry of the reply.
    EXPECT_EQ(listed.AsSuccess()->Result().Trainings()[1]->Name().Value(), "地獄の強化合宿");

    // The start: target 1 drops card 202 (lot 6) and items 5001 and 4001 (lots 1 and 2).
    server.Reply(
        "/training/start",
        R"({"hash_key":"run-1","training_id":504,"ap":{},"bp":{},)"
        R"("team":{"team_num":1,"entries":[{"fighter_id":1},{"fighter_id":2},{"fighter_id":3}]},)"
        R"("rewards":[{"sort_num":1,"drop_items":[{"stage_reward_lot_id":1},{"stage_reward_lot_id":2}],)"
        R"("drop_cards":[{"stage_reward_lot_id":6}]},{"sort_num":2,"drop_items":[],"drop_cards":[]}]})");
    // After its single call this expectation retires, so the lookups at the finish can only match
    // the expectation that is set there.
    EXPECT_CALL(fighters, FindByIds(team))
        .WillOnce(Return(Answers::Ok(FightersOf({fighter1, fighter2, fighter3}))))
        .RetiresOnSaturation();
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(
            Return(Answers::Ok(std::shared_ptr<const Domain::Player::IPlayer>(MockPlayer::WithExp(1000, 5)))))
        .RetiresOnSaturation();
    UseCase::Training::StartTrainingUseCase start(trainings, fighters, players);
    const auto started =
        Await(start.Execute(UseCase::Training::StartTrainingUseCase::TrainingStartProtocol::Create(504, 1)));
    ASSERT_TRUE(started.IsSuccess());
    EXPECT_EQ(started.AsSuccess()->Result().Fighters().size(), 3U);
    // The 504 and 1 given to Create come out as training_id and team_num. The body is compared as
    // plain text, so key order and spacing count as well.
    EXPECT_EQ(server.Last("/training/start").body, R"({"training_id":504,"team_num":1})");

    // One break, on the device only, advances the run the cache holds.
    UseCase::Training::TrainingUseCase breakOne(trainings);
    const auto broken =
        Await(breakOne.Execute(UseCase::Training::TrainingUseCase::TrainingProtocol::Create(504)));
    ASSERT_TRUE(broken.IsSuccess());
    EXPECT_EQ(broken.AsSuccess()->Result().BrokeCount().Value(), 1);
    // The counts follow from the rewards with sort_num 1 in the start reply: one entry in
    // drop_cards gives 1, and two entries in drop_items give 2. The second target has empty lists
    // and would add nothing.
    EXPECT_EQ(broken.AsSuccess()->Result().Drops()->DropCardNum().Value(), 1);
    EXPECT_EQ(broken.AsSuccess()->Result().Drops()->DropItemNum().Value(), 2);
    // Reading the count from the cache shows that the use case stored the advanced run and did not
    // merely return it. The later steps depend on that stored run.
    EXPECT_EQ(
        Cache::TrainingCache::Instance().Load().Result().AsSuccess()->Result()->BreakedTargetCount().Value(),
        1);

    // The progress notice.
    server.Reply("/training/progress",
                 R"({"hash_key":"run-1","training_id":504,"training_number":1,"event_id":0})");
    UseCase::Training::NotifyTrainingProgressUseCase progress(trainings);
    const auto notified = Await(
        progress.Execute(UseCase::Training::NotifyTrainingProgressUseCase::TrainingProtocol::Create(504)));
    ASSERT_TRUE(notified.IsSuccess());
    // The output is the event_id of the reply. A 0 is handed on as EventId(0) and does not turn
    // the answer into a failure.
    EXPECT_EQ(notified.AsSuccess()->Result(), Domain::Event::EventId(0));
    // Create(504) passes in only the training id, so run-1 must come from the held run, which got
    // it from the start reply.
    EXPECT_EQ(server.Last("/training/progress").body, R"({"hash_key":"run-1","training_id":504})");

    // The finish: card 202 and item 5001, compared with the fighters and the header before and after.
    server.Reply(
        "/training/finish",
        R"({"training_id":504,"hash_key":"run-1","user":{"exp_before":1000,"exp_total":1060,"exp_change":60,"exp_bonus":0},)"
        R"("ap":{},"bp":{},"fighters":[{"fighter_id":1,"exp_before":50,"exp_total":370,"exp_change":320,)"
        R"("exp_bonus":0,"favorite_total":12,"favorite_change":12,"favorite_bonus":0}],"stories":[],)"
        R"("rewards":[{"reward_type":2,"reward_id":202,"reward_quantity":1,"reward_bonus":0},)"
        R"({"reward_type":1,"reward_id":5001,"reward_quantity":2,"reward_bonus":0}],)"
        R"("is_item_overflow":0,"is_card_overflow":0})");
    // Exactly two lookups are demanded, and both answer with the same fighters. This must be set
    // after the start has run, since gmock tries the newest matching expectation first.
    EXPECT_CALL(fighters, FindByIds(team))
        .Times(2)
        .WillRepeatedly(Return(Answers::Ok(FightersOf({fighter1, fighter2, fighter3}))));
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .Times(2)
        .WillRepeatedly(Return(
            Answers::Ok(std::shared_ptr<const Domain::Player::IPlayer>(MockPlayer::WithExp(1000, 5)))));
    // With WillRepeatedly alone, zero or more calls are accepted, and the underscore leaves the
    // argument unchecked. The status is therefore the same for whatever total is asked about.
    EXPECT_CALL(users, GetExpStatus(_))
        .WillRepeatedly(Return(Answers::Ok(Training::ExpStatusFactory::Create(
            Training::Exp(100), Training::Exp(900), Training::Exp(1500)))));
    UseCase::Training::FinishTrainingUseCase finish(trainings, fighters, players, users);
    const auto finished =
        Await(finish.Execute(UseCase::Training::FinishTrainingUseCase::FinishTrainingProtocol::Create(504)));
    ASSERT_TRUE(finished.IsSuccess());
    const auto& result = finished.AsSuccess()->Result();
    // The reward_type splits the rewards of the finish reply: the entry with 2 becomes card 202
    // and the entry with 1 becomes item 5001. Item 4001 dropped at the start but is not expected
    // here, because the finish reply does not list it.
    ASSERT_EQ(result.CardRewards().size(), 1U);
    EXPECT_EQ(result.CardRewards()[0].Card()->Id().Value(), 202);
    ASSERT_EQ(result.ItemRewards().size(), 1U);
    EXPECT_EQ(result.ItemRewards()[0].Item()->Id().Value(), 5001);
    // Here training_id comes before hash_key, the reverse of the progress body. The exact text
    // comparison makes that order part of the check.
    EXPECT_EQ(server.Last("/training/finish").body, R"({"training_id":504,"hash_key":"run-1"})");
    // Five steps make four requests: the list, start, progress and finish send one each, and the
    // break sends none.
    EXPECT_EQ(server.Count(), 4U);
}

class TeamUseCaseTest : public Tests::Support::Repository::RepositoryTest {
protected:
    TeamUseCaseTest() { OpenSampleMaster(); }
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
};

TEST_F(TeamUseCaseTest, SavingAFightTeamPostsItOnceThenReadsTheTeamsOnce) {
    Domain::PlayableFighter::FetchFightersResult owned;
    owned.SetFighters({MockPlayableFighter::WithId(1), MockPlayableFighter::WithId(2)});
    // One fetch is demanded, no more and no less. Its two fighters are the ones counted in the
    // output at the end.
    EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(Answers::Ok(owned)));
    server.Reply("/team/update", R"({"category":"battle","team_num":2,"entry":[]})");
    server.Reply(
        "/team/list",
        R"({"battle":{"default_team_num":2,"teams":[{"team_num":2,"entry":[{"card_uid":7,"fighter_id":2},{"fighter_id":1}]}]},)"
        R"("training":{"default_team_num":1,"teams":[]},"favorite":{"default_team_num":1,"teams":[]}})");

    UseCase::Team::ManageFightTeamUseCase useCase(TeamRepository::Instance(), fighters);
    // The first 2 is the team number, and each pair holds a fighter id and a card id. In the
    // posted entry {0, 0} is left out, {2, 7} becomes fighter 2 with card 7, and {1, 0} becomes
    // fighter 1 with a null card.
    const auto answer =
        Await(useCase.Execute(UseCase::Team::ManageFightTeamProtocol(2, {0, 0}, {2, 7}, {1, 0})));

    ASSERT_TRUE(answer.IsSuccess());
    const auto sent = server.Sent();
    // The order matters as much as the count: the list has to be read after the post, or the
    // answer could show the teams as they were before the save.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].path, "/team/update");
    EXPECT_EQ(sent[0].method, Platform::Net::HttpMethod::Post);
    EXPECT_EQ(
        sent[0].body,
        R"({"category":"battle","team_num":2,"entry":[{"fighter_id":2,"card_uid":7},{"fighter_id":1,"card_uid":null}]})");
    EXPECT_EQ(sent[1].path, "/team/list");
    EXPECT_EQ(sent[1].method, Platform::Net::HttpMethod::Get);
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.Fighters().size(), 2U);
    // The battle section has default team 2 and one team, while the training and favorite sections
    // have default 1 and no teams. Reading the wrong section would therefore fail here or on the
    // next line.
    EXPECT_EQ(output.TeamInfoValue().TeamNumber(), Domain::Team::TeamNumber(2));
    ASSERT_EQ(output.TeamInfoValue().Teams().size(), 1U);
    EXPECT_EQ(output.TeamInfoValue().Teams()[0]->Id(), Domain::Team::TeamNumber(2));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
