/*
 * Tests the use case that gathers the training list, the open events and the open campaigns, and
 * adds the player's standing when a challenger event is open. The standing is looked up by the id
 * of an event just read, so the event read has to come first. A failed list read ends the run with
 * that read's own code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/training/TrainingUseCaseFixture.h"
#include "usecase/training/GetTrainingListInfoDataUseCase.h"

namespace VRDA::UseCase::Training {
namespace {

using namespace TrainingFixture;

TEST_F(TrainingUseCases, TheListAsksForTheStandingInTheFirstChallengerEventOnly) {
    Training::GetTraingListInfoResult list;
    list.SetTrainings({RunOf()});
    Domain::Event::FetchOpenEventsResult open;
    // Event 7 must be picked: passing over 3 shows that the type counts, and passing over 8 shows
    // that the first match wins.
    open.SetEvents({EventOf(3, Domain::Event::EventType::DropEvent),
                    EventOf(7, Domain::Event::EventType::ChallengerEvent),
                    EventOf(8, Domain::Event::EventType::ChallengerEvent)});
    const auto standing = Domain::Event::ActiveEventFactory::Create(
        Domain::Event::EventId(7), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), Domain::Event::EventType::ChallengerEvent,
        Domain::Event::Rank(1), Domain::Event::Point(0), Domain::Event::Point(0), std::nullopt, {},
        Domain::ResourceCode("event"));
    {
        // Fixes the order of all four reads. The standing comes last, after the campaigns,
        // although its id is known as soon as the events are read.
        InSequence steps;
        EXPECT_CALL(trainings, GetTraingListInfo()).WillOnce(Return(Answers::Ok(list)));
        EXPECT_CALL(events, FetchOpenEvents()).WillOnce(Return(Answers::Ok(open)));
        EXPECT_CALL(campaigns, FetchOpenCampaigns())
            .WillOnce(Return(Answers::Ok(Domain::Campaign::FetchOpenCampaignsResult())));
        // Only id 7 is expected, so asking for 8 as well would fail the test.
        EXPECT_CALL(events, FindActiveEventById(Domain::Event::EventId(7)))
            .WillOnce(Return(Answers::Ok(standing)));
    }

    GetTrainingListInfoDataUseCase useCase(trainings, events, campaigns);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Trainings(), list.Trainings());
    EXPECT_EQ(answer.AsSuccess()->Result().Events(), open.Events());
    EXPECT_EQ(answer.AsSuccess()->Result().ActiveEvent(), standing);
}

TEST_F(TrainingUseCases, WithoutAChallengerEventTheListHasNoStanding) {
    Domain::Event::FetchOpenEventsResult open;
    open.SetEvents({EventOf(3, Domain::Event::EventType::DropEvent)});
    // The three basic reads still have to happen and the answer is a success; only the standing is
    // left null.
    EXPECT_CALL(trainings, GetTraingListInfo())
        .WillOnce(Return(Answers::Ok(Training::GetTraingListInfoResult())));
    EXPECT_CALL(events, FetchOpenEvents()).WillOnce(Return(Answers::Ok(open)));
    EXPECT_CALL(campaigns, FetchOpenCampaigns())
        .WillOnce(Return(Answers::Ok(Domain::Campaign::FetchOpenCampaignsResult())));

    GetTrainingListInfoDataUseCase useCase(trainings, events, campaigns);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().ActiveEvent(), nullptr);
}

TEST_F(TrainingUseCases, TheListStopsAtTheFirstFailedRead) {
    // The list read is the first step, so only it is expected here, and its code 10000500 has to
    // come out unchanged.
    EXPECT_CALL(trainings, GetTraingListInfo())
        .WillOnce(Return(Answers::Fail<Training::GetTraingListInfoResult>(Code(10000500))));
    GetTrainingListInfoDataUseCase useCase(trainings, events, campaigns);
    ExpectCode(main.Await(useCase.Execute(Protocol::Void())), Code(10000500));
}

}  // namespace
}  // namespace VRDA::UseCase::Training
