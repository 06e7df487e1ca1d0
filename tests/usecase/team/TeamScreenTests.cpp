/*
 * Runs GetTeamManagementInfoUseCase against mocked repositories and checks what a successful load
 * contains and which error is answered when several reads fail. The first test holds the five
 * replies back, starts the use case, and then releases them with data whose pairing can be
 * followed by hand. The second walks a table of failing reads and compares the answered code with
 * the one that should win. Both take their mocks and the main thread from the shared fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/team/TeamUseCaseFixture.h"
#include "usecase/team/GetTeamManagementInfoUseCase.h"
#include "usecase/team/ManageFightTeamUseCase.h"

namespace VRDA::UseCase::Team {
namespace {

using namespace TeamFixture;

TEST_F(TeamUseCases, TheTeamScreenReadsEverythingAtOnceAndPairsTheOwnedCardsWithTheirMasterCards) {
    // A held reply stays open until Succeed is called on it, so the test can look at the use case
    // while no read has answered yet.
    Answers::Held<Domain::Card::FetchAllResult> heldCards;
    Answers::Held<Domain::MyCard::FetchAllResult> heldMyCards;
    Answers::Held<Team::GetAllTeams> heldTeams;
    Answers::Held<Domain::PlayableFighter::FetchFightersResult> heldFighters;
    Answers::Held<Domain::User::CardCapacity> heldCapacity;
    EXPECT_CALL(cards, FetchAll()).WillOnce(Return(heldCards.Task()));
    EXPECT_CALL(myCards, FetchAll()).WillOnce(Return(heldMyCards.Task()));
    EXPECT_CALL(teams, GetAllTeams()).WillOnce(Return(heldTeams.Task()));
    EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(heldFighters.Task()));
    EXPECT_CALL(users, GetCardCapacity()).WillOnce(Return(heldCapacity.Task()));

    GetTeamManagementInfoUseCase useCase(myCards, cards, teams, fighters, users);
    // The task is kept instead of awaited, because the replies it waits for are only released
    // further down.
    const auto task = useCase.Execute(Domain::System::Protocol::Void());
    main.RunPending();
    EXPECT_FALSE(task.IsCompleted());

    const auto master500 = Tests::Support::MockCard::WithId(500);
    const auto master501 = Tests::Support::MockCard::WithId(501);
    Domain::Card::FetchAllResult masters;
    masters.SetCards({master500, master501});
    // Owned card 1 points to master 501 and card 3 to master 500, the reverse of the master list,
    // so pairing by position would give the wrong partners. Card 2 points to 777, which no master
    // card has.
    const auto owned1 = Tests::Support::MockMyCard::WithIds(1, 501);
    const auto orphan = Tests::Support::MockMyCard::WithIds(2, 777);
    const auto owned3 = Tests::Support::MockMyCard::WithIds(3, 500);
    Domain::MyCard::FetchAllResult owned;
    owned.SetCards({owned1, orphan, owned3});
    Team::GetAllTeams all;
    Team::GetFightTeamsResult fightTeams;
    fightTeams.SetTeams({Converted(ManageFightTeamProtocol(2, {101, 1}, {0, 0}, {0, 0}))});
    fightTeams.SetDefaultTeamNumber(Team::TeamNumber(2));
    all.SetFightTeams(fightTeams);
    Team::GetFavoriteTeamsResult favoriteTeams;
    favoriteTeams.SetDefaultTeamNumber(Team::TeamNumber(1));
    all.SetFavoriteTeams(favoriteTeams);
    // The replies arrive in the reverse order of their declarations, with the master cards last,
    // so the pairing has to wait until both card lists are there.
    heldCapacity.Succeed(Domain::User::CardCapacity(200));
    heldFighters.Succeed(FightersOf({101}));
    heldTeams.Succeed(all);
    heldMyCards.Succeed(owned);
    heldCards.Succeed(masters);
    const auto answer = main.Await(task);

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.FightTeam().TeamNumber(), std::optional(Team::TeamNumber(2)));
    EXPECT_EQ(output.FightTeam().FightTeamSlot(), fightTeams.Teams());
    EXPECT_EQ(output.FavoriteTeam().TeamNumber(), std::optional(Team::TeamNumber(1)));
    // No training teams were put into the reply, so the number is absent rather than zero.
    EXPECT_EQ(output.TrainingTeam().TeamNumber(), std::nullopt);
    EXPECT_EQ(output.Fighters().size(), 1U);
    EXPECT_EQ(output.CardCapacity(), Domain::User::CardCapacity(200));
    // The size is asserted, not just expected, because the lines below index the first two
    // entries. They keep the order of the owned cards, not that of the masters.
    ASSERT_EQ(output.MyCardInfos().size(), 2U) << "the owned card without a master card is left out";
    EXPECT_EQ(output.MyCardInfos()[0].MyCard(), owned1);
    EXPECT_EQ(output.MyCardInfos()[0].Card(), master501);
    EXPECT_EQ(output.MyCardInfos()[1].MyCard(), owned3);
    EXPECT_EQ(output.MyCardInfos()[1].Card(), master500);
}

TEST_F(TeamUseCases, TheTeamScreenReportsTheFirstFailureInItsOrder) {
    // Failing reads, and the code that wins: teams, owned cards, master cards, fighters, capacity.
    struct Case {
        bool cards, myCards, teams, fighters, capacity;
        int expected;
    };
    // Each row clears the failure that won the row before. With all five failing the teams' code 3
    // is answered; once the teams succeed the owned cards' 2 shows, then 1, 4 and 5.
    const Case cases[] = {{true, true, true, true, true, 3},
                          {true, true, false, true, true, 2},
                          {true, false, false, true, true, 1},
                          {false, false, false, true, true, 4},
                          {false, false, false, false, true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Expectations from earlier rows stay on the mocks, but gmock tries the newest first, so
        // each pass meets its own replies.
        EXPECT_CALL(cards, FetchAll())
            .WillOnce(Return(c.cards ? Answers::Fail<Domain::Card::FetchAllResult>(Code(1))
                                     : Answers::Ok(Domain::Card::FetchAllResult())));
        EXPECT_CALL(myCards, FetchAll())
            .WillOnce(Return(c.myCards ? Answers::Fail<Domain::MyCard::FetchAllResult>(Code(2))
                                       : Answers::Ok(Domain::MyCard::FetchAllResult())));
        EXPECT_CALL(teams, GetAllTeams())
            .WillOnce(Return(c.teams ? Answers::Fail<Team::GetAllTeams>(Code(3))
                                     : Answers::Ok(Team::GetAllTeams())));
        EXPECT_CALL(fighters, FetchFighters())
            .WillOnce(Return(c.fighters ? Answers::Fail<Domain::PlayableFighter::FetchFightersResult>(Code(4))
                                        : Answers::Ok(FightersOf({}))));
        // Even in the first row, where the teams' failure wins, this read has to be made once, or
        // gmock reports the expectation as unmet.
        EXPECT_CALL(users, GetCardCapacity())
            .WillOnce(Return(c.capacity ? Answers::Fail<Domain::User::CardCapacity>(Code(5))
                                        : Answers::Ok(Domain::User::CardCapacity(100))));

        GetTeamManagementInfoUseCase useCase(myCards, cards, teams, fighters, users);
        const auto answer = main.Await(useCase.Execute(Domain::System::Protocol::Void()));

        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(c.expected));
    }
}

}  // namespace
}  // namespace VRDA::UseCase::Team
