/*
 * Tests the fight use cases for starting a fight, playing its attacks, gathering a team's support
 * cards and listing the fights. The tests share a fixture of strict repository mocks: a test
 * states the requests it expects and their answers, awaits Execute on the fixture's main thread,
 * and compares the outcome. StartOf and UIds build repository answers that several tests need.
 * Where a use case makes several reads, one test fixes their order and another shows that a
 * failure ends the chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/fight/Results.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/campaign/MockCampaignRepository.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/usecase/fight/WorkedExampleFight.h"
#include "usecase/fight/FetchFightUseCase.h"
#include "usecase/fight/FightAttackResultUseCase.h"
#include "usecase/fight/FightStartUseCase.h"
#include "usecase/fight/FindSupportCardInfoByTeamIdUseCase.h"

namespace VRDA::UseCase::Fight {
namespace {

namespace Answers = Tests::Support::Answers;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Position = Domain::Fight::Position::IType;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockCard;
using Tests::Support::MockMyCard;

// Each test gets a new instance, so expectations never leak from one test to the next. The mocks
// are strict: a call that no expectation covers fails the test, and the tests about requests that
// must not be sent depend on this.
struct FightUseCases : ::testing::Test {
    // Members are destroyed in reverse order, so this outlives the mocks, which check their
    // expectations as they go.
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockFightRepository> fights;
    StrictMock<Tests::Support::MockCardRepository> cards;
    StrictMock<Tests::Support::MockMyCardRepository> myCards;
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockCampaignRepository> campaigns;
};

// Makes the repository's answer to a start: the given fight and a card list holding only card 7,
// for the player's leader. The shared pointer is moved in, so the result points at the caller's
// fight and not at a copy.
Domain::Fight::StartResult StartOf(std::shared_ptr<const Domain::Fight::IFight> fight) {
    Domain::Fight::StartResult start;
    start.SetFight(std::move(fight));
    Platform::OrderedMap<Position, std::shared_ptr<const Domain::Card::ICard>> cardList;
    cardList.Add(Position::PlayerLeader, MockCard::WithId(7));
    start.SetCardList(std::move(cardList));
    return start;
}

TEST_F(FightUseCases, StartAsksForTheFightOfTheTeamAndAnswersTheRepositorysFightAndCards) {
    const auto fight = Testing::WorkedExampleFight();
    const auto start = StartOf(fight);
    // Both arguments are matched exactly. Because 12 and 3 differ, swapping the two numbers of the
    // protocol would not go unnoticed.
    EXPECT_CALL(fights, GetFightStartData(Domain::Fight::FightId(12), Domain::Team::TeamNumber(3)))
        .WillOnce(Return(Answers::Ok(start)));

    FightStartUseCase useCase(fights);
    const auto answer = main.Await(useCase.Execute(FightStartProtocol::Create(12, 3)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    // This compares pointers: the use case must hand on the very object the repository answered
    // with.
    EXPECT_EQ(output.Fight(), fight) << "the repository's own fight";
    // The count is checked first, so that At below is only used when the list has its one entry.
    ASSERT_EQ(output.CardList().Count(), 1);
    EXPECT_EQ(output.CardList().At(Position::PlayerLeader), start.CardList().At(Position::PlayerLeader));
}

TEST_F(FightUseCases, StartPassesTheRepositorysRefusalOn) {
    // The arguments do not matter here, only the code. E21003001 is not the general E99999999, so
    // replacing the refusal with an unexpected failure would show.
    EXPECT_CALL(fights, GetFightStartData(_, _))
        .WillOnce(Return(Answers::Fail<Domain::Fight::StartResult>(ErrorCode::E21003001)));

    FightStartUseCase useCase(fights);
    const auto answer = main.Await(useCase.Execute(FightStartProtocol::Create(1, 1)));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E21003001);
}

TEST_F(FightUseCases, ABadTeamNumberFailsAsUnexpectedWithoutAnyRequest) {
    // Neither 0 nor 5 is accepted as a team number. No expectations are set, so the strict mocks
    // also prove that the number is refused before any repository is reached.
    for (const int teamNum : {0, 5}) {
        FightStartUseCase start(fights);
        const auto started = main.Await(start.Execute(FightStartProtocol::Create(1, teamNum)));
        ASSERT_TRUE(started.IsFailure());
        EXPECT_EQ(started.AsFailure()->ErrorCode(), ErrorCode::E99999999);
        // For the start the failure is also required to hold an exception, so the cause of the
        // E99999999 is not lost.
        EXPECT_TRUE(started.AsFailure()->Exception());

        // The support card use case would begin with a request to fights, so the same two numbers
        // must stop it before that.
        FindSupportCardInfoByTeamIdUseCase support(fights, cards, myCards);
        const auto supported = main.Await(support.Execute(
            FindSupportCardInfoByTeamIdUseCase::FindSupportCardInfoByTeamIdProtocol::Create(teamNum)));
        ASSERT_TRUE(supported.IsFailure());
        EXPECT_EQ(supported.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    }
}

// The started fight is registered by the repository; the attack results are its simulation.
TEST_F(FightUseCases, AttackResultsAreTheSimulationOfTheStartedFight) {
    const auto fight = Testing::WorkedExampleFight();
    EXPECT_CALL(fights, GetFightStartData(_, _)).WillOnce(Return(Answers::Ok(StartOf(fight))));
    // The simulation runs when the attack use case asks, not when the expectation is set.
    // Capturing by reference is enough because fight outlives both use cases, and it is the same
    // fight that the start returned.
    EXPECT_CALL(fights, GetAttackResults()).WillOnce([&fight] {
        Domain::Fight::GetAttackResultsResult results;
        results.SetAttackResults(fight->GetAttackResults().AsSuccess()->Result());
        return Answers::Ok(results);
    });

    FightStartUseCase start(fights);
    const auto started = main.Await(start.Execute(FightStartProtocol::Create(1, 1)));
    // ASSERT ends the test here if the start failed, so a failed start is not followed by an
    // attack.
    ASSERT_TRUE(started.IsSuccess());
    FightAttackResultUseCase attack(fights);
    const auto played = main.Await(attack.Execute(Protocol::Void()));

    ASSERT_TRUE(played.IsSuccess());
    const auto& actions = played.AsSuccess()->Result().AttackResults();
    // Guards the back() call at the end, which needs at least one action.
    ASSERT_FALSE(actions.empty());
    // Knock-outs are counted over the whole fight, a side at a time; an action can hold several
    // hits and so add more than one.
    int playerKnockOuts = 0;
    int enemyKnockOuts = 0;
    for (const auto& action : actions) {
        for (const auto& hit : action.Damages()) {
            // Normal attacks deal 61, skills 121, the weak special 1: never nothing.
            EXPECT_TRUE(hit.Damage() == 61 || hit.Damage() == 121 || hit.Damage() == 1) << hit.Damage();
            if (hit.IsDead()) {
                // Both branches are variables, so the conditional names one of them and the
                // increment changes it directly.
                ++(Domain::Fight::Position::IsPlayer(hit.Position()) ? playerKnockOuts : enemyKnockOuts);
            }
        }
    }
    // The winner is left open, but one side must have lost exactly three. Two on one side and one
    // on the other, for example, would mean that the fight broke off early.
    EXPECT_TRUE(playerKnockOuts == 3 || enemyKnockOuts == 3) << "the fight ends with one side knocked out";
    EXPECT_TRUE(actions.back().IsLastAttack());
}

TEST_F(FightUseCases, AttackResultsWithoutAStartedFightFailAsTheRepositoryAnswers) {
    // No fight is started in this test. The use case must not invent an empty list of attacks but
    // pass the repository's failure on.
    EXPECT_CALL(fights, GetAttackResults())
        .WillOnce(Return(Answers::Unexpected<Domain::Fight::GetAttackResultsResult>()));

    FightAttackResultUseCase useCase(fights);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

// Turns plain numbers into the typed answer of the support card request, in the given order. The
// order matters, because the next request is matched element by element.
Domain::Fight::GetSupportCardUIdsResult UIds(std::vector<std::int64_t> ids) {
    Domain::Fight::GetSupportCardUIdsResult result;
    std::vector<Domain::MyCard::CardId> cardIds;
    for (const auto id : ids) {
        cardIds.emplace_back(id);
    }
    result.SetCardIds(std::move(cardIds));
    return result;
}

TEST_F(FightUseCases, SupportCardsOfTwoCopiesOfOneCardShowTheMasterCardOnce) {
    // The first number is the owned card, the second its master card: 11 and 12 are two copies of
    // 500, and 13 is the only copy of 501.
    const auto first = MockMyCard::WithIds(11, 500);
    const auto second = MockMyCard::WithIds(12, 500);
    const auto third = MockMyCard::WithIds(13, 501);
    const std::vector<std::shared_ptr<const Domain::MyCard::ICard>> owned{first, second, third};
    const auto master500 = MockCard::WithId(500);
    const auto master501 = MockCard::WithId(501);
    Domain::MyCard::FindByIdsResult found;
    found.SetCards(owned);
    Domain::Fight::GetSupportUpRatiosResult ratios;
    // The ratios are handed through as they are, so their values only need to be recognisable in
    // the output.
    ratios.SetSupportUpRatios({Domain::Fight::SupportUpRatio(150), Domain::Fight::SupportUpRatio(50)});
    Domain::Card::FindByIdsResult masters;
    // One master card for each id asked, the repeat included, so that the use case has something
    // to reduce.
    masters.SetCards({master500, master500, master501});
    {
        // The order is not free: the owned ids are needed to find the cards, and the cards to ask
        // for ratios and to know the master ids.
        InSequence steps;
        EXPECT_CALL(fights, GetSupportCardUIds(Domain::Team::TeamNumber(2)))
            .WillOnce(Return(Answers::Ok(UIds({11, 12, 13}))));
        EXPECT_CALL(myCards, FindByIds(ElementsAre(Domain::MyCard::CardId(11), Domain::MyCard::CardId(12),
                                                   Domain::MyCard::CardId(13))))
            .WillOnce(Return(Answers::Ok(found)));
        EXPECT_CALL(fights, GetSupportUpRatios(owned)).WillOnce(Return(Answers::Ok(ratios)));
        // The ids are taken from the owned cards one by one, so 500 is asked for twice. A change
        // that removes repeats before the request would have to change this matcher too.
        EXPECT_CALL(cards, FindByIds(ElementsAre(Domain::Card::CardId(500), Domain::Card::CardId(500),
                                                 Domain::Card::CardId(501))))
            .WillOnce(Return(Answers::Ok(masters)));
    }

    FindSupportCardInfoByTeamIdUseCase useCase(fights, cards, myCards);
    const auto answer = main.Await(
        useCase.Execute(FindSupportCardInfoByTeamIdUseCase::FindSupportCardInfoByTeamIdProtocol::Create(2)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.MyCards(), owned);
    // The list 500, 500, 501 has become 500, 501, with the order of first appearance kept. The
    // owned cards above still number three.
    EXPECT_THAT(output.Cards(), ElementsAre(master500, master501));
    EXPECT_EQ(output.SupportUpRatios(), ratios.SupportUpRatios());
}

TEST_F(FightUseCases, SupportCardsStopAtTheFirstFailedStep) {
    Domain::MyCard::FindByIdsResult found;
    found.SetCards({MockMyCard::WithIds(11, 500)});
    EXPECT_CALL(fights, GetSupportCardUIds(_)).WillOnce(Return(Answers::Ok(UIds({11}))));
    EXPECT_CALL(myCards, FindByIds(_)).WillOnce(Return(Answers::Ok(found)));
    // The first two reads succeed so that the failure comes from the middle of the chain. Code
    // 10000500 must come out unchanged, and the strict cards mock fails the test if the last read
    // is still made.
    EXPECT_CALL(fights, GetSupportUpRatios(_))
        .WillOnce(Return(Answers::Fail<Domain::Fight::GetSupportUpRatiosResult>(Code(10000500))));
    // The master cards are not asked for.

    FindSupportCardInfoByTeamIdUseCase useCase(fights, cards, myCards);
    const auto answer = main.Await(
        useCase.Execute(FindSupportCardInfoByTeamIdUseCase::FindSupportCardInfoByTeamIdProtocol::Create(1)));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000500));
}

TEST_F(FightUseCases, TheFightListComesWithTheEventsAndCampaignsRunningNow) {
    Domain::Fight::FetchAllFightsResult list;
    list.SetFights({Testing::WorkedExampleFight()});
    Domain::Event::FetchOpenEventsResult open;
    // With the smallest and largest dates as its bounds, the event is open at whatever time the
    // test runs.
    open.SetEvents({Domain::Event::EventFactory::Create(
        Domain::Event::EventId(4), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), Domain::Event::EventType::DropEvent,
        Domain::ResourceCode("event"))});
    // No campaign is running. The answer must still be a success, with an empty list in it.
    Domain::Campaign::FetchOpenCampaignsResult running;
    {
        // Fixes the order fights, events, campaigns; the test of the failing reads below builds on
        // it.
        InSequence steps;
        EXPECT_CALL(fights, FetchAllFights()).WillOnce(Return(Answers::Ok(list)));
        EXPECT_CALL(events, FetchOpenEvents()).WillOnce(Return(Answers::Ok(open)));
        EXPECT_CALL(campaigns, FetchOpenCampaigns()).WillOnce(Return(Answers::Ok(running)));
    }

    FetchFightUseCase useCase(fights, events, campaigns);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Fights(), list.Fights());
    EXPECT_EQ(answer.AsSuccess()->Result().Events(), open.Events());
    EXPECT_TRUE(answer.AsSuccess()->Result().Campaigns().empty());
}

TEST_F(FightUseCases, TheFightListStopsAtTheFirstFailedRead) {
    // The answers are used up in order, one for each Execute: a failure for the first run, an
    // empty but successful list for the second, which lets that run reach the events.
    EXPECT_CALL(fights, FetchAllFights())
        .WillOnce(Return(Answers::Fail<Domain::Fight::FetchAllFightsResult>(Code(10000500))))
        .WillOnce(Return(Answers::Ok(Domain::Fight::FetchAllFightsResult())));
    // A single answer for two runs: only the second may read the events. If the first did so after
    // its own failure, the second run's call would exceed the expected count.
    EXPECT_CALL(events, FetchOpenEvents())
        .WillOnce(Return(Answers::Fail<Domain::Event::FetchOpenEventsResult>(Code(10000501))));
    // Campaigns are asked for by neither run.

    FetchFightUseCase useCase(fights, events, campaigns);
    // The same use case object runs twice, so the second result also shows that the first failure
    // is not remembered.
    const auto fightsFailed = main.Await(useCase.Execute(Protocol::Void()));
    const auto eventsFailed = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(fightsFailed.IsFailure());
    EXPECT_EQ(fightsFailed.AsFailure()->ErrorCode(), Code(10000500));
    ASSERT_TRUE(eventsFailed.IsFailure());
    // The two codes differ to tell which read ended which run.
    EXPECT_EQ(eventsFailed.AsFailure()->ErrorCode(), Code(10000501));
}

}  // namespace
}  // namespace VRDA::UseCase::Fight
