/*
 * Checks the team use cases from their input protocols to their answers, with mocked repositories
 * in place of the server. The protocol tests only convert raw numbers into teams and look at the
 * resulting places. The others set expectations on the mocks, run a use case on the fake main
 * thread and compare its answer with what the mocks replied. Held replies show what has been
 * started before anything answers, and tables of failing reads show which error wins. The mocks
 * are strict, so a call without an expectation fails the test, which is how a request that must
 * not be made is noticed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/team/SlotElement.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/team/MockTeamRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "usecase/team/AutoManageFightTeamUseCase.h"
#include "usecase/team/GetTeamManagementInfoUseCase.h"
#include "usecase/team/ManageFavoriteCardUseCase.h"
#include "usecase/team/ManageFightTeamUseCase.h"
#include "usecase/team/ManageTrainingTeamUseCase.h"

namespace VRDA::UseCase::Team {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Team = Domain::Team;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockPlayableFighter;

// What a place holds, or nothing.
template <class Element>
const Element* ValueIn(const std::shared_ptr<const Team::ISlotElement<Element>>& element) {
    // An empty pointer and an element that is not an ISome both end as null here, so a test cannot
    // tell them apart through this helper.
    const auto* some = dynamic_cast<const Team::ISome<Element>*>(element.get());
    // The value still belongs to its element, so keep the team in a local variable while using the
    // pointer.
    return some ? &some->Value() : nullptr;
}

// Turns a protocol into the team a use case would work with. It is meant for input that converts,
// because EXPECT_TRUE records a failure but does not stop the function.
template <class Protocol>
auto Converted(const Protocol& protocol) {
    const auto converted = protocol.ToUseCaseProtocol();
    EXPECT_TRUE(converted.IsSuccess());
    return converted.AsSuccess()->Result();
}

// Each pair is a fighter id and a card id. The three places cover a card without a fighter {0,
// 55}, a fighter without a card {12, 0}, and both {13, 56}.
TEST(TeamProtocols, AFightPlaceWithoutAFighterHoldsNoCardAndACardIdBelowOneIsNoCard) {
    const auto team = Converted(ManageFightTeamProtocol(2, {0, 55}, {12, 0}, {13, 56}));
    EXPECT_EQ(team->Id(), Team::TeamNumber(2));

    EXPECT_EQ(ValueIn(team->Leader()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Leader()->Card()), nullptr) << "fighter 0 with card 55 is an empty place";

    // Asserted because the next line dereferences the same value; a null there would crash the run
    // instead of failing this test.
    ASSERT_NE(ValueIn(team->Second()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Second()->Fighter())->Id(), Domain::Fighter::FighterId(12));
    EXPECT_EQ(ValueIn(team->Second()->Card()), nullptr);

    const auto* card = ValueIn(team->Third()->Card());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Id(), Domain::MyCard::CardId(56));
    // The card carries the fighter of its own place: card 56 was given together with fighter 13.
    EXPECT_EQ(card->Fighter().Id(), Domain::Fighter::FighterId(13));
}

// Covers both sides of the limit: 101 is kept, while 0 and -1 each leave their place empty without
// making the conversion fail.
TEST(TeamProtocols, TrainingPlacesBelowOneAreEmpty) {
    const auto team = Converted(ManageTrainingTeamProtocol(4, 101, 0, -1));
    EXPECT_EQ(team->Id(), Team::TeamNumber(4));
    ASSERT_NE(ValueIn(team->Leader()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Leader()->Fighter())->Id(), Domain::Fighter::FighterId(101));
    EXPECT_EQ(ValueIn(team->Second()->Fighter()), nullptr);
    EXPECT_EQ(ValueIn(team->Third()->Fighter()), nullptr);
}

// The protocol takes no team number, so the 1 comes from the conversion. Each pair is a card id
// and its awakened display flag; in {0, true} the flag is dropped with the card.
TEST(TeamProtocols, TheFavoriteTeamIsAlwaysNumberOneAndCardIdsBelowOneAreEmpty) {
    const auto team = Converted(ManageFavoriteCardProtocol({9001, true}, {0, true}, {9002, false}));
    EXPECT_EQ(team->Id(), Team::TeamNumber(1));
    const auto* leader = ValueIn(team->Leader()->Card());
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->Id(), Domain::MyCard::CardId(9001));
    EXPECT_TRUE(leader->IsDisplayAwaken());
    EXPECT_EQ(ValueIn(team->Second()->Card()), nullptr);
    ASSERT_NE(ValueIn(team->Third()->Card()), nullptr);
    // The flag follows its own card: 9001 was given true and 9002 false, so a flag shared by the
    // places would fail here or above.
    EXPECT_FALSE(ValueIn(team->Third()->Card())->IsDisplayAwaken());
}

// Each test gets its own object, so expectations set in one do not reach the next. The main thread
// is declared first and therefore destroyed last, after the mocks.
struct TeamUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockTeamRepository> teams;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockCardRepository> cards;
    StrictMock<Tests::Support::MockMyCardRepository> myCards;
    StrictMock<Tests::Support::MockUserRepository> users;

    // A template, since each use case answers with a different result type. Its ASSERT_TRUE
    // returns from this function only, not from the test that called it.
    template <class Answer>
    static void ExpectUnexpected(const Answer& answer) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    }
};

// Number 5 is the first one above the range. The fighter and card ids are all positive, so the
// team number is what has to be refused, and with no expectations set even a read would fail the
// test.
TEST_F(TeamUseCases, ATeamNumberOutsideOneToFourMakesNoRequest) {
    ManageFightTeamUseCase fight(teams, fighters);
    ExpectUnexpected(main.Await(fight.Execute(ManageFightTeamProtocol(5, {1, 1}, {2, 2}, {3, 3}))));
    ManageTrainingTeamUseCase training(teams);
    ExpectUnexpected(main.Await(training.Execute(ManageTrainingTeamProtocol(5, 1, 2, 3))));
    AutoManageFightTeamUseCase automatic(fighters, cards, myCards, teams);
    ExpectUnexpected(main.Await(automatic.Execute(AutoManageFightTeamProtocol(5))));
}

// Builds a successful fighters reply with one mock fighter per id, in the given order. With no ids
// the reply holds an empty list, which differs from a failed read.
Domain::PlayableFighter::FetchFightersResult FightersOf(std::vector<int> ids) {
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> list;
    for (const int id : ids) {
        list.push_back(MockPlayableFighter::WithId(id));
    }
    Domain::PlayableFighter::FetchFightersResult result;
    result.SetFighters(std::move(list));
    return result;
}

// Builds the reply to a save with a single team. The default number is passed separately, so it
// can differ from that team's own number.
Team::UpdateFightTeamResult SavedTeams(const std::shared_ptr<const Team::FightTeam>& team,
                                       int defaultNumber) {
    Team::UpdateFightTeamResult saved;
    saved.SetTeams({team});
    saved.SetDefaultTeamNumber(Team::TeamNumber(defaultNumber));
    return saved;
}

TEST_F(TeamUseCases, SavingAFightTeamAnswersTheFightersAndTheTeamsReadAgain) {
    const auto all = FightersOf({101, 102});
    // The reply differs from the request: it holds team 1 with default number 3, while team 2 is
    // sent. An answer built from the request instead of the reply would fail the checks below.
    const auto saved = SavedTeams(Converted(ManageFightTeamProtocol(1, {101, 7}, {0, 0}, {0, 0})), 3);
    {
        ::testing::InSequence steps;
        // Inside the sequence the order counts, so the save may only come after the fighters have
        // been requested.
        EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(Answers::Ok(all)));
        // Only the number of the team is matched, through the pointer; the places inside it are
        // not compared here.
        EXPECT_CALL(teams, UpdateFightTeam(::testing::Pointee(
                               ::testing::Property(&Team::FightTeam::Id, Team::TeamNumber(2)))))
            .WillOnce(Return(Answers::Ok(saved)));
    }

    ManageFightTeamUseCase useCase(teams, fighters);
    const auto answer = main.Await(useCase.Execute(ManageFightTeamProtocol(2, {101, 7}, {102, 8}, {0, 0})));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.Fighters(), all.Fighters());
    // The 3 is the default number from the reply, neither the number sent nor that of the team in
    // the reply.
    EXPECT_EQ(output.TeamInfoValue().TeamNumber(), std::optional(Team::TeamNumber(3)));
    EXPECT_EQ(output.TeamInfoValue().Teams(), saved.Teams());
}

// UpdateFightTeam has no expectation, so the strict mock would report a save. The code of the
// failed read has to reach the caller unchanged.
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
    // The reply holds card 1 while the request below sends card 5, so the final comparison tells
    // the server's teams from those sent.
    favorite.SetTeams(Converted(ManageFavoriteCardProtocol({1, false}, {0, false}, {0, false})));
    EXPECT_CALL(teams, UpdateTrainingTeam(_)).WillOnce(Return(Answers::Ok(training)));
    // The request names no team number, yet the team that reaches the repository must be number 1.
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
    // This answer is the teams value itself; unlike the training answer, it carries no default
    // number here.
    EXPECT_EQ(favored.AsSuccess()->Result(), favorite.Teams());
}

// Runs in two stages: first the three reads are shown to start together, then their replies are
// released and the proposal and the save follow.
TEST_F(TeamUseCases, TheAutomaticTeamReadsAllThreeAtOnceThenProposesAndSavesIt) {
    Answers::Held<Domain::PlayableFighter::FetchFightersResult> heldFighters;
    Answers::Held<Domain::Card::FetchAllResult> heldCards;
    Answers::Held<Domain::MyCard::FetchAllResult> heldMyCards;
    EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(heldFighters.Task()));
    EXPECT_CALL(cards, FetchAll()).WillOnce(Return(heldCards.Task()));
    EXPECT_CALL(myCards, FetchAll()).WillOnce(Return(heldMyCards.Task()));

    AutoManageFightTeamUseCase useCase(fighters, cards, myCards, teams);
    const auto task = useCase.Execute(AutoManageFightTeamProtocol(3));
    // Lets the use case run as far as it can without replies. The mocks are verified straight
    // after, so all three reads must have been made by then; a use case that waited for one read
    // before starting the next would fail.
    main.RunPending();
    ::testing::Mock::VerifyAndClearExpectations(&fighters);
    ::testing::Mock::VerifyAndClearExpectations(&cards);
    ::testing::Mock::VerifyAndClearExpectations(&myCards);

    // The expectations on the three reading mocks have been cleared, so reading any of them a
    // second time would now fail.
    const auto all = FightersOf({101, 102, 103});
    Domain::Card::FetchAllResult masters;
    masters.SetCards({Tests::Support::MockCard::WithId(500)});
    Domain::MyCard::FetchAllResult owned;
    owned.SetCards({Tests::Support::MockMyCard::WithIds(9, 500)});
    // Fighter 101 gets owned card 9, the others none. The mock returns this team as the proposal,
    // so no real selection is run here.
    const auto proposed = Converted(ManageFightTeamProtocol(3, {101, 9}, {102, 0}, {103, 0}));
    Team::AutoCreateFightTeamTeams proposal;
    proposal.SetTeams(proposed);
    const auto saved = SavedTeams(proposed, 3);
    // The proposal must get the contents of the three replies and the number 3 from the request.
    // It is expected before the replies are released, because releasing them lets the use case go
    // on.
    EXPECT_CALL(teams,
                AutoCreateFightTeam(all.Fighters(), masters.Cards(), owned.Cards(), Team::TeamNumber(3)))
        .WillOnce(Return(Answers::Ok(proposal)));
    // The argument is compared as a pointer, so the proposed object itself has to be saved, not a
    // rebuilt team with the same contents.
    EXPECT_CALL(teams, UpdateFightTeam(proposed)).WillOnce(Return(Answers::Ok(saved)));

    // The fighters, requested through the first mock above, answer last, so the use case must cope
    // with replies in another order.
    heldMyCards.Succeed(owned);
    heldCards.Succeed(masters);
    heldFighters.Succeed(all);
    const auto answer = main.Await(task);

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Fighters(), all.Fighters());
    EXPECT_EQ(answer.AsSuccess()->Result().TeamInfoValue().Teams(), saved.Teams());
}

TEST_F(TeamUseCases, TheAutomaticTeamReportsTheFightersFailureFirstThenTheMasterCardsThenTheOwnedCards) {
    struct Case {
        bool fightersFail, cardsFail, myCardsFail;
        int expected;
    };
    // Each row lets one more read succeed: with all three failing the fighters' 1 is answered,
    // then the master cards' 2, then the owned cards' 3.
    for (const auto& c :
         {Case{true, true, true, 1}, Case{false, true, true, 2}, Case{false, false, true, 3}}) {
        SCOPED_TRACE(c.expected);
        // Used expectations from earlier rows remain, but gmock looks at the newest first, so this
        // row's reply is the one given.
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

        // No proposal or save is expected in any row, so going on after a failed read would be
        // caught by the strict teams mock.
        AutoManageFightTeamUseCase useCase(fighters, cards, myCards, teams);
        const auto answer = main.Await(useCase.Execute(AutoManageFightTeamProtocol(1)));

        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(c.expected));
    }
}

// All reads succeed here and the failure comes from the proposal itself.
TEST_F(TeamUseCases, AProposalThatCannotBeMadeStoresNothing) {
    EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(Answers::Ok(FightersOf({101, 102}))));
    EXPECT_CALL(cards, FetchAll()).WillOnce(Return(Answers::Ok(Domain::Card::FetchAllResult())));
    EXPECT_CALL(myCards, FetchAll()).WillOnce(Return(Answers::Ok(Domain::MyCard::FetchAllResult())));
    // The reply carries an exception instead of an error code. The use case must turn it into the
    // unexpected error, not let it escape from Await, and must not go on to the save.
    EXPECT_CALL(teams, AutoCreateFightTeam(_, _, _, _))
        .WillOnce(Return(Answers::Throw<Team::AutoCreateFightTeamTeams>(
            std::make_exception_ptr(Platform::InvalidOperationException("fewer than three fighters")))));

    AutoManageFightTeamUseCase useCase(fighters, cards, myCards, teams);
    const auto answer = main.Await(useCase.Execute(AutoManageFightTeamProtocol(1)));

    ExpectUnexpected(answer);
}

// Follows a complete load of the team screen, with the five replies held back until the use case
// has been started.
TEST_F(TeamUseCases, TheTeamScreenReadsEverythingAtOnceAndPairsTheOwnedCardsWithTheirMasterCards) {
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
    const auto task = useCase.Execute(Domain::System::Protocol::Void());
    main.RunPending();
    // With every reply still open, an answer at this point could not contain what was read.
    EXPECT_FALSE(task.IsCompleted());

    const auto master500 = Tests::Support::MockCard::WithId(500);
    const auto master501 = Tests::Support::MockCard::WithId(501);
    Domain::Card::FetchAllResult masters;
    masters.SetCards({master500, master501});
    // The second id names the master card. Cards 1 and 3 refer to 501 and 500, crosswise to the
    // master list, and card 2 refers to 777, which is not in it.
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
    // Only the default number is set for the favorites, and the training teams are left out
    // altogether; the checks below tell these two cases apart.
    Team::GetFavoriteTeamsResult favoriteTeams;
    favoriteTeams.SetDefaultTeamNumber(Team::TeamNumber(1));
    all.SetFavoriteTeams(favoriteTeams);
    heldCapacity.Succeed(Domain::User::CardCapacity(200));
    heldFighters.Succeed(FightersOf({101}));
    heldTeams.Succeed(all);
    heldMyCards.Succeed(owned);
    // The master cards come last, after the owned cards that need them, so pairs cannot be built
    // as the owned cards arrive.
    heldCards.Succeed(masters);
    const auto answer = main.Await(task);

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.FightTeam().TeamNumber(), std::optional(Team::TeamNumber(2)));
    EXPECT_EQ(output.FightTeam().FightTeamSlot(), fightTeams.Teams());
    EXPECT_EQ(output.FavoriteTeam().TeamNumber(), std::optional(Team::TeamNumber(1)));
    EXPECT_EQ(output.TrainingTeam().TeamNumber(), std::nullopt);
    EXPECT_EQ(output.Fighters().size(), 1U);
    EXPECT_EQ(output.CardCapacity(), Domain::User::CardCapacity(200));
    ASSERT_EQ(output.MyCardInfos().size(), 2U) << "the owned card without a master card is left out";
    // The pairs follow the owned cards: card 1 with 501, then card 3 with 500. The dropped card 2
    // leaves no gap between them.
    EXPECT_EQ(output.MyCardInfos()[0].MyCard(), owned1);
    EXPECT_EQ(output.MyCardInfos()[0].Card(), master501);
    EXPECT_EQ(output.MyCardInfos()[1].MyCard(), owned3);
    EXPECT_EQ(output.MyCardInfos()[1].Card(), master500);
}

// Several reads fail in the same run, so the answered code shows which failure the use case puts
// first.
TEST_F(TeamUseCases, TheTeamScreenReportsTheFirstFailureInItsOrder) {
    // Failing reads, and the code that wins: teams, owned cards, master cards, fighters, capacity.
    struct Case {
        bool cards, myCards, teams, fighters, capacity;
        int expected;
    };
    // The flags stand in the order of the fields, not of priority. In the third row the master
    // cards, fighters and capacity fail, and the master cards' 1 wins.
    const Case cases[] = {{true, true, true, true, true, 3},
                          {true, true, false, true, true, 2},
                          {true, false, false, true, true, 1},
                          {false, false, false, true, true, 4},
                          {false, false, false, false, true, 5}};
    for (const auto& c : cases) {
        // Each expected code occurs once in the table, so it is enough to name the failing row.
        SCOPED_TRACE(c.expected);
        EXPECT_CALL(cards, FetchAll())
            .WillOnce(Return(c.cards ? Answers::Fail<Domain::Card::FetchAllResult>(Code(1))
                                     : Answers::Ok(Domain::Card::FetchAllResult())));
        EXPECT_CALL(myCards, FetchAll())
            .WillOnce(Return(c.myCards ? Answers::Fail<Domain::MyCard::FetchAllResult>(Code(2))
                                       : Answers::Ok(Domain::MyCard::FetchAllResult())));
        EXPECT_CALL(teams, GetAllTeams())
            .WillOnce(Return(c.teams ? Answers::Fail<Team::GetAllTeams>(Code(3))
                                     : Answers::Ok(Team::GetAllTeams())));
        // A successful read gives no fighters at all here; in the last row that must not count as
        // a failure, since the capacity's 5 is expected.
        EXPECT_CALL(fighters, FetchFighters())
            .WillOnce(Return(c.fighters ? Answers::Fail<Domain::PlayableFighter::FetchFightersResult>(Code(4))
                                        : Answers::Ok(FightersOf({}))));
        // The capacity fails in every row but wins only in the last, where nothing else fails. The
        // read is still required each time.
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
