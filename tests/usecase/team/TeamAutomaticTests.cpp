/*
 * Tests the use case that builds a fight team automatically. It reads the fighters, the master
 * cards and the owned cards, asks the team repository for a proposal based on them, then saves the
 * proposal and answers the fighters with the saved teams. The tests cover that the three reads
 * overlap, which failure wins when several of them fail, and that a failed proposal ends the run
 * before saving.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/team/TeamUseCaseFixture.h"
#include "usecase/team/AutoManageFightTeamUseCase.h"
#include "usecase/team/ManageFightTeamUseCase.h"

namespace VRDA::UseCase::Team {
namespace {

using namespace TeamFixture;

TEST_F(TeamUseCases, TheAutomaticTeamReadsAllThreeAtOnceThenProposesAndSavesIt) {
    // Held answers hand out tasks that stay unfinished until Succeed is called, which lets the
    // test stop the use case while its reads are still open.
    Answers::Held<Domain::PlayableFighter::FetchFightersResult> heldFighters;
    Answers::Held<Domain::Card::FetchAllResult> heldCards;
    Answers::Held<Domain::MyCard::FetchAllResult> heldMyCards;
    EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(heldFighters.Task()));
    EXPECT_CALL(cards, FetchAll()).WillOnce(Return(heldCards.Task()));
    EXPECT_CALL(myCards, FetchAll()).WillOnce(Return(heldMyCards.Task()));

    AutoManageFightTeamUseCase useCase(fighters, cards, myCards, teams);
    const auto task = useCase.Execute(AutoManageFightTeamProtocol(3));
    // Runs the use case as far as it gets without an answer. The checks that follow then demand
    // that all three reads have already been requested; code that awaited the fighters before
    // asking for the cards would fail here.
    main.RunPending();
    ::testing::Mock::VerifyAndClearExpectations(&fighters);
    ::testing::Mock::VerifyAndClearExpectations(&cards);
    ::testing::Mock::VerifyAndClearExpectations(&myCards);

    const auto all = FightersOf({101, 102, 103});
    Domain::Card::FetchAllResult masters;
    masters.SetCards({Tests::Support::MockCard::WithId(500)});
    Domain::MyCard::FetchAllResult owned;
    owned.SetCards({Tests::Support::MockMyCard::WithIds(9, 500)});
    // The request type doubles as a quick way to build a team: fighter 101 holds owned card 9,
    // while card id 0 leaves 102 and 103 without a card.
    const auto proposed = Converted(ManageFightTeamProtocol(3, {101, 9}, {102, 0}, {103, 0}));
    Team::AutoCreateFightTeamTeams proposal;
    proposal.SetTeams(proposed);
    const auto saved = SavedTeams(proposed, 3);
    // The proposal must be computed from exactly the three lists that were read and from team
    // number 3 of the request.
    EXPECT_CALL(teams,
                AutoCreateFightTeam(all.Fighters(), masters.Cards(), owned.Cards(), Team::TeamNumber(3)))
        .WillOnce(Return(Answers::Ok(proposal)));
    EXPECT_CALL(teams, UpdateFightTeam(proposed)).WillOnce(Return(Answers::Ok(saved)));

    // The reads finish in the reverse of the order in which they are listed, so the result must
    // not depend on which one completes first.
    heldMyCards.Succeed(owned);
    heldCards.Succeed(masters);
    heldFighters.Succeed(all);
    const auto answer = main.Await(task);

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Fighters(), all.Fighters());
    EXPECT_EQ(answer.AsSuccess()->Result().TeamInfoValue().Teams(), saved.Teams());
}

TEST_F(TeamUseCases, TheAutomaticTeamReportsTheFightersFailureFirstThenTheMasterCardsThenTheOwnedCards) {
    // Each row's expected code belongs to the first read that fails in the order fighters 1,
    // master cards 2, owned cards 3. In the second row the fighters succeed and both card reads
    // fail, so code 2 must win over 3.
    struct Case {
        bool fightersFail, cardsFail, myCardsFail;
        int expected;
    };
    for (const auto& c :
         {Case{true, true, true, 1}, Case{false, true, true, 2}, Case{false, false, true, 3}}) {
        SCOPED_TRACE(c.expected);
        // WillOnce demands one call per round, also in the first row, where the fighters fail: the
        // other two reads are requested regardless of that failure.
        EXPECT_CALL(fighters, FetchFighters())
            .WillOnce(Return(c.fightersFail
                                 ? Answers::Fail<Domain::PlayableFighter::FetchFightersResult>(Code(1))
                                 : Answers::Ok(FightersOf({101}))));
        EXPECT_CALL(cards, FetchAll())
            .WillOnce(Return(c.cardsFail ? Answers::Fail<Domain::Card::FetchAllResult>(Code(2))
                                         : Answers::Ok(Domain::Card::FetchAllResult())));
        EXPECT_CALL(myCards, FetchAll())
            .WillOnce(Return(c.myCardsFail ? Answers::Fail<Domain::MyCard::FetchAllResult>(Code(3))
                                           : Answers::Ok(Domain::MyCard::FetchAllResult())));

        AutoManageFightTeamUseCase useCase(fighters, cards, myCards, teams);
        const auto answer = main.Await(useCase.Execute(AutoManageFightTeamProtocol(1)));

        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(c.expected));
    }
}

TEST_F(TeamUseCases, AProposalThatCannotBeMadeStoresNothing) {
    EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(Answers::Ok(FightersOf({101, 102}))));
    EXPECT_CALL(cards, FetchAll()).WillOnce(Return(Answers::Ok(Domain::Card::FetchAllResult())));
    EXPECT_CALL(myCards, FetchAll()).WillOnce(Return(Answers::Ok(Domain::MyCard::FetchAllResult())));
    // The mock throws whatever it is given; the two fighters above merely fit the message. No
    // UpdateFightTeam call is scripted, because the exception has to end the use case before the
    // save.
    EXPECT_CALL(teams, AutoCreateFightTeam(_, _, _, _))
        .WillOnce(Return(Answers::Throw<Team::AutoCreateFightTeamTeams>(
            std::make_exception_ptr(Platform::InvalidOperationException("fewer than three fighters")))));

    AutoManageFightTeamUseCase useCase(fighters, cards, myCards, teams);
    const auto answer = main.Await(useCase.Execute(AutoManageFightTeamProtocol(1)));

    ExpectUnexpected(answer);
}

}  // namespace
}  // namespace VRDA::UseCase::Team
