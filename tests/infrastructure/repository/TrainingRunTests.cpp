/*
 * Follows a training from start or resume through suspend and progress to retire or finish,
 * checking the returned run, the request body and the cached current training. Start and resume
 * make their run the current one, suspend puts a cancelled training in its place, and retire
 * clears it. Progress, retire and finish take hash and training id from that cached run, so
 * without one they fail and send nothing. A refusal by the server leaves the current training as
 * it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "tests/infrastructure/repository/TrainingFixture.h"

namespace VRDA::Infrastructure::Repository {
namespace {

namespace Training = Domain::Training;
using Domain::Fighter::FighterId;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns the ids of one target's cards into plain numbers in the order the reward holds them, so
// that a matcher checks the order too.
std::vector<int> CardsOf(const Training::IReward& reward) {
    std::vector<int> ids;
    for (const auto& id : reward.Cards())
        ids.push_back(id.Value());
    return ids;
}
std::vector<int> ItemsOf(const Training::IReward& reward) {
    std::vector<int> ids;
    for (const auto& id : reward.Items())
        ids.push_back(id.Value());
    return ids;
}

class TrainingRunTest : public Tests::Repository::TrainingFixture {};

TEST_F(TrainingRunTest, AStartedRunIsTheListedTrainingWithTheServersRunAndBecomesCurrent) {
    // Clear state 2 is given only here and not in the start reply. The Completed below thus shows
    // that the run is built on the listed training.
    server.ReplyOnce(LIST, ListBody({Listed(504, 2, 0)}));
    server.Reply(START, RunBody(504));
    ASSERT_TRUE(Await(repository().GetTraingListInfo()).IsSuccess());

    const auto answer = Await(repository().Start(Training::TrainingId(504), Domain::Team::TeamNumber(2)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& run = answer.AsSuccess()->Result();
    EXPECT_THAT(Bodies(START), ElementsAre(R"({"training_id":504,"team_num":2})"));
    // Hash, team number and fighters come from the start reply; status and name below come from
    // the list and the master row.
    EXPECT_EQ(run->Hash(), Training::Hash("h1"));
    EXPECT_EQ(run->TeamNumber(), Domain::Team::TeamNumber(2));
    EXPECT_THAT(run->Entry(), ElementsAre(FighterId(1), FighterId(2), FighterId(3)));
    EXPECT_TRUE(run->IsOngoing());
    // A start reply without training_number leaves the broken count at 0.
    EXPECT_EQ(run->BreakedTargetCount().Value(), 0);
    EXPECT_EQ(run->Status(), Training::State::Completed);
    EXPECT_EQ(run->Name().Value(), "地獄の強化合宿");
    // Each drop gives every lot row of its id; a lot id without rows gives nothing.
    ASSERT_EQ(run->Rewards().size(), 2U);
    EXPECT_EQ(run->Rewards()[0]->Seq().Value(), 1);
    // Lot 21 gives card 201, and lots 22 and 23 give items 5001 and 4001. The second target names
    // lot 77, which has no rows, and yet stays in the rewards with both lists empty.
    EXPECT_THAT(CardsOf(*run->Rewards()[0]), ElementsAre(201));
    EXPECT_THAT(ItemsOf(*run->Rewards()[0]), ElementsAre(5001, 4001));
    EXPECT_EQ(run->Rewards()[1]->Seq().Value(), 2);
    EXPECT_THAT(CardsOf(*run->Rewards()[1]), IsEmpty());
    EXPECT_THAT(ItemsOf(*run->Rewards()[1]), IsEmpty());
    // Pointer equality: the answer, the cached training and the one from Fetch are the same
    // object.
    EXPECT_EQ(Current(), run);
    EXPECT_EQ(Await(repository().Fetch()).AsSuccess()->Result(), run);
}

TEST_F(TrainingRunTest, AStartIsOnlyMadeOnTheTrainingsWeekdayByTheGameClock) {
    // No list is loaded in this test, so the weekday has to be found without one.
    server.Reply(START, RunBody(504));
    // Weekday 7 of the master data is Sunday.
    const struct {
        int day;
        bool starts;
    } cases[] = {{3, true}, {4, false}, {10, true}, {9, false}};
    // 3 and 10 November 2019 are Sundays, 4 is a Monday and 9 a Saturday. The clock goes back from
    // 10 to 9 at the end, so a start that worked before must not open the next one.
    for (const auto& c : cases) {
        OnDay(c.day);
        // Counted anew for each day, since the Sunday starts before it have sent requests of their
        // own.
        const std::size_t sentBefore = server.Count();
        const auto answer = Await(repository().Start(Training::TrainingId(504), Domain::Team::TeamNumber(1)));
        if (c.starts) {
            EXPECT_TRUE(answer.IsSuccess()) << c.day;
            EXPECT_EQ(server.Count(), sentBefore + 1) << c.day;
        } else {
            ASSERT_TRUE(answer.IsFailure()) << c.day;
            EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E21010001) << c.day;
            // The refusal is decided on the device and carries only its code, with no exception
            // behind it.
            EXPECT_EQ(answer.AsFailure()->Exception(), nullptr);
            EXPECT_EQ(server.Count(), sentBefore) << c.day << ": nothing is sent";
        }
    }
}

TEST_F(TrainingRunTest, ARunTheServerStartedIsKeptWhenNoListOfThisProcessShowsIt) {
    server.Reply(START, RunBody(505));
    server.Reply(START, RunBody(504));
    const struct {
        int id;
        Training::TrainingType type;
    } cases[] = {{504, Training::TrainingType::Daily}, {505, Training::TrainingType::Limited}};
    for (const auto& c : cases) {
        server.Reply(START, RunBody(c.id));
        const auto answer =
            Await(repository().Start(Training::TrainingId(c.id), Domain::Team::TeamNumber(2)));
        ASSERT_TRUE(answer.IsSuccess()) << c.id;
        const auto& run = answer.AsSuccess()->Result();
        EXPECT_EQ(run->Id(), Training::TrainingId(c.id));
        // The type differs between the two trainings although no list was read and the start reply
        // has no such field, so it has to come from the master data. The clear state is unknown
        // too and reads as New.
        EXPECT_EQ(run->TrainingType(), c.type);
        EXPECT_EQ(run->Status(), Training::State::New);
        EXPECT_EQ(run->Hash(), Training::Hash("h1"));
        EXPECT_TRUE(run->IsOngoing());
        EXPECT_EQ(Current(), run);
    }
}

TEST_F(TrainingRunTest, AStartTheServerRefusesChangesNothingAndAnUnknownTrainingFaultsBeforeSending) {
    server.ReplyStatus(START, 400, R"({"error_code":21010003})");
    EXPECT_EQ(CodeOf(Await(repository().Start(Training::TrainingId(504), Domain::Team::TeamNumber(1)))),
              Code(21010003));
    // A run becomes current only after a good reply, so the refused start leaves no training
    // behind.
    EXPECT_EQ(Current(), nullptr);

    const std::size_t sentBefore = server.Count();
    // 999 has no master row. That is a fault and not a failure with a code, and it comes before
    // the request goes out.
    EXPECT_TRUE(AwaitFault(repository().Start(Training::TrainingId(999), Domain::Team::TeamNumber(1))));
    EXPECT_EQ(server.Count(), sentBefore);
}

TEST_F(TrainingRunTest, AStartWhoseTeamNumberIsOutOfRangeFaults) {
    // The request asks for team 1 and the reply names team 5, so it is the number in the reply
    // that is tested. RunBody always names team 2 and cannot serve here.
    server.Reply(
        START,
        R"({"hash_key":"h1","training_id":504,"ap":{},"bp":{},"team":{"team_num":5,"entries":[]},"rewards":[]})");
    EXPECT_TRUE(AwaitFault(repository().Start(Training::TrainingId(504), Domain::Team::TeamNumber(1))));
}

TEST_F(TrainingRunTest, AResumedRunCarriesTheServersBrokenCount) {
    // Resume needs the training in the stored list, unlike Start, which also works without one.
    server.ReplyOnce(LIST, ListBody({Listed(502)}, 502));
    ASSERT_TRUE(Await(repository().GetTraingListInfo()).IsSuccess());
    // Resuming makes no weekday test: training 502 is a Thursday one.
    server.ReplyOnce("/training/resume/502", RunBody(502, R"(,"training_number":4)"));

    const auto answer = Await(repository().Resume(Training::TrainingId(502)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& run = answer.AsSuccess()->Result();
    EXPECT_EQ(run->BreakedTargetCount().Value(), 4);
    EXPECT_TRUE(run->IsOngoing());
    EXPECT_EQ(run->Hash(), Training::Hash("h1"));
    EXPECT_THAT(CardsOf(*run->Rewards()[0]), ElementsAre(201));
    EXPECT_EQ(Current(), run);
    // The training id travels in the path, so the body is empty.
    EXPECT_THAT(Bodies("/training/resume/502"), ElementsAre(""));

    // A count of 11 is not accepted. The fault comes before the cache is written, so the run with
    // 4 broken targets stays current.
    server.ReplyOnce("/training/resume/502", RunBody(502, R"(,"training_number":11)"));
    EXPECT_TRUE(AwaitFault(repository().Resume(Training::TrainingId(502))));
    EXPECT_EQ(Current(), run);

    // The reply is well formed, but 503 is not in the stored list, so the call fails with a code
    // and not with a fault.
    server.ReplyOnce("/training/resume/503", RunBody(503, R"(,"training_number":1)"));
    EXPECT_EQ(CodeOf(Await(repository().Resume(Training::TrainingId(503)))), ErrorCode::E99999999);
}

TEST_F(TrainingRunTest, ASuspendedRunIsTheListedTrainingCancelledOnTheDeviceOnly) {
    const auto run = Started(504);
    const std::size_t sentBefore = server.Count();

    const auto answer = Await(repository().Suspend(Training::TrainingId(504)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& suspended = answer.AsSuccess()->Result();
    // The cancelled training is without fighters and broken targets, like one that was listed and
    // never started.
    EXPECT_FALSE(suspended->IsOngoing());
    EXPECT_TRUE(suspended->Entry().empty());
    EXPECT_EQ(suspended->BreakedTargetCount().Value(), 0);
    // Suspending does not clear the current training as Retire does: the cancelled one takes the
    // run's place.
    EXPECT_EQ(Current(), suspended);
    EXPECT_EQ(server.Count(), sentBefore);
    // Started() listed only 504, so 501 cannot be found.
    EXPECT_EQ(CodeOf(Await(repository().Suspend(Training::TrainingId(501)))), ErrorCode::E99999999);
}

TEST_F(TrainingRunTest, ProgressTellsTheServerTheRunAndLeavesItAsItIs) {
    const auto run = Started(504);
    server.Reply(PROGRESS, R"({"hash_key":"h1","training_id":504,"training_number":1,"event_id":7})");

    const auto answer = Await(repository().Progress());

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result(), Domain::Event::EventId(7));
    // Progress takes no arguments: hash and training id come from the current run.
    EXPECT_THAT(Bodies(PROGRESS), ElementsAre(R"({"hash_key":"h1","training_id":504})"));
    EXPECT_EQ(Current(), run);
    // The reply says training_number 1, yet the count stays 0. Progress hands on the event id and
    // does not advance the run.
    EXPECT_EQ(run->BreakedTargetCount().Value(), 0);

    server.ReplyStatus(PROGRESS, 400, R"({"error_code":21010004})");
    EXPECT_EQ(CodeOf(Await(repository().Progress())), Code(21010004));
    EXPECT_EQ(Current(), run);
}

TEST_F(TrainingRunTest, RetireGivesUpTheRunAndForgetsIt) {
    Started(504);
    server.ReplyOnce(RETIRE, R"({"hash_key":"h1","training_id":504})");

    const auto answer = Await(repository().Retire());

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result(), Training::TrainingId(504));
    EXPECT_THAT(Bodies(RETIRE), ElementsAre(R"({"hash_key":"h1","training_id":504})"));
    const auto fetched = Await(repository().Fetch());
    ASSERT_TRUE(fetched.IsSuccess());
    // After a retire Fetch still succeeds, now with null.
    EXPECT_EQ(fetched.AsSuccess()->Result(), nullptr);
    EXPECT_EQ(CodeOf(Await(repository().Progress())), ErrorCode::E99999999);
    // Progress fails before a request is made, so the path has seen no body.
    EXPECT_TRUE(Bodies(PROGRESS).empty());
}

TEST_F(TrainingRunTest, ARefusedRetireKeepsTheRun) {
    const auto run = Started(504);
    server.ReplyStatus(RETIRE, 400, R"({"error_code":21010005})");
    EXPECT_EQ(CodeOf(Await(repository().Retire())), Code(21010005));
    // The run is dropped only once the server has accepted the retire, so a refused one can be
    // tried again.
    EXPECT_EQ(Current(), run);
}

TEST_F(TrainingRunTest, WithoutACurrentTrainingTheRunOperationsFailAndSendNothing) {
    EXPECT_EQ(CodeOf(Await(repository().Progress())), ErrorCode::E99999999);
    EXPECT_EQ(CodeOf(Await(repository().Retire())), ErrorCode::E99999999);
    EXPECT_EQ(CodeOf(Await(repository().Finish(Training::TrainingId(504)))), ErrorCode::E99999999);
    EXPECT_EQ(CodeOf(Await(repository().GetTrainingFighters())), ErrorCode::E99999999);
    // One count covers the four calls above, as nothing else in this test has reached the server.
    EXPECT_EQ(server.Count(), 0U);
    const auto fetched = Await(repository().Fetch());
    // Fetch is the exception: no current training is a success with null for it, not a failure.
    ASSERT_TRUE(fetched.IsSuccess());
    EXPECT_EQ(fetched.AsSuccess()->Result(), nullptr);
}

TEST_F(TrainingRunTest, TheRunsFightersAreItsEntry) {
    Started(504);
    const auto answer = Await(repository().GetTrainingFighters());
    ASSERT_TRUE(answer.IsSuccess());
    // The fighters come from the start reply in its order; no further reply is scripted for this
    // call.
    EXPECT_THAT(answer.AsSuccess()->Result(), ElementsAre(FighterId(1), FighterId(2), FighterId(3)));
}

// The training id 1 and hash "other" do not belong to the run, so a result that leaned on them
// would show. Cards 302 and 201 and items 2001 and 1001 stand against their master order. The sums
// hold: 100 + 50 + 10 gives the player's total of 160, and 10 + 320 + 10 the fighter's 340.
constexpr const char* FINISH_BODY =
    R"({"training_id":1,"hash_key":"other","user":{"exp_before":100,"exp_total":160,"exp_change":50,"exp_bonus":10},)"
    R"("ap":{},"bp":{},)"
    R"("fighters":[{"fighter_id":2,"exp_before":10,"exp_total":340,"exp_change":320,"exp_bonus":10,"favorite_total":30,"favorite_change":12,"favorite_bonus":3}],)"
    R"("stories":[{"story_id":10102},{"story_id":99999}],)"
    R"("rewards":[{"reward_type":2,"reward_id":302,"reward_quantity":1,"reward_bonus":0},)"
    R"({"reward_type":7,"reward_id":101,"reward_quantity":5,"reward_bonus":0},)"
    R"({"reward_type":2,"reward_id":201,"reward_quantity":2,"reward_bonus":1},)"
    R"({"reward_type":1,"reward_id":2001,"reward_quantity":3,"reward_bonus":1},)"
    R"({"reward_type":1,"reward_id":1001,"reward_quantity":4,"reward_bonus":0},)"
    R"({"reward_type":2,"reward_id":77777,"reward_quantity":1,"reward_bonus":0}],)"
    R"("is_item_overflow":1,"is_card_overflow":2})";

TEST_F(TrainingRunTest, TheFinishIsSettledInMasterOrderWhateverIdIsGiven) {
    const auto run = Started(504);
    server.Reply(FINISH, FINISH_BODY);

    // The second id is not the run's and still settles it: both requests carry 504 from the cached
    // run. The second pass also relies on the first having left that run in the cache.
    for (int givenId : {504, 1}) {
        const auto answer = Await(repository().Finish(Training::TrainingId(givenId)));
        ASSERT_TRUE(answer.IsSuccess()) << givenId;
        const auto& result = answer.AsSuccess()->Result();
        // Master card order: 201 before 302; type 7 and a card without a master row are left out.
        ASSERT_EQ(result.Cards().size(), 2U);
        EXPECT_EQ(result.Cards()[0].Card()->Id().Value(), 201);
        // Quantity 2 and bonus 1 moved ahead of card 302 together with card 201, so whole rewards
        // are reordered and not just ids.
        EXPECT_EQ(result.Cards()[0].RewardQuantity().Value(), 2);
        EXPECT_EQ(result.Cards()[0].RewardQuantityBonus().Value(), 1);
        EXPECT_EQ(result.Cards()[1].Card()->Id().Value(), 302);
        ASSERT_EQ(result.Items().size(), 2U);
        EXPECT_EQ(result.Items()[0].Item()->Id().Value(), 1001);
        EXPECT_EQ(result.Items()[1].Item()->Id().Value(), 2001);
        EXPECT_EQ(result.Items()[1].RewardQuantity().Value(), 3);
        EXPECT_TRUE(result.IsItemSendToBox());
        // The card flag in the reply is 2 and reads as false; the item flag is 1 and reads as
        // true.
        EXPECT_FALSE(result.IsCardSendToBox());
        EXPECT_EQ(result.PlayerExpTotal(), Domain::Player::Exp(160));
        EXPECT_EQ(result.PlayerExpBefore(), Domain::Player::Exp(100));
        EXPECT_EQ(result.PlayerExpChange(), Domain::Player::Exp(50));
        EXPECT_EQ(result.PlayerExpBonus(), Domain::Player::Exp(10));
        ASSERT_EQ(result.Fighters().size(), 1U);
        const auto& fighter = result.Fighters()[0];
        EXPECT_EQ(fighter.FighterId(), FighterId(2));
        EXPECT_EQ(fighter.FighterExpTotal(), Domain::PlayableFighter::Exp(340));
        EXPECT_EQ(fighter.FighterExpBefore(), Domain::PlayableFighter::Exp(10));
        // The gain without its bonus: 320 comes from exp_change and the 10 of exp_bonus is kept
        // apart.
        EXPECT_EQ(fighter.FighterExp(), Domain::PlayableFighter::Exp(320));
        EXPECT_EQ(fighter.FighterBonusExp(), Domain::PlayableFighter::Exp(10));
        EXPECT_EQ(fighter.FavoriteChange().Value(), 12);
        EXPECT_EQ(fighter.FavoriteBonus().Value(), 3);
        // A story the master data does not know is left out.
        ASSERT_EQ(result.Episodes().size(), 1U);
        EXPECT_EQ(result.Episodes()[0]->Id().Value(), 10102);
    }
    // The request carries the current run, and the run stays current.
    EXPECT_THAT(Bodies(FINISH), ElementsAre(R"({"training_id":504,"hash_key":"h1"})",
                                            R"({"training_id":504,"hash_key":"h1"})"));
    EXPECT_EQ(Await(repository().Fetch()).AsSuccess()->Result(), run);
}

TEST_F(TrainingRunTest, AFinishWithoutListsIsSettledEmptyAndARefusedOneIsPassedOn) {
    const auto run = Started(504);
    // The reply has no fighters, stories or rewards at all. Missing lists have to read as empty
    // and not fault the finish.
    server.ReplyOnce(
        FINISH,
        R"({"training_id":504,"hash_key":"h1","user":{"exp_before":1,"exp_total":1,"exp_change":0,"exp_bonus":0},"ap":{},"bp":{},"is_item_overflow":0,"is_card_overflow":1})");
    const auto answer = Await(repository().Finish(Training::TrainingId(504)));
    ASSERT_TRUE(answer.IsSuccess());
    const auto& result = answer.AsSuccess()->Result();
    EXPECT_TRUE(result.Cards().empty());
    EXPECT_TRUE(result.Items().empty());
    EXPECT_TRUE(result.Fighters().empty());
    EXPECT_TRUE(result.Episodes().empty());
    // The flags are the other way round than in FINISH_BODY, so mixing up items and cards would
    // show in one of the two tests.
    EXPECT_FALSE(result.IsItemSendToBox());
    EXPECT_TRUE(result.IsCardSendToBox());

    server.ReplyStatus(FINISH, 400, R"({"error_code":21010006})");
    EXPECT_EQ(CodeOf(Await(repository().Finish(Training::TrainingId(504)))), Code(21010006));
    // The refused finish keeps the run, so its hash is still there for another try.
    EXPECT_EQ(Current(), run);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
