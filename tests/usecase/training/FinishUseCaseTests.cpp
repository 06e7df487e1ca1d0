/*
 * Checks that the two finish use cases get the team's ids, read fighters and player, send the
 * finish, then read again and turn the pairs into a result. The fixture holds strict mocks, canned
 * data and helpers that expect the reads on either side, and the tests add the remaining calls and
 * await the answer. The failure tests cover both sides of the finish: an error before it ends the
 * run with nothing sent, while an error after it still gives a success with parts missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "domain/training/IExpStatus.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/item/MockItem.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/story/MockEpisode.h"
#include "tests/support/fakes/training/MockTrainingRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "usecase/fight/FightFinishUseCase.h"
#include "usecase/training/FinishTrainingUseCase.h"

// The fight finish and the training finish read the fighters and the header before and after the
// server is told; most checks here go through the fight finish, and the training finish shows it
// builds its result the same way.
namespace VRDA::UseCase::Training {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Training = Domain::Training;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Position = Domain::Fight::Position::IType;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::IsEmpty;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockPlayableFighter;
using Tests::Support::MockPlayer;
using FighterIds = std::vector<Domain::Fighter::FighterId>;
using PlayerPtr = std::shared_ptr<const Domain::Player::IPlayer>;
using FighterPtr = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

// The fight and training repositories answer with this list, and the same ids must then arrive at
// FindByIds in the same order.
const FighterIds kTeam{Domain::Fighter::FighterId(101), Domain::Fighter::FighterId(102),
                       Domain::Fighter::FighterId(103)};

// Wraps fighters the way FindByIds answers them. A caller may leave some of the team out, as the
// failed-read test does with only 101.
Domain::PlayableFighter::FindByIdsResult FightersOf(std::vector<FighterPtr> fighters) {
    Domain::PlayableFighter::FindByIdsResult result;
    result.SetFighters(std::move(fighters));
    return result;
}

// Gain and bonus stay separate: FightGain(103, 30, 3, 2, 1) means 30 experience with a bonus of 3,
// and intimacy 2 with a bonus of 1.
Domain::Fight::FinishResult::FighterInfo FightGain(int id, int exp, int bonus, int intimacy,
                                                   int bonusIntimacy) {
    Domain::Fight::FinishResult::FighterInfo info;
    info.SetFighterId(Domain::Fighter::FighterId(id));
    info.SetFighterExp(Domain::PlayableFighter::Exp(exp));
    info.SetFighterBonusExp(Domain::PlayableFighter::Exp(bonus));
    info.SetFavoritechange(Training::Intimacy(intimacy));
    info.SetFavoriteBonus(Training::Intimacy(bonusIntimacy));
    return info;
}

// The first value is not computed here, so the caller must keep it equal to the top minus the
// player's experience, as Band(500, 900, 1500) does for 1000.
std::shared_ptr<const Training::IExpStatus> Band(int next, int min, int max) {
    return Training::ExpStatusFactory::Create(Training::Exp(next), Training::Exp(min), Training::Exp(max));
}

// Because the mocks are strict, a repository call that a test did not expect fails it, and the
// early-failure tests below rely on this. The main member comes first, so it is destroyed after
// the mocks.
struct FinishUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockFightRepository> fights;
    StrictMock<Tests::Support::MockTrainingRepository> trainings;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockPlayerRepository> players;
    StrictMock<Tests::Support::MockUserRepository> users;

    // Fighter 101 gains in the middle of its band; 103 is past the top of its band.
    const FighterPtr before101 = MockPlayableFighter::WithId(101, 50, 0, 100, 3, 10);
    // 102 goes from 10 to 40, yet only the training test reports it; the fight answer leaves it
    // out.
    const FighterPtr before102 = MockPlayableFighter::WithId(102, 10, 0, 100, 1, 10);
    const FighterPtr before103 = MockPlayableFighter::WithId(103, 120, 100, 100, 10, 10);
    const FighterPtr after101 = MockPlayableFighter::WithId(101, 80, 0, 100, 3, 10);
    const FighterPtr after102 = MockPlayableFighter::WithId(102, 40, 0, 100, 1, 10);
    // Only this fighter has a different last value before and after, 10 and 12, which shows which
    // of the two a result reads.
    const FighterPtr after103 = MockPlayableFighter::WithId(103, 150, 100, 100, 10, 12);
    // 1000 + 30 = 1030, in line with SetPlayerExp(30) below; the bonus of 5 is not added on top.
    const PlayerPtr playerBefore = MockPlayer::WithExp(1000, 5);
    const PlayerPtr playerAfter = MockPlayer::WithExp(1030, 6);
    // Item and card are kept as fields so that the tests can look for the very same objects in the
    // output.
    const std::shared_ptr<const Domain::Item::IItem> item = std::make_shared<Tests::Support::MockItem>();
    const std::shared_ptr<const Domain::Card::ICard> card = Tests::Support::MockCard::WithId(500);

    // The server lists 103, a fighter it does not know, and 101, in that order.
    Domain::Fight::FinishResult FightFinish() const {
        Domain::Fight::FinishResult finish;
        finish.SetEpisodes({Tests::Support::MockEpisode::WithId(9)});
        Domain::Fight::FinishResult::ItemReward itemReward;
        itemReward.SetItem(item);
        itemReward.SetQuantity(Domain::Reward::Quantity(3));
        itemReward.SetBounsQuantity(Domain::Reward::Quantity(1));
        finish.SetItems({itemReward});
        Domain::Fight::FinishResult::CardReward cardReward;
        cardReward.SetCard(card);
        cardReward.SetQuantity(Domain::Reward::Quantity(1));
        finish.SetCards({cardReward});
        finish.SetPlayerExp(Domain::Player::Exp(30));
        finish.SetPlayerExpBonus(Domain::Player::Exp(5));
        // The team has three fighters and the answer three entries, but they do not line up: 999
        // has no fighter and 102 has no entry.
        finish.SetFighterInfos(
            {FightGain(103, 30, 3, 2, 1), FightGain(999, 1, 1, 1, 1), FightGain(101, 30, 0, 4, 0)});
        finish.SetIsSendToBox(true);
        return finish;
    }

    // Needs an open InSequence when ExpectReadsAfter() follows. gMock tries the newest matching
    // expectation first, so without the sequence the first FindByIds would already get the
    // fighters after the finish.
    void ExpectReadsBefore() {
        // RetiresOnSaturation drops an expectation once it is used up, so a later call to the same
        // method goes to another one instead of failing as one call too many.
        EXPECT_CALL(fighters, FindByIds(kTeam))
            .WillOnce(Return(Answers::Ok(FightersOf({before101, before102, before103}))))
            .RetiresOnSaturation();
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(playerBefore)))
            .RetiresOnSaturation();
    }
    void ExpectReadsAfter() {
        // Answered as 102, 103, 101 although the first read gave 101, 102, 103, so before and
        // after can only be paired by id.
        EXPECT_CALL(fighters, FindByIds(kTeam))
            .WillOnce(Return(Answers::Ok(FightersOf({after102, after103, after101}))))
            .RetiresOnSaturation();
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(playerAfter)))
            .RetiresOnSaturation();
        // The bands are read last, first for the old experience and then for the new. What is
        // still missing is 1500 - 1000 = 500 and 1100 - 1030 = 70.
        EXPECT_CALL(users, GetExpStatus(1000)).WillOnce(Return(Answers::Ok(Band(500, 900, 1500))));
        EXPECT_CALL(users, GetExpStatus(1030)).WillOnce(Return(Answers::Ok(Band(70, 1030, 1100))));
    }
};

TEST_F(FinishUseCases, AFightFinishComparesTheFightersAndThePlayerBeforeAndAfter) {
    {
        // Everything expected in this block has to happen in the written order, the helpers'
        // expectations included: ids, first reads, finish, second reads, bands.
        InSequence steps;
        EXPECT_CALL(fights, GetFightingFighters()).WillOnce(Return(Answers::Ok(kTeam)));
        ExpectReadsBefore();
        // Slots 0 and 2 of the protocol must reach the repository as PlayerLeader and PlayerThird,
        // so slots count from zero and keep their order.
        EXPECT_CALL(fights, Finish(true, ElementsAre(Position::PlayerLeader, Position::PlayerThird)))
            .WillOnce(Return(Answers::Ok(FightFinish())));
        ExpectReadsAfter();
    }

    Fight::FightFinishUseCase useCase(fights, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(true, {0, 2})));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    ASSERT_EQ(output.Episodes().size(), 1U);
    ASSERT_EQ(output.Items().size(), 1U);
    EXPECT_EQ(output.Items()[0].Item(), item);
    EXPECT_EQ(output.Items()[0].RewardQuantity(), Domain::Reward::Quantity(3));
    EXPECT_EQ(output.Items()[0].BonusRewardQuantity(), Domain::Reward::Quantity(1));
    ASSERT_EQ(output.Cards().size(), 1U);
    EXPECT_EQ(output.Cards()[0].Card(), card);
    // Carries the SetIsSendToBox(true) of the finish answer.
    EXPECT_TRUE(output.Flag());

    // In the server's order, the unknown fighter left out, numbered without gaps.
    const auto& results = output.ResultFighters();
    // Of 103, 999 and 101 two remain; 102 gets no result because the answer does not list it.
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0]->FighterId(), Domain::Fighter::FighterId(103));
    EXPECT_EQ(results[0]->Order(), Training::Order(0));
    EXPECT_EQ(results[0]->Exp(), Domain::PlayableFighter::Exp(30));
    EXPECT_EQ(results[0]->BonusExp(), Domain::PlayableFighter::Exp(3));
    EXPECT_EQ(results[0]->Intimacy(), Training::Intimacy(2));
    EXPECT_EQ(results[0]->BonusIntimacy(), Training::Intimacy(1));
    EXPECT_EQ(results[0]->RankMax(), Domain::Fighter::Rank(12)) << "the rank limit of the fighter after";
    EXPECT_EQ(results[0]->BeforeStatus().first, before103);
    // The top minus the experience is 100 - 120 = -20, and it is not raised to zero.
    EXPECT_EQ(results[0]->BeforeStatus().second->NextExp(), Training::Exp(-20)) << "past the top, unchecked";
    EXPECT_EQ(results[0]->AfterStatus().first, after103);
    EXPECT_EQ(results[1]->FighterId(), Domain::Fighter::FighterId(101));
    // 101 was third in the answer; with 999 dropped it moves up from index 2 to 1.
    EXPECT_EQ(results[1]->Order(), Training::Order(1));
    // For 101 the top is 100, which leaves 100 - 50 = 50 before and 100 - 80 = 20 after.
    EXPECT_EQ(results[1]->BeforeStatus().second->NextExp(), Training::Exp(50));
    EXPECT_EQ(results[1]->AfterStatus().second->NextExp(), Training::Exp(20));
    EXPECT_EQ(results[1]->AfterStatus().second->MaxExp(), Training::Exp(100));

    const auto& player = output.ResultPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Exp(), Training::Exp(30));
    EXPECT_EQ(player->BounusExp(), Training::Exp(5));
    EXPECT_EQ(player->RankMax(), Domain::Player::Rank(200));
    EXPECT_EQ(player->BeforeStatus().first, playerBefore);
    // The player's statuses come from GetExpStatus, so even the one before the finish depends on a
    // lookup made after it.
    EXPECT_EQ(player->BeforeStatus().second->NextExp(), Training::Exp(500));
    EXPECT_EQ(player->AfterStatus().first, playerAfter);
    EXPECT_EQ(player->AfterStatus().second->NextExp(), Training::Exp(70));
}

// Slots run from 0 to 5, so 6 is the first one past the end, and the valid 0 beside it does not
// rescue the call. No expectation is set, so a call to any of the strict mocks would fail the
// test.
TEST_F(FinishUseCases, AYellSlotOutsideTheSixSlotsFailsBeforeAnythingIsReadOrSent) {
    Fight::FightFinishUseCase useCase(fights, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(true, {0, 6})));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

// Finish() has no expectation, so sending it would fail the test, and the header's error code has
// to come through unchanged. No sequence is open, so the order of the three calls is not checked
// here.
TEST_F(FinishUseCases, AFailedReadBeforeTheFinishMeansTheFinishIsNotSent) {
    EXPECT_CALL(fights, GetFightingFighters()).WillOnce(Return(Answers::Ok(kTeam)));
    EXPECT_CALL(fighters, FindByIds(_)).WillOnce(Return(Answers::Ok(FightersOf({before101}))));
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000503))));

    Fight::FightFinishUseCase useCase(fights, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(false, {})));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000503));
}

// Only the id lookup is expected, so reading fighters or player would fail here. The unexpected
// answer has to come out as E99999999.
TEST_F(FinishUseCases, WithoutARegisteredFightNothingIsRead) {
    EXPECT_CALL(fights, GetFightingFighters()).WillOnce(Return(Answers::Unexpected<FighterIds>()));
    Fight::FightFinishUseCase useCase(fights, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(false, {})));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

// The server has accepted the finish: its rewards are answered, and what could not be read
// afterwards is left empty.
TEST_F(FinishUseCases, AFinishedFightIsAnsweredWhenTheReadsAfterItFail) {
    // Both passes of the loop use these two expectations, so they accept repeated calls and stay
    // outside the sequences opened in it.
    EXPECT_CALL(fights, GetFightingFighters()).WillRepeatedly(Return(Answers::Ok(kTeam)));
    EXPECT_CALL(fights, Finish(false, IsEmpty())).WillRepeatedly(Return(Answers::Ok(FightFinish())));

    struct Case {
        const char* failing;
        bool fightersAfter;
        bool headerAfter;
        bool bandAfter;
    };
    // The first pass loses both reads after the finish; the second gets both but cannot get the
    // band for 1030.
    for (const auto& c :
         {Case{"fighters and header", false, false, true}, Case{"experience band", true, true, false}}) {
        SCOPED_TRACE(c.failing);
        // The sequence closes with its pass, so the expectations of one pass put no order on those
        // of the other.
        InSequence reads;
        ExpectReadsBefore();
        EXPECT_CALL(fighters, FindByIds(kTeam))
            .WillOnce(Return(c.fightersAfter
                                 ? Answers::Ok(FightersOf({after101, after102, after103}))
                                 : Answers::Fail<Domain::PlayableFighter::FindByIdsResult>(Code(10000500))))
            .RetiresOnSaturation();
        // Required even in the pass where the fighter read has just failed: one failed read after
        // the finish must not skip the other.
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(
                Return(c.headerAfter ? Answers::Ok(playerAfter) : Answers::Fail<PlayerPtr>(Code(10000501))))
            .RetiresOnSaturation();
        // Without a new header no band may be looked up, not even the one for the old 1000; the
        // strict users mock would fail the test.
        if (c.headerAfter) {
            EXPECT_CALL(users, GetExpStatus(1000)).WillOnce(Return(Answers::Ok(Band(500, 900, 1500))));
            EXPECT_CALL(users, GetExpStatus(1030))
                .WillOnce(Return(Answers::Unexpected<std::shared_ptr<const Training::IExpStatus>>()));
        }
        Fight::FightFinishUseCase useCase(fights, fighters, players, users);
        const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(false, {})));

        ASSERT_TRUE(answer.IsSuccess());
        const auto& output = answer.AsSuccess()->Result();
        EXPECT_EQ(output.Items().size(), 1U);
        EXPECT_TRUE(output.Flag());
        // Two rather than three, because 999 is dropped here as well. Without the second fighter
        // read there is no pair to build, so the list is empty.
        EXPECT_EQ(output.ResultFighters().size(), c.fightersAfter ? 2U : 0U);
        // Null in both passes: the header after the finish is not enough while one of its bands is
        // missing.
        EXPECT_EQ(output.ResultPlayer(), nullptr);
        ::testing::Mock::VerifyAndClearExpectations(&users);
    }
}

// Reports 102, the fighter that the fight answer skips, with 10 + 30 = 40. The reads around the
// finish are expected through the same two helpers as in the fight test, and only the finish
// answer and its setters differ.
TEST_F(FinishUseCases, ATrainingFinishBuildsItsResultTheSameWay) {
    Training::FinishResult finish;
    Training::FinishResult::ItemReward itemReward;
    itemReward.SetItem(item);
    itemReward.SetRewardQuantity(Domain::Reward::Quantity(2));
    itemReward.SetRewardQuantityBonus(Domain::Reward::Quantity(1));
    finish.SetItems({itemReward});
    Training::FinishResult::FighterInfo gain;
    gain.SetFighterId(Domain::Fighter::FighterId(102));
    gain.SetFighterExp(Domain::PlayableFighter::Exp(30));
    gain.SetFavoriteChange(Training::Intimacy(6));
    finish.SetFighters({gain});
    finish.SetPlayerExpChange(Domain::Player::Exp(30));
    finish.SetPlayerExpBonus(Domain::Player::Exp(0));
    // Only the card flag is set; the item flag is left alone and has to come out false further
    // down.
    finish.SetIsCardSendToBox(true);
    {
        InSequence steps;
        EXPECT_CALL(trainings, GetTrainingFighters()).WillOnce(Return(Answers::Ok(kTeam)));
        ExpectReadsBefore();
        // The 5 from the protocol has to arrive as the training id, between the two rounds of
        // reads.
        EXPECT_CALL(trainings, Finish(Training::TrainingId(5))).WillOnce(Return(Answers::Ok(finish)));
        ExpectReadsAfter();
    }

    FinishTrainingUseCase useCase(trainings, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(FinishTrainingUseCase::FinishTrainingProtocol::Create(5)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& result = answer.AsSuccess()->Result();
    ASSERT_EQ(result.ItemRewards().size(), 1U);
    EXPECT_EQ(result.ItemRewards()[0].Item(), item);
    EXPECT_EQ(result.ItemRewards()[0].Quantity(), Domain::Reward::Quantity(2));
    EXPECT_EQ(result.ItemRewards()[0].BonusQuantity(), Domain::Reward::Quantity(1));
    EXPECT_TRUE(result.IsOverflowCard());
    EXPECT_FALSE(result.IsOverflowItem());
    ASSERT_EQ(result.ResultFighters().size(), 1U);
    EXPECT_EQ(result.ResultFighters()[0]->FighterId(), Domain::Fighter::FighterId(102));
    EXPECT_EQ(result.ResultFighters()[0]->Intimacy(), Training::Intimacy(6));
    // 102 was second in the first read and is first in the second, so this again needs a match by
    // id.
    EXPECT_EQ(result.ResultFighters()[0]->AfterStatus().first, after102);
    ASSERT_NE(result.ResultPlayer(), nullptr);
    EXPECT_EQ(result.ResultPlayer()->Exp(), Training::Exp(30));
}

}  // namespace
}  // namespace VRDA::UseCase::Training
