/*
 * Plays one training from the list to the result screen in a single test, with one TrainingApi
 * object for all calls. The calls depend on their order: the training is listed, then started,
 * then each of ten targets takes a StartTurn and an EndTurn, and finally it is finished. Before
 * each stage the test sets the server reply that the stage needs. The picture, voice and message
 * ids checked along the way have to be found in the sample data, so the test also fails when that
 * data no longer fits together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/playablefighter/Results.h"
#include "domain/training/IExpStatus.h"
#include "infrastructure/api/TrainingApi.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"

// A whole training run of the sample world: the real training, event and campaign repositories
// over the fake game server and the sample master and resource data; the fighters, the player
// header and the experience bands are stand-ins.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
using ::testing::_;
using ::testing::NiceMock;

class TrainingApiEndToEndTest : public Tests::Support::Api::FacadeTest {
protected:
    // Sets up all that the run needs apart from the server replies: the data, the game time and
    // the defaults of the three mocked repositories.
    TrainingApiEndToEndTest() {
        OpenSampleMaster();
        // A Sunday, the day of the sample training 504, within the sample event 1.
        SetGameTime(Platform::DateTime(2025, 6, 1, 12, 0, 0, Platform::DateTimeKind::Local));
        Domain::PlayableFighter::FindByIdsResult found;
        found.SetFighters({Tests::Support::FightingFighter(101), Tests::Support::FightingFighter(102),
                           Tests::Support::FightingFighter(103)});
        // Ignores the ids asked for and answers the same three fighters each time, so it is the
        // server's entries that decide who takes part.
        ON_CALL(fighters, FindByIds(_)).WillByDefault([found](auto) { return Answers::Ok(found); });
        auto header =
            std::const_pointer_cast<Tests::Support::MockPlayer>(Tests::Support::MockPlayer::WithExp(100, 3));
        // The maximum is set on the mutable mock. The next statement turns the pointer back into
        // one to the const interface, which gives the answer the type the repository has to
        // return.
        ON_CALL(*header, MaxTP()).WillByDefault(::testing::Return(Domain::Player::TP(50)));
        const std::shared_ptr<const Domain::Player::IPlayer> player = header;
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([player] { return Answers::Ok(player); });
        // The same band is answered for any experience total, so the totals in the finish reply
        // need not match a level table.
        ON_CALL(users, GetExpStatus(_)).WillByDefault([](std::int64_t) {
            return Answers::Ok(Domain::Training::ExpStatusFactory::Create(
                Domain::Training::Exp(100), Domain::Training::Exp(0), Domain::Training::Exp(200)));
        });
    }

    NiceMock<Tests::Support::MockPlayableFighterRepository> fighters;
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockUserRepository> users;
    Tests::Support::Api::StandIn<Domain::PlayableFighter::IRepository> fighterStandIn{"FighterRepository",
                                                                                      fighters};
    Tests::Support::Api::StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    Tests::Support::Api::StandIn<Domain::User::IRepository> userStandIn{"UserRepository", users};
};

TEST_F(TrainingApiEndToEndTest, TheSampleTrainingIsListedRunToItsTenthTargetAndFinished) {
    // The same object serves the whole run. Later calls pass only the training id, yet the finish
    // request carries the hash key of the start reply, so that key has to be kept between calls.
    TrainingApi api;
    server.Reply(
        "/training/list",
        R"({"training_list":[{"training_id":504,"clear_state":1,"training_type":0}],"suspension_id":0,)"
        R"("trespassing_id":0,"default_team_num":1,"team_list":[{"team_num":1,"entry":[{"fighter_id":101}]}]})");
    // The battle expires at 18:00 on the day whose clock is fixed at 12:00, so it is still running
    // when the list is read.
    server.Reply("/event/outbreakBattle/1",
                 R"({"current_battle":{"expire_at":"2025-06-01 18:00:00"},"total_event_point":300,)"
                 R"("next_target_point":0,"current_rank":42,"snapshot_version":"v1"})");
    const auto listed = Await(api.GetTrainingListInfoData());
    ASSERT_TRUE(listed.IsSuccess()) << listed.ErrorCode();
    ASSERT_EQ(listed.Data()->DailyTrainingList().size(), 1u);
    EXPECT_EQ(listed.Data()->TeamImageResourceId(), "training_team_0504");
    // Guards the access to the first banner below, because an assertion here ends the test before
    // the index is used.
    ASSERT_FALSE(listed.Data()->EventBannerList().empty());
    EXPECT_EQ(listed.Data()->EventBannerList()[0]->EventID(), 1);
    EXPECT_FALSE(listed.Data()->EventBannerList()[0]->BannerResourceID().empty());
    // Checks only that an end date was set, not which one.
    EXPECT_NE(listed.Data()->TrespassingFightEndDate(), Platform::DateTime::MinValue());

    std::string rewards;
    for (int target = 1; target <= 10; ++target) {
        // Builds one reward entry for each target, numbered 1 to 10. The first pass finds the
        // string empty and adds no comma; later entries begin with one, so the result fits between
        // the brackets of the reply.
        rewards += (rewards.empty() ? "" : ",") + std::string(R"({"sort_num":)") + std::to_string(target) +
                   R"(,"drop_items":[],"drop_cards":[]})";
    }
    server.Reply("/training/start",
                 R"({"hash_key":"sample-run","training_id":504,"ap":{},"bp":{},"team":{"team_num":1,)"
                 R"("entries":[{"fighter_id":101},{"fighter_id":102},{"fighter_id":103}]},"rewards":[)" +
                     rewards + "]}");
    const auto started = Await(api.StartTraining(504, 1));
    ASSERT_TRUE(started.IsSuccess()) << started.ErrorCode();
    EXPECT_EQ(started.Data()->BgImageResourceID(), "training_bg_camp");
    // The start reply names three fighters while the list reply named one, so the party comes from
    // the start.
    ASSERT_EQ(started.Data()->FighterList().size(), 3u);
    for (const auto& fighter : started.Data()->FighterList()) {
        EXPECT_FALSE(fighter->ResourceData()->CharacterPrefabResourceID().empty());
        EXPECT_FALSE(fighter->ResourceData()->IconResourceID().empty());
        EXPECT_FALSE(fighter->ResourceData()->StrongAttack()->ActVoiceResourceID().empty());
    }

    // Set once and used for all ten reports. Its hash key and training id are the same as those of
    // the start reply.
    server.Reply("/training/progress", R"({"hash_key":"sample-run","training_id":504,"event_id":0})");
    for (int target = 1; target <= 10; ++target) {
        const auto turn = Await(api.StartTurn(504));
        ASSERT_TRUE(turn.IsSuccess()) << target << " " << turn.ErrorCode();
        // The target just started is no longer counted: target 1 leaves 9 and target 10 leaves 0.
        EXPECT_EQ(turn.Data()->RemainingEnemyNum(), 10 - target);
        for (const auto& attack : turn.Data()->AttackDataList()) {
            EXPECT_FALSE(attack->SkillMessage().empty());
        }
        // Closes the turn before the next one starts. The target number in the failure text tells
        // which pass went wrong.
        const auto reported = Await(api.EndTurn(504));
        ASSERT_TRUE(reported.IsSuccess()) << target << " " << reported.ErrorCode();
        EXPECT_EQ(reported.Data(), 0);
    }
    // Ten turns have to produce exactly ten reports, so neither a skipped nor a repeated one goes
    // unnoticed.
    EXPECT_EQ(server.Count("/training/progress"), 10u);

    // Only fighter 101 is in this reply although three took part, so the single fighter in the
    // result shows that the list is built from the finish reply.
    server.Reply(
        "/training/finish",
        R"({"training_id":504,"hash_key":"sample-run","user":{"exp_before":100,"exp_total":160,"exp_change":60,"exp_bonus":0},)"
        R"("ap":{},"bp":{},"fighters":[{"fighter_id":101,"exp_before":0,"exp_total":320,"exp_change":320,"exp_bonus":0,)"
        R"("favorite_total":12,"favorite_change":12,"favorite_bonus":0}],)"
        R"("rewards":[{"reward_type":1,"reward_id":5001,"reward_quantity":2,"reward_bonus":0}],)"
        R"("is_item_overflow":0,"is_card_overflow":0})");
    const auto finished = Await(api.FinishTraining(504));
    ASSERT_TRUE(finished.IsSuccess()) << finished.ErrorCode();
    // The body is compared as text, so the order of the keys counts as well. The hash key is the
    // one the start reply gave out.
    EXPECT_EQ(server.Last("/training/finish").body, R"({"training_id":504,"hash_key":"sample-run"})");
    ASSERT_EQ(finished.Data()->FighterList().size(), 1u);
    EXPECT_FALSE(finished.Data()->FighterList()[0]->ImageResourceID().empty());
    EXPECT_EQ(finished.Data()->RewardList().size(), 1u);
    // The voice belongs to fighter 101, the only one in the finish reply.
    EXPECT_EQ(finished.Data()->VoiceResourceID(), "voice_0101_training_result");
    // The line break is part of the expected text and has to reach the caller unchanged.
    EXPECT_EQ(finished.Data()->FinishMessage(), "いい汗かいたな！\nまた一緒にやろうぜ。");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
