/*
 * Tests the use cases that first read a list and then look up the stories belonging to it: a
 * card's or fighter's chapters and their episodes, fighters and their chapters, events and their
 * chapters. The ids from the first answer must be passed on in the same order, and an empty first
 * answer still leads to a lookup with an empty list. A failure in the first step ends the chain
 * and keeps its code. FightersOf and EventOf build the first answers for the fighter and event
 * tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/usecase/story/StoryUseCaseWorld.h"
#include "usecase/story/FetchEventListUseCase.h"
#include "usecase/story/FetchPlayableFighterAndSideStoryChaptersUseCase.h"
#include "usecase/story/FetchPlayableFighterUseCase.h"
#include "usecase/story/FindEpisodesByCardIdUseCase.h"
#include "usecase/story/FindEpisodesByFighterIdUseCase.h"

// The episodes of a card or a fighter, the fighters with their chapters, and the events' stories.
namespace VRDA::UseCase::Story {
namespace {

using namespace Testing;

// Card 501 leads to chapters 31 and 32, and these lead to one request for the episodes of both.
TEST_F(StoryUseCases, EpisodesOfACardAreTheEpisodesOfItsChapters) {
    Story::FindCardStoryChaptersByCardIdResult chapters;
    chapters.SetCardStoryChapters({CardChapterOf(31, 501), CardChapterOf(32, 501)});
    Story::FindEpisodesByChapterIdsResult episodes;
    episodes.SetEpisodes({EpisodeOf(1, Story::State::New)});
    EXPECT_CALL(stories, FindCardStoryChaptersByCardId(Domain::Card::CardId(501)))
        .WillOnce(Return(Answers::Ok(chapters)));
    EXPECT_CALL(stories, FindEpisodesByChapterIds(ElementsAre(Story::ChapterId(31), Story::ChapterId(32))))
        .WillOnce(Return(Answers::Ok(episodes)));

    FindEpisodesByCardIdUseCase useCase(stories);
    const auto answer =
        main.Await(useCase.Execute(FindEpisodesByCardIdUseCase::FindEpisodesByCardIdProtocol::Create(501)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Episodes(), episodes.Episodes());
}

TEST_F(StoryUseCases, EpisodesOfAFighterWithoutSideChaptersAreTheEpisodesOfAnEmptyChapterList) {
    EXPECT_CALL(stories, FindSideStoryChaptersByFighterId(Domain::Fighter::FighterId(103)))
        .WillOnce(Return(Answers::Ok(Story::FindSideStoryChaptersByFighterIdResult())));
    // An empty chapter list is not a special case: the request is still made once, and the answer
    // is a success without episodes.
    EXPECT_CALL(stories, FindEpisodesByChapterIds(IsEmpty()))
        .WillOnce(Return(Answers::Ok(Story::FindEpisodesByChapterIdsResult())));

    FindEpisodesByFighterIdUseCase useCase(stories);
    const auto answer = main.Await(
        useCase.Execute(FindEpisodesByFighterIdUseCase::FindEpisodesByFighterIdProtocol::Create(103)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_TRUE(answer.AsSuccess()->Result().Episodes().empty());
}

TEST_F(StoryUseCases, EpisodesOfAFighterStopWhenItsChaptersFail) {
    // The episode lookup has no scripted answer here, because the chain ends with the chapters.
    // The code 10000500 must come out as it went in.
    EXPECT_CALL(stories, FindSideStoryChaptersByFighterId(_))
        .WillOnce(Return(Answers::Fail<Story::FindSideStoryChaptersByFighterIdResult>(Code(10000500))));
    FindEpisodesByFighterIdUseCase useCase(stories);
    const auto answer = main.Await(
        useCase.Execute(FindEpisodesByFighterIdUseCase::FindEpisodesByFighterIdProtocol::Create(103)));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000500));
}

// Builds the answer of the fighter repository from plain ids. The order and any repeated ids are
// kept, and an empty list gives a result without fighters.
Domain::PlayableFighter::FetchFightersResult FightersOf(std::vector<int> ids) {
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> list;
    for (const int id : ids) {
        list.push_back(MockPlayableFighter::WithId(id));
    }
    Domain::PlayableFighter::FetchFightersResult result;
    // The list is handed over by move and must not be used after this line.
    result.SetFighters(std::move(list));
    return result;
}

TEST_F(StoryUseCases, FightersWithSideAndCardChaptersAskForTheChaptersOfAllFighters) {
    // The ids are deliberately not in ascending order, so a use case that sorted them would fail
    // the matcher below.
    const auto all = FightersOf({103, 101, 102});
    Story::FindSideStoryChaptersByFighterIdsResult side;
    side.SetSideStoryChapters({SideChapterOf(5)});
    Story::FindCardStoryChaptersByFighterIdsResult card;
    card.SetCardStoryChapters({CardChapterOf(6, 501)});
    // One matcher serves both chapter lookups, so the side story and the card story use case must
    // each pass on 103, 101, 102 in exactly this order.
    const auto ids = ElementsAre(Domain::Fighter::FighterId(103), Domain::Fighter::FighterId(101),
                                 Domain::Fighter::FighterId(102));
    // Each of the two use cases reads the fighters for itself, which makes 1 + 1 = 2 calls. The
    // test would fail if one of them stopped reading, or read twice.
    EXPECT_CALL(fighters, FetchFighters()).Times(2).WillRepeatedly(Return(Answers::Ok(all)));
    EXPECT_CALL(stories, FindSideStoryChaptersByFighterIds(ids)).WillOnce(Return(Answers::Ok(side)));
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterIds(ids)).WillOnce(Return(Answers::Ok(card)));

    FetchPlayableFighterAndSideStoryChaptersUseCase sideStories(fighters, stories);
    const auto sideAnswer = main.Await(sideStories.Execute(Protocol::Void()));
    FetchPlayableFighterUseCase cardStories(fighters, stories);
    const auto cardAnswer = main.Await(cardStories.Execute(Protocol::Void()));

    ASSERT_TRUE(sideAnswer.IsSuccess());
    // The answer pairs the complete fighter list with the chapters found; the fighters are not
    // narrowed down to those that have a chapter.
    EXPECT_EQ(sideAnswer.AsSuccess()->Result().Info().Fighters(), all.Fighters());
    EXPECT_EQ(sideAnswer.AsSuccess()->Result().Info().SideStoryChapters(), side.SideStoryChapters());
    ASSERT_TRUE(cardAnswer.IsSuccess());
    EXPECT_EQ(cardAnswer.AsSuccess()->Result().Info().Fighters(), all.Fighters());
    EXPECT_EQ(cardAnswer.AsSuccess()->Result().Info().CardStoryChapters(), card.CardStoryChapters());
}

TEST_F(StoryUseCases, WhenTheFightersFailNoChaptersAreAskedFor) {
    // Only the fighter read is scripted, since there are no ids to look up chapters for once it
    // has failed.
    EXPECT_CALL(fighters, FetchFighters())
        .WillOnce(Return(Answers::Fail<Domain::PlayableFighter::FetchFightersResult>(Code(10000401))));
    FetchPlayableFighterAndSideStoryChaptersUseCase useCase(fighters, stories);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000401));
}

// Makes an event whose period reaches from the smallest to the largest date, so the tests do not
// depend on the current time. Events built here differ only in their id.
std::shared_ptr<const Domain::Event::IEvent> EventOf(int id) {
    return Domain::Event::EventFactory::Create(
        Domain::Event::EventId(id), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), Domain::Event::EventType::ChallengerEvent,
        Domain::ResourceCode("event"));
}

TEST_F(StoryUseCases, TheEventListAsksForTheChaptersOfTheStartedEventsInTheirOrder) {
    Domain::Event::FetchValidEventsResult valid;
    // 9 comes before 4, so passing the ids on in sorted order would not match the expectation
    // below.
    valid.SetEvents({EventOf(9), EventOf(4)});
    // Left empty and used for both lookups, because the checks at the end look only at the events.
    Story::FindEventStoryChaptersByEventIdsResult chapters;
    // The first Execute receives events 9 and 4, the second receives none, so one use case object
    // is also shown to keep nothing from its earlier run.
    EXPECT_CALL(events, FetchValidEvents())
        .WillOnce(Return(Answers::Ok(valid)))
        .WillOnce(Return(Answers::Ok(Domain::Event::FetchValidEventsResult())));
    EXPECT_CALL(stories, FindEventStoryChaptersByEventIds(
                             ElementsAre(Domain::Event::EventId(9), Domain::Event::EventId(4))))
        .WillOnce(Return(Answers::Ok(chapters)));
    // Two expectations on one method are told apart by their argument. Google Mock tries the
    // newest first: the list 9, 4 is not empty, so that call falls through to the expectation
    // above, while the empty list of the second run is taken here.
    EXPECT_CALL(stories, FindEventStoryChaptersByEventIds(IsEmpty())).WillOnce(Return(Answers::Ok(chapters)));

    FetchEventListUseCase useCase(events, stories);
    const auto started = main.Await(useCase.Execute(Protocol::Void()));
    const auto none = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(started.IsSuccess());
    EXPECT_EQ(started.AsSuccess()->Result().Events(), valid.Events());
    // Having no events is a success with an empty list, not a failure.
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_THAT(none.AsSuccess()->Result().Events(), IsEmpty());
}

}  // namespace
}  // namespace VRDA::UseCase::Story
