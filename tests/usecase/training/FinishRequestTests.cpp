/*
 * Checks the request side of finishing a fight: the order of calls, the values sent, and the
 * comparison of fighters and player before and after. One test follows a complete finish; the
 * others stop it early through a bad slot, a failed read or a fight that is not registered, and
 * look at the error answered. The repositories are mocks from the shared fixture, and the use case
 * runs on its main thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/training/FinishUseCaseFixture.h"
#include "usecase/fight/FightFinishUseCase.h"

namespace VRDA::UseCase::Training {
namespace {

using namespace FinishFixture;

TEST_F(FinishUseCases, AFightFinishComparesTheFightersAndThePlayerBeforeAndAfter) {
    {
        InSequence steps;
        EXPECT_CALL(fights, GetFightingFighters()).WillOnce(Return(Answers::Ok(kTeam)));
        ExpectReadsBefore();
        // The slot numbers of the request arrive as positions, in the same order: 0 becomes
        // PlayerLeader and 2 becomes PlayerThird.
        EXPECT_CALL(fights, Finish(true, ElementsAre(Position::PlayerLeader, Position::PlayerThird)))
            .WillOnce(Return(Answers::Ok(FightFinish())));
        // Placed last in the sequence, because values read before the finish was accepted would
        // not show its gains.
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
    EXPECT_TRUE(output.Flag());

    // In the server's order, the unknown fighter left out, numbered without gaps.
    const auto& results = output.ResultFighters();
    // Asserted because the entries are indexed below. Fighter 103 comes before 101, so the list is
    // not sorted by id, and Order counts only the entries kept: 0, then 1.
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0]->FighterId(), Domain::Fighter::FighterId(103));
    EXPECT_EQ(results[0]->Order(), Training::Order(0));
    EXPECT_EQ(results[0]->Exp(), Domain::PlayableFighter::Exp(30));
    EXPECT_EQ(results[0]->BonusExp(), Domain::PlayableFighter::Exp(3));
    EXPECT_EQ(results[0]->Intimacy(), Training::Intimacy(2));
    EXPECT_EQ(results[0]->BonusIntimacy(), Training::Intimacy(1));
    EXPECT_EQ(results[0]->RankMax(), Domain::Fighter::Rank(12)) << "the rank limit of the fighter after";
    EXPECT_EQ(results[0]->BeforeStatus().first, before103);
    // The distance may be negative; it is passed on and not raised to zero.
    EXPECT_EQ(results[0]->BeforeStatus().second->NextExp(), Training::Exp(-20)) << "past the top, unchecked";
    EXPECT_EQ(results[0]->AfterStatus().first, after103);
    EXPECT_EQ(results[1]->FighterId(), Domain::Fighter::FighterId(101));
    EXPECT_EQ(results[1]->Order(), Training::Order(1));
    // The distance for 101 shrinks from 50 to 20, so each status must be worked out from its own
    // reading of the fighter.
    EXPECT_EQ(results[1]->BeforeStatus().second->NextExp(), Training::Exp(50));
    EXPECT_EQ(results[1]->AfterStatus().second->NextExp(), Training::Exp(20));
    EXPECT_EQ(results[1]->AfterStatus().second->MaxExp(), Training::Exp(100));

    const auto& player = output.ResultPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Exp(), Training::Exp(30));
    EXPECT_EQ(player->BounusExp(), Training::Exp(5));
    EXPECT_EQ(player->RankMax(), Domain::Player::Rank(200));
    EXPECT_EQ(player->BeforeStatus().first, playerBefore);
    EXPECT_EQ(player->BeforeStatus().second->NextExp(), Training::Exp(500));
    EXPECT_EQ(player->AfterStatus().first, playerAfter);
    // The gain is 30, and taking it from the earlier distance of 500 would give 470. The expected
    // 70 therefore has to come from the values for the player afterwards.
    EXPECT_EQ(player->AfterStatus().second->NextExp(), Training::Exp(70));
}

// Slots count from 0, so 6 is the first one outside. The valid slot 0 beside it does not help: one
// bad slot refuses the whole request.
TEST_F(FinishUseCases, AYellSlotOutsideTheSixSlotsFailsBeforeAnythingIsReadOrSent) {
    Fight::FightFinishUseCase useCase(fights, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(true, {0, 6})));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

// The fighters are read successfully and only the header fails, so one failed read is enough to
// stop. Its code 10000503 is answered as it is, and no finish is expected.
TEST_F(FinishUseCases, AFailedReadBeforeTheFinishMeansTheFinishIsNotSent) {
    EXPECT_CALL(fights, GetFightingFighters()).WillOnce(Return(Answers::Ok(kTeam)));
    EXPECT_CALL(fighters, FindByIds(_)).WillOnce(Return(Answers::Ok(FightersOf({before101}))));
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000503))));

    Fight::FightFinishUseCase useCase(fights, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(false, {})));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000503));
}

// The ids to read come from the fighting team, so without it there is nothing to look up. The
// caller gets the general E99999999.
TEST_F(FinishUseCases, WithoutARegisteredFightNothingIsRead) {
    EXPECT_CALL(fights, GetFightingFighters()).WillOnce(Return(Answers::Unexpected<FighterIds>()));
    Fight::FightFinishUseCase useCase(fights, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(false, {})));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::UseCase::Training
