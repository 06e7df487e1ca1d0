/*
 * Covers how team requests turn into domain teams and how the use cases save them. The protocol
 * tests convert a request directly and inspect its three places, without a repository. The fixture
 * tests then run the use cases: a team number out of range must stop them early, a fight team save
 * reads the fighters before it updates, and the output has to come from the repository's answer.
 * To prove the last point, the scripted answers differ from what was requested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/team/TeamUseCaseFixture.h"
#include "usecase/team/AutoManageFightTeamUseCase.h"
#include "usecase/team/ManageFavoriteCardUseCase.h"
#include "usecase/team/ManageFightTeamUseCase.h"
#include "usecase/team/ManageTrainingTeamUseCase.h"

namespace VRDA::UseCase::Team {
namespace {

using namespace TeamFixture;

// The places cover three combinations: {0, 55} drops card 55 because there is no fighter, {12, 0}
// keeps the fighter without a card, and {13, 56} keeps both. An empty place still exists as an
// object; only the value inside it is absent.
TEST(TeamProtocols, AFightPlaceWithoutAFighterHoldsNoCardAndACardIdBelowOneIsNoCard) {
    const auto team = Converted(ManageFightTeamProtocol(2, {0, 55}, {12, 0}, {13, 56}));
    EXPECT_EQ(team->Id(), Team::TeamNumber(2));

    EXPECT_EQ(ValueIn(team->Leader()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Leader()->Card()), nullptr) << "fighter 0 with card 55 is an empty place";

    ASSERT_NE(ValueIn(team->Second()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Second()->Fighter())->Id(), Domain::Fighter::FighterId(12));
    EXPECT_EQ(ValueIn(team->Second()->Card()), nullptr);

    const auto* card = ValueIn(team->Third()->Card());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Id(), Domain::MyCard::CardId(56));
    // The card also records its holder, so the conversion has to copy fighter 13 into the card as
    // well as into the place.
    EXPECT_EQ(card->Fighter().Id(), Domain::Fighter::FighterId(13));
}

// Both 0 and -1 have to count as empty, so the test for a fighter is id below one and not just
// equal to zero.
TEST(TeamProtocols, TrainingPlacesBelowOneAreEmpty) {
    const auto team = Converted(ManageTrainingTeamProtocol(4, 101, 0, -1));
    EXPECT_EQ(team->Id(), Team::TeamNumber(4));
    ASSERT_NE(ValueIn(team->Leader()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Leader()->Fighter())->Id(), Domain::Fighter::FighterId(101));
    EXPECT_EQ(ValueIn(team->Second()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Third()->Fighter()), nullptr);
}

// The request has no team number, so the conversion supplies 1. In {0, true} the display flag is
// dropped with the card, while {9001, true} and {9002, false} show that the flag follows its own
// card.
TEST(TeamProtocols, TheFavoriteTeamIsAlwaysNumberOneAndCardIdsBelowOneAreEmpty) {
    const auto team = Converted(ManageFavoriteCardProtocol({9001, true}, {0, true}, {9002, false}));
    EXPECT_EQ(team->Id(), Team::TeamNumber(1));
    const auto* leader = ValueIn(team->Leader()->Card());
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->Id(), Domain::MyCard::CardId(9001));
    EXPECT_TRUE(leader->IsDisplayAwaken());
    EXPECT_EQ(ValueIn(team->Second()->Card()), nullptr);
    ASSERT_NE(ValueIn(team->Third()->Card()), nullptr);
    EXPECT_FALSE(ValueIn(team->Third()->Card())->IsDisplayAwaken());
}

// The fighter and card ids are all positive, leaving the number 5 as the only reason to refuse. No
// repository call is scripted, since the check has to come before the first read or update.
TEST_F(TeamUseCases, ATeamNumberOutsideOneToFourMakesNoRequest) {
    ManageFightTeamUseCase fight(teams, fighters);
    ExpectUnexpected(main.Await(fight.Execute(ManageFightTeamProtocol(5, {1, 1}, {2, 2}, {3, 3}))));
    ManageTrainingTeamUseCase training(teams);
    ExpectUnexpected(main.Await(training.Execute(ManageTrainingTeamProtocol(5, 1, 2, 3))));
    AutoManageFightTeamUseCase automatic(fighters, cards, myCards, teams);
    ExpectUnexpected(main.Await(automatic.Execute(AutoManageFightTeamProtocol(5))));
}

TEST_F(TeamUseCases, SavingAFightTeamAnswersTheFightersAndTheTeamsReadAgain) {
    const auto all = FightersOf({101, 102});
    // The answer differs from the request on purpose: it holds team 1 and default number 3,
    // whereas team 2 is saved below. Output built from the request instead of the answer would
    // fail the comparisons.
    const auto saved = SavedTeams(Converted(ManageFightTeamProtocol(1, {101, 7}, {0, 0}, {0, 0})), 3);
    {
        ::testing::InSequence steps;
        // The sequence fixes the order: fighters first, update second. A failing read can
        // therefore still prevent the save.
        EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(Answers::Ok(all)));
        EXPECT_CALL(teams, UpdateFightTeam(::testing::Pointee(
                               ::testing::Property(&Team::FightTeam::Id, Team::TeamNumber(2)))))
            .WillOnce(Return(Answers::Ok(saved)));
    }

    ManageFightTeamUseCase useCase(teams, fighters);
    const auto answer = main.Await(useCase.Execute(ManageFightTeamProtocol(2, {101, 7}, {102, 8}, {0, 0})));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.Fighters(), all.Fighters());
    EXPECT_EQ(output.TeamInfoValue().TeamNumber(), std::optional(Team::TeamNumber(3)));
    EXPECT_EQ(output.TeamInfoValue().Teams(), saved.Teams());
}

// Only the fighter read is scripted, so the use case has to stop there and pass on code 10000500
// without attempting an update.
TEST_F(TeamUseCases, AFightTeamIsNotSavedWhenTheFightersCannotBeRead) {
    EXPECT_CALL(fighters, FetchFighters())
        .WillOnce(Return(Answers::Fail<Domain::PlayableFighter::FetchFightersResult>(Code(10000500))));
    ManageFightTeamUseCase useCase(teams, fighters);
    const auto answer = main.Await(useCase.Execute(ManageFightTeamProtocol(2, {101, 7}, {0, 0}, {0, 0})));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000500));
}

TEST_F(TeamUseCases, SavingTrainingAndFavoriteTeamsAnswersWhatTheServerNowHas) {
    Team::UpdateTrainingTeamResult training;
    training.SetTeams({Converted(ManageTrainingTeamProtocol(1, 101, 0, 0))});
    training.SetDefaultTeamNumber(Team::TeamNumber(1));
    Team::UpdateFavoriteCardResult favorite;
    // The stored favorite team holds card 1, but the request below sends card 5. The output must
    // equal the stored team, which shows that the request is not echoed back.
    favorite.SetTeams(Converted(ManageFavoriteCardProtocol({1, false}, {0, false}, {0, false})));
    EXPECT_CALL(teams, UpdateTrainingTeam(_)).WillOnce(Return(Answers::Ok(training)));
    // Matches on the team number alone, the fixed 1 that the conversion supplies; the cards sent
    // are not compared here.
    EXPECT_CALL(teams, UpdateFavoriteCard(::testing::Pointee(
                           ::testing::Property(&Team::FavoriteTeam::Id, Team::TeamNumber(1)))))
        .WillOnce(Return(Answers::Ok(favorite)));

    ManageTrainingTeamUseCase trainingUseCase(teams);
    const auto trained = main.Await(trainingUseCase.Execute(ManageTrainingTeamProtocol(1, 101, 0, 0)));
    ManageFavoriteCardUseCase favoriteUseCase(teams);
    const auto favored =
        main.Await(favoriteUseCase.Execute(ManageFavoriteCardProtocol({5, true}, {0, true}, {0, true})));

    ASSERT_TRUE(trained.IsSuccess());
    EXPECT_EQ(trained.AsSuccess()->Result().Teams(), training.Teams());
    EXPECT_EQ(trained.AsSuccess()->Result().DefaultTeamNumber(), std::optional(Team::TeamNumber(1)));
    ASSERT_TRUE(favored.IsSuccess());
    EXPECT_EQ(favored.AsSuccess()->Result(), favorite.Teams());
}

}  // namespace
}  // namespace VRDA::UseCase::Team
