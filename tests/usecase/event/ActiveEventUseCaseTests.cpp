/*
 * Tests how the active event is combined with its episodes into one answer with an unread flag.
 * The use case asks the event repository first and the story repository second, both with the same
 * event id, and an event failure ends it before the second question. Mocks, sample event and
 * failure check come from the shared event fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/event/EventUseCaseFixture.h"
#include "usecase/event/GetActiveEventUseCase.h"

namespace VRDA::UseCase::Event {
namespace {

using namespace EventFixture;

TEST_F(EventUseCases, AnEventIsUnreadWhenAnyOfItsEpisodesIsNew) {
    using State = Domain::Story::State;
    struct Case {
        std::vector<State> states;
        bool unread;
    };
    // Unread means at least one New episode. No episodes, or Unopened ones alone, do not count,
    // and in the last row New stands in the middle, so looking at the first or last episode would
    // not do.
    const Case cases[] = {{{}, false},
                          {{State::Read, State::Read}, false},
                          {{State::Unopened, State::Unopened}, false},
                          {{State::Read, State::New, State::Unopened}, true}};
    for (const auto& c : cases) {
        const auto event = ActiveEventOf(4);
        Domain::Story::FindEpisodesByEventIdResult episodes;
        std::vector<std::shared_ptr<const Domain::Story::IEpisode>> list;
        for (const auto state : c.states) {
            // The size is read before the push, so the episodes get the ids 0, 1, 2.
            list.push_back(Tests::Support::MockEpisode::WithId(static_cast<int>(list.size()), state));
        }
        episodes.SetEpisodes(list);
        EXPECT_CALL(events, FindActiveEventById(Event::EventId(4))).WillOnce(Return(Answers::Ok(event)));
        EXPECT_CALL(stories, FindEpisodesByEventId(Event::EventId(4)))
            .WillOnce(Return(Answers::Ok(episodes)));

        GetActiveEventUseCase useCase(events, stories);
        const auto answer = main.Await(useCase.Execute(GetActiveEventProtocol::Create(4)));

        ASSERT_TRUE(answer.IsSuccess());
        EXPECT_EQ(answer.AsSuccess()->Result().ActiveEvent(), event);
        EXPECT_EQ(answer.AsSuccess()->Result().IsUnread(), c.unread) << list.size() << " episodes";
    }
}

TEST_F(EventUseCases, WithoutTheEventItsEpisodesAreNotAskedFor) {
    // The stories mock has no expectation, so asking it for episodes would fail the test.
    EXPECT_CALL(events, FindActiveEventById(_))
        .WillOnce(Return(Answers::Fail<Tests::Support::MockEventRepository::ActiveEvent>(Code(10000404))));
    GetActiveEventUseCase useCase(events, stories);
    ExpectCode(main.Await(useCase.Execute(GetActiveEventProtocol::Create(4))), Code(10000404));
}

}  // namespace
}  // namespace VRDA::UseCase::Event
