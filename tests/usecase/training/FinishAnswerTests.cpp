/*
 * Checks what the finish use cases answer once the server has accepted a finish. The first test
 * finishes a fight and lets reads after it fail, expecting a success with the affected parts
 * empty. The second finishes a training with all reads working and follows the rewards and gains
 * into the result. The expected order is the team, the reads before, the finish, then the reads
 * after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/training/FinishUseCaseFixture.h"
#include "usecase/fight/FightFinishUseCase.h"
#include "usecase/training/FinishTrainingUseCase.h"

namespace VRDA::UseCase::Training {
namespace {

using namespace FinishFixture;

// The server has accepted the finish: its rewards are answered, and what could not be read
// afterwards is left empty.
TEST_F(FinishUseCases, AFinishedFightIsAnsweredWhenTheReadsAfterItFail) {
    // These two are set up before the sequence and may repeat, so they serve both passes of the
    // loop and are not part of its order.
    EXPECT_CALL(fights, GetFightingFighters()).WillRepeatedly(Return(Answers::Ok(kTeam)));
    EXPECT_CALL(fights, Finish(false, IsEmpty())).WillRepeatedly(Return(Answers::Ok(FightFinish())));

    struct Case {
        const char* failing;
        bool fightersAfter;
        bool headerAfter;
        bool bandAfter;
    };
    for (const auto& c :
         {Case{"fighters and header", false, false, true}, Case{"experience band", true, true, false}}) {
        SCOPED_TRACE(c.failing);
        // The sequence ends with each pass, so the second pass starts its own order of reads.
        InSequence reads;
        ExpectReadsBefore();
        // The same ids are read again after the finish. Once used, the expectation retires and can
        // no longer catch a later call.
        EXPECT_CALL(fighters, FindByIds(kTeam))
            .WillOnce(Return(c.fightersAfter
                                 ? Answers::Ok(FightersOf({after101, after102, after103}))
                                 : Answers::Fail<Domain::PlayableFighter::FindByIdsResult>(Code(10000500))))
            .RetiresOnSaturation();
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(
                Return(c.headerAfter ? Answers::Ok(playerAfter) : Answers::Fail<PlayerPtr>(Code(10000501))))
            .RetiresOnSaturation();
        // Experience bands are looked up from the players' experience, so without the header read
        // afterwards none is expected.
        if (c.headerAfter) {
            EXPECT_CALL(users, GetExpStatus(1000)).WillOnce(Return(Answers::Ok(Band(500, 900, 1500))));
            // The band for 1000 is found but the one for 1030 is not; one missing side is enough
            // to leave the player result out.
            EXPECT_CALL(users, GetExpStatus(1030))
                .WillOnce(Return(Answers::Unexpected<std::shared_ptr<const Training::IExpStatus>>()));
        }
        Fight::FightFinishUseCase useCase(fights, fighters, players, users);
        const auto answer = main.Await(useCase.Execute(Fight::FightFinishProtocol::Create(false, {})));

        ASSERT_TRUE(answer.IsSuccess());
        const auto& output = answer.AsSuccess()->Result();
        EXPECT_EQ(output.Items().size(), 1U);
        EXPECT_TRUE(output.Flag());
        // Fighters depend on their own read only, so a failed band in the second pass does not
        // remove them.
        EXPECT_EQ(output.ResultFighters().size(), c.fightersAfter ? 2U : 0U);
        // Empty in both passes: first for want of the player afterwards, then for want of a band.
        EXPECT_EQ(output.ResultPlayer(), nullptr);
        ::testing::Mock::VerifyAndClearExpectations(&users);
    }
}

TEST_F(FinishUseCases, ATrainingFinishBuildsItsResultTheSameWay) {
    Training::FinishResult finish;
    Training::FinishResult::ItemReward itemReward;
    itemReward.SetItem(item);
    itemReward.SetRewardQuantity(Domain::Reward::Quantity(2));
    itemReward.SetRewardQuantityBonus(Domain::Reward::Quantity(1));
    finish.SetItems({itemReward});
    // Only fighter 102 gains anything, so the result must hold one fighter even though the whole
    // team is read.
    Training::FinishResult::FighterInfo gain;
    gain.SetFighterId(Domain::Fighter::FighterId(102));
    gain.SetFighterExp(Domain::PlayableFighter::Exp(30));
    gain.SetFavoriteChange(Training::Intimacy(6));
    finish.SetFighters({gain});
    finish.SetPlayerExpChange(Domain::Player::Exp(30));
    finish.SetPlayerExpBonus(Domain::Player::Exp(0));
    finish.SetIsCardSendToBox(true);
    {
        InSequence steps;
        // The ids come from the registered training, and the reads before must precede the finish,
        // or the old values would be lost.
        EXPECT_CALL(trainings, GetTrainingFighters()).WillOnce(Return(Answers::Ok(kTeam)));
        ExpectReadsBefore();
        EXPECT_CALL(trainings, Finish(Training::TrainingId(5))).WillOnce(Return(Answers::Ok(finish)));
        ExpectReadsAfter();
    }

    FinishTrainingUseCase useCase(trainings, fighters, players, users);
    const auto answer = main.Await(useCase.Execute(FinishTrainingUseCase::FinishTrainingProtocol::Create(5)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& result = answer.AsSuccess()->Result();
    ASSERT_EQ(result.ItemRewards().size(), 1U);
    EXPECT_EQ(result.ItemRewards()[0].Item(), item);
    // The bonus stays separate: 2 and 1 are not added up to 3.
    EXPECT_EQ(result.ItemRewards()[0].Quantity(), Domain::Reward::Quantity(2));
    EXPECT_EQ(result.ItemRewards()[0].BonusQuantity(), Domain::Reward::Quantity(1));
    EXPECT_TRUE(result.IsOverflowCard());
    // The finish sets only the card flag, so the item flag must stay false and not follow it.
    EXPECT_FALSE(result.IsOverflowItem());
    ASSERT_EQ(result.ResultFighters().size(), 1U);
    EXPECT_EQ(result.ResultFighters()[0]->FighterId(), Domain::Fighter::FighterId(102));
    EXPECT_EQ(result.ResultFighters()[0]->Intimacy(), Training::Intimacy(6));
    EXPECT_EQ(result.ResultFighters()[0]->AfterStatus().first, after102);
    ASSERT_NE(result.ResultPlayer(), nullptr);
    EXPECT_EQ(result.ResultPlayer()->Exp(), Training::Exp(30));
}

}  // namespace
}  // namespace VRDA::UseCase::Training
