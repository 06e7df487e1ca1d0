/*
 * Follows the card story use cases from one repository call to the next. The story info of a
 * fighter starts with the chapters, asks for the cards they name and then reads the album; the
 * episodes of a card start with its chapters and ask for the episodes of those. The ids expected
 * in each later call are the ones built into the answer before it, so changing one means changing
 * the other. The mocks and the main thread come from the StoryUseCases fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/story/StoryUseCaseFixture.h"
#include "usecase/story/FindCardStoryInfoByFighterIdUseCase.h"
#include "usecase/story/FindEpisodesByCardIdUseCase.h"

namespace VRDA::UseCase::Story {
namespace {

using namespace StoryFixture;

TEST_F(StoryUseCases, CardStoryInfoAsksForTheChaptersCardsInChapterOrderAndReadsTheAlbumAgain) {
    Story::FindCardStoryChaptersByFighterIdResult chapters;
    // The first number is the chapter and the second its card. Chapters 1 and 3 share card 502,
    // which makes the repeated id visible in the request below.
    chapters.SetCardStoryChapters({CardChapterOf(1, 502), CardChapterOf(2, 501), CardChapterOf(3, 502)});
    Domain::Card::FindByIdsResult found;
    // These stand in a different order from the request, 501, 502, 502 against 502, 501, 502, so
    // the check on output.Cards() would notice if the use case rearranged them to match the
    // chapters.
    found.SetCards({MockCard::WithId(501), MockCard::WithId(502), MockCard::WithId(502)});
    Domain::Album::FetchAllAlbumCardsResult album;
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterId(Domain::Fighter::FighterId(101)))
        .WillOnce(Return(Answers::Ok(chapters)));
    // ElementsAre fixes both order and count: sorting the ids, or dropping the second 502, would
    // no longer match.
    EXPECT_CALL(cards, FindByIds(ElementsAre(Domain::Card::CardId(502), Domain::Card::CardId(501),
                                             Domain::Card::CardId(502))))
        .WillOnce(Return(Answers::Ok(found)));
    EXPECT_CALL(albums, FetchAllAlbumCards(true)).WillOnce(Return(Answers::Ok(album)));

    FindCardStoryInfoByFighterIdUseCase useCase(cards, albums, stories);
    const auto answer = main.Await(useCase.Execute(
        FindCardStoryInfoByFighterIdUseCase::FindCardStoryInfoByFighterIdProtocol::Create(101)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.Cards(), found.Cards()) << "one master card per chapter, as the repository answers them";
    EXPECT_EQ(output.CardStoryChapters(), chapters.CardStoryChapters());
}

TEST_F(StoryUseCases, AFighterWithoutCardStoriesStillGetsTheAlbum) {
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterId(_))
        .WillOnce(Return(Answers::Ok(Story::FindCardStoryChaptersByFighterIdResult())));
    // Having no chapters does not cut the chain short: the card repository is still asked, with an
    // empty list, and the album is read after it.
    EXPECT_CALL(cards, FindByIds(IsEmpty())).WillOnce(Return(Answers::Ok(Domain::Card::FindByIdsResult())));
    EXPECT_CALL(albums, FetchAllAlbumCards(true))
        .WillOnce(Return(Answers::Ok(Domain::Album::FetchAllAlbumCardsResult())));

    FindCardStoryInfoByFighterIdUseCase useCase(cards, albums, stories);
    const auto answer = main.Await(useCase.Execute(
        FindCardStoryInfoByFighterIdUseCase::FindCardStoryInfoByFighterIdProtocol::Create(101)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_THAT(answer.AsSuccess()->Result().Cards(), IsEmpty());
    EXPECT_THAT(answer.AsSuccess()->Result().CardStoryChapters(), IsEmpty());
}

TEST_F(StoryUseCases, CardStoryInfoStopsAtTheFirstFailure) {
    Story::FindCardStoryChaptersByFighterIdResult chapters;
    chapters.SetCardStoryChapters({CardChapterOf(1, 502)});
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterId(_)).WillOnce(Return(Answers::Ok(chapters)));
    // The chapters succeed, so this is a failure in the middle of the chain; its code becomes the
    // answer and the chapters already read are not returned.
    EXPECT_CALL(cards, FindByIds(_)).WillOnce(Return(Answers::Unexpected<Domain::Card::FindByIdsResult>()));
    // The album is not read.

    FindCardStoryInfoByFighterIdUseCase useCase(cards, albums, stories);
    const auto answer = main.Await(useCase.Execute(
        FindCardStoryInfoByFighterIdUseCase::FindCardStoryInfoByFighterIdProtocol::Create(101)));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

TEST_F(StoryUseCases, EpisodesOfACardAreTheEpisodesOfItsChapters) {
    Story::FindCardStoryChaptersByCardIdResult chapters;
    chapters.SetCardStoryChapters({CardChapterOf(31, 501), CardChapterOf(32, 501)});
    Story::FindEpisodesByChapterIdsResult episodes;
    episodes.SetEpisodes({EpisodeOf(1, Story::State::New)});
    EXPECT_CALL(stories, FindCardStoryChaptersByCardId(Domain::Card::CardId(501)))
        .WillOnce(Return(Answers::Ok(chapters)));
    // Both chapters go into a single request, in the order in which they were answered, rather
    // than one request for each chapter.
    EXPECT_CALL(stories, FindEpisodesByChapterIds(ElementsAre(Story::ChapterId(31), Story::ChapterId(32))))
        .WillOnce(Return(Answers::Ok(episodes)));

    FindEpisodesByCardIdUseCase useCase(stories);
    const auto answer =
        main.Await(useCase.Execute(FindEpisodesByCardIdUseCase::FindEpisodesByCardIdProtocol::Create(501)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Episodes(), episodes.Episodes());
}

}  // namespace
}  // namespace VRDA::UseCase::Story
