/*
 * Checks two use cases that gather their output from several repository reads: the support cards
 * of a team and the fight list. For each there is a run in which every read succeeds and a test in
 * which one fails. The successful runs fix the order of the reads with InSequence; the failing
 * ones rely on strict mocks, where a read without an expectation fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/fight/FightUseCaseFixture.h"
#include "usecase/fight/FetchFightUseCase.h"
#include "usecase/fight/FindSupportCardInfoByTeamIdUseCase.h"

namespace VRDA::UseCase::Fight {
namespace {

using namespace FightFixture;

// Wraps plain ids as card ids and keeps their order, which the tests rely on when they match the
// next request with ElementsAre.
Domain::Fight::GetSupportCardUIdsResult UIds(std::vector<std::int64_t> ids) {
    Domain::Fight::GetSupportCardUIdsResult result;
    std::vector<Domain::MyCard::CardId> cardIds;
    for (const auto id : ids) {
        cardIds.emplace_back(id);
    }
    result.SetCardIds(std::move(cardIds));
    return result;
}

// Follows one team through four reads: team 2 gives the ids 11, 12 and 13, these give the owned
// cards, the owned cards give the ratios, and their master ids 500, 500 and 501 give the master
// cards. Each read needs the result of an earlier one.
TEST_F(FightUseCases, SupportCardsOfTwoCopiesOfOneCardShowTheMasterCardOnce) {
    const auto first = MockMyCard::WithIds(11, 500);
    const auto second = MockMyCard::WithIds(12, 500);
    const auto third = MockMyCard::WithIds(13, 501);
    const std::vector<std::shared_ptr<const Domain::MyCard::ICard>> owned{first, second, third};
    const auto master500 = MockCard::WithId(500);
    const auto master501 = MockCard::WithId(501);
    Domain::MyCard::FindByIdsResult found;
    found.SetCards(owned);
    Domain::Fight::GetSupportUpRatiosResult ratios;
    ratios.SetSupportUpRatios({Domain::Fight::SupportUpRatio(150), Domain::Fight::SupportUpRatio(50)});
    Domain::Card::FindByIdsResult masters;
    // The repository answers in step with the ids it was asked for, so master500 comes twice; the
    // use case has to drop the repeat.
    masters.SetCards({master500, master500, master501});
    {
        InSequence steps;
        EXPECT_CALL(fights, GetSupportCardUIds(Domain::Team::TeamNumber(2)))
            .WillOnce(Return(Answers::Ok(UIds({11, 12, 13}))));
        EXPECT_CALL(myCards, FindByIds(ElementsAre(Domain::MyCard::CardId(11), Domain::MyCard::CardId(12),
                                                   Domain::MyCard::CardId(13))))
            .WillOnce(Return(Answers::Ok(found)));
        // The owned cards themselves are passed on, and the vector is compared pointer by pointer.
        EXPECT_CALL(fights, GetSupportUpRatios(owned)).WillOnce(Return(Answers::Ok(ratios)));
        // The repeated 500 is still in the request; the doubling is removed from the output only.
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
    // Three owned cards but two master cards: the lists differ in length, so an index into one
    // does not fit the other.
    EXPECT_THAT(output.Cards(), ElementsAre(master500, master501));
    EXPECT_EQ(output.SupportUpRatios(), ratios.SupportUpRatios());
}

TEST_F(FightUseCases, SupportCardsStopAtTheFirstFailedStep) {
    Domain::MyCard::FindByIdsResult found;
    found.SetCards({MockMyCard::WithIds(11, 500)});
    EXPECT_CALL(fights, GetSupportCardUIds(_)).WillOnce(Return(Answers::Ok(UIds({11}))));
    EXPECT_CALL(myCards, FindByIds(_)).WillOnce(Return(Answers::Ok(found)));
    // The third of the four reads fails, and its code must be the answer even though the first two
    // succeeded.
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
    // The event runs from the smallest to the largest date, so it is open whatever the clock says.
    Domain::Event::FetchOpenEventsResult open;
    open.SetEvents({Domain::Event::EventFactory::Create(
        Domain::Event::EventId(4), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), Domain::Event::EventType::DropEvent,
        Domain::ResourceCode("event"))});
    // Left empty to show that no running campaigns is a success with an empty list, not a failure.
    Domain::Campaign::FetchOpenCampaignsResult running;
    {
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
    // Two runs share this expectation. The first run gets 10000500 and stops; the second gets an
    // empty fight list and goes on to the events, which fail with 10000501.
    EXPECT_CALL(fights, FetchAllFights())
        .WillOnce(Return(Answers::Fail<Domain::Fight::FetchAllFightsResult>(Code(10000500))))
        .WillOnce(Return(Answers::Ok(Domain::Fight::FetchAllFightsResult())));
    // One call only is allowed: a first run that read the events in spite of its failure would use
    // it up, and the second run's read would be one too many.
    EXPECT_CALL(events, FetchOpenEvents())
        .WillOnce(Return(Answers::Fail<Domain::Event::FetchOpenEventsResult>(Code(10000501))));
    // Campaigns are asked for by neither run.

    FetchFightUseCase useCase(fights, events, campaigns);
    const auto fightsFailed = main.Await(useCase.Execute(Protocol::Void()));
    const auto eventsFailed = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(fightsFailed.IsFailure());
    EXPECT_EQ(fightsFailed.AsFailure()->ErrorCode(), Code(10000500));
    ASSERT_TRUE(eventsFailed.IsFailure());
    EXPECT_EQ(eventsFailed.AsFailure()->ErrorCode(), Code(10000501));
}

}  // namespace
}  // namespace VRDA::UseCase::Fight
