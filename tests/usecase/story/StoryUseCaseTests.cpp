/*
 * Drives two use cases against mocked repositories: one looks up an episode and reports it as read
 * together with the player's choices, the other gathers a fighter's card story chapters, their
 * cards and the album. A test first scripts the repository answers, then awaits the use case on
 * the fixture's main thread and compares the output with the scripted records. The failure tests
 * script only the calls made up to the failing step, since the strict mocks turn a further call
 * into a test failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/usecase/story/StoryUseCaseWorld.h"
#include "usecase/story/FindCardStoryInfoByFighterIdUseCase.h"
#include "usecase/story/FinishNovelUseCase.h"

// Finishing an episode and the card stories of a fighter.
namespace VRDA::UseCase::Story {
namespace {

using namespace Testing;

// The choices (2,1), (0,3), (2,1) are unsorted and contain a duplicate on purpose: sorting them or
// dropping repeats on the way to the repository would break the ElementsAre match below.
TEST_F(StoryUseCases, FinishingANovelReportsTheEpisodeAsReadWithTheChoicesInTheirOrder) {
    const auto unread = EpisodeOf(7, Story::State::New);
    Story::ReadResult read;
    read.SetReadEpisode(EpisodeOf(7, Story::State::Read));
    read.SetUnlockedEpisodes({EpisodeOf(8, Story::State::New)});
    Story::ReadResult::RewardMap rewards;
    const Domain::Reward::Reward reward(Domain::Reward::Type::Item, Domain::Reward::RewardId(1),
                                        Domain::Reward::Quantity(3));
    rewards.Add(Story::RewardType::StoryReward, reward);
    read.SetRewards(rewards);
    EXPECT_CALL(stories, FindEpisodeByEpisodeId(Story::EpisodeId(7))).WillOnce(Return(Answers::Ok(unread)));
    // The lookup answers the episode in state New, yet Read must receive it in state Read, so the
    // use case has to switch the state before it reports.
    EXPECT_CALL(stories,
                Read(::testing::Pointee(::testing::Property(&Story::IEpisode::State, Story::State::Read)),
                     ElementsAre(Choice(Story::GroupIndex(2), Story::ChoiceIndex(1)),
                                 Choice(Story::GroupIndex(0), Story::ChoiceIndex(3)),
                                 Choice(Story::GroupIndex(2), Story::ChoiceIndex(1)))))
        .WillOnce(Return(Answers::Ok(read)));

    FinishNovelUseCase useCase(stories);
    const std::vector<ChoiceData> choices{{2, 1}, {0, 3}, {2, 1}};
    const auto answer =
        main.Await(useCase.Execute(FinishNovelUseCase::FinishNovelProtocol::Create(7, choices)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.ReadEpisode(), read.ReadEpisode());
    EXPECT_EQ(output.UnlockedEpisodes(), read.UnlockedEpisodes());
    // An ASSERT, because looking up the reward below makes sense only when the map holds its one
    // entry.
    ASSERT_EQ(output.Rewards().Count(), 1);
    EXPECT_EQ(output.Rewards().At(Story::RewardType::StoryReward), reward);
}

// Two edge cases in one: the episode found is already in state Read and is still reported, and the
// missing choices arrive as an empty list, with the call to the repository still made.
TEST_F(StoryUseCases, FinishingANovelWithoutChoicesSendsAnEmptyChoiceList) {
    Story::ReadResult read;
    read.SetReadEpisode(EpisodeOf(7, Story::State::Read));
    EXPECT_CALL(stories, FindEpisodeByEpisodeId(_))
        .WillOnce(Return(Answers::Ok(EpisodeOf(7, Story::State::Read))));
    EXPECT_CALL(stories, Read(_, IsEmpty())).WillOnce(Return(Answers::Ok(read)));

    FinishNovelUseCase useCase(stories);
    const auto answer = main.Await(
        useCase.Execute(FinishNovelUseCase::FinishNovelProtocol::Create(7, std::vector<ChoiceData>{})));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_THAT(answer.AsSuccess()->Result().UnlockedEpisodes(), IsEmpty());
}

// Here the lookup ends in an exception instead of a failure answer. The use case must turn that
// into the failure code E99999999, and as no Read call is expected, the choice (1,1) must not
// reach the repository.
TEST_F(StoryUseCases, AnEpisodeThatCannotBeFoundIsNotReported) {
    EXPECT_CALL(stories, FindEpisodeByEpisodeId(_))
        .WillOnce(Return(Answers::Throw<Tests::Support::MockStoryRepository::Episode>(
            std::make_exception_ptr(Platform::Exception()))));
    FinishNovelUseCase useCase(stories);
    const auto answer = main.Await(useCase.Execute(
        FinishNovelUseCase::FinishNovelProtocol::Create(99, std::vector<ChoiceData>{{1, 1}})));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

// Unlike an exception, a failure answer that already carries a code keeps it: 10000503 goes in at
// the Read step and comes out unchanged, not replaced by the general E99999999.
TEST_F(StoryUseCases, AFailedReportPassesOnWithItsCode) {
    EXPECT_CALL(stories, FindEpisodeByEpisodeId(_))
        .WillOnce(Return(Answers::Ok(EpisodeOf(7, Story::State::New))));
    EXPECT_CALL(stories, Read(_, _)).WillOnce(Return(Answers::Fail<Story::ReadResult>(Code(10000503))));
    FinishNovelUseCase useCase(stories);
    const auto answer = main.Await(
        useCase.Execute(FinishNovelUseCase::FinishNovelProtocol::Create(7, std::vector<ChoiceData>{})));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000503));
}

TEST_F(StoryUseCases, CardStoryInfoAsksForTheChaptersCardsInChapterOrderAndReadsTheAlbumAgain) {
    Story::FindCardStoryChaptersByFighterIdResult chapters;
    // Chapters 1, 2 and 3 use cards 502, 501 and 502, so the card lookup must be asked for exactly
    // that list, neither sorted nor reduced to two distinct ids.
    chapters.SetCardStoryChapters({CardChapterOf(1, 502), CardChapterOf(2, 501), CardChapterOf(3, 502)});
    Domain::Card::FindByIdsResult found;
    // The answer deliberately comes in another order than the request, 501, 502, 502 against 502,
    // 501, 502. The output has to equal this list, so the use case must not rearrange the cards to
    // fit the chapters.
    found.SetCards({MockCard::WithId(501), MockCard::WithId(502), MockCard::WithId(502)});
    Domain::Album::FetchAllAlbumCardsResult album;
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterId(Domain::Fighter::FighterId(101)))
        .WillOnce(Return(Answers::Ok(chapters)));
    EXPECT_CALL(cards, FindByIds(ElementsAre(Domain::Card::CardId(502), Domain::Card::CardId(501),
                                             Domain::Card::CardId(502))))
        .WillOnce(Return(Answers::Ok(found)));
    // The argument is part of the contract: a call with false would not match and the test would
    // fail.
    EXPECT_CALL(albums, FetchAllAlbumCards(true)).WillOnce(Return(Answers::Ok(album)));

    FindCardStoryInfoByFighterIdUseCase useCase(cards, albums, stories);
    const auto answer = main.Await(useCase.Execute(
        FindCardStoryInfoByFighterIdUseCase::FindCardStoryInfoByFighterIdProtocol::Create(101)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    EXPECT_EQ(output.Cards(), found.Cards()) << "one master card per chapter, as the repository answers them";
    EXPECT_EQ(output.CardStoryChapters(), chapters.CardStoryChapters());
}

// Having no chapters is not a shortcut: the card lookup is still called, with an empty list, and
// so is the album fetch. Skipping either would leave an expected call unmade and fail the test.
TEST_F(StoryUseCases, AFighterWithoutCardStoriesStillGetsTheAlbum) {
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterId(_))
        .WillOnce(Return(Answers::Ok(Story::FindCardStoryChaptersByFighterIdResult())));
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

// The steps run in the order chapters, cards, album. The chapters succeed and the card lookup
// fails, which must end the use case with the lookup's code before the third step.
TEST_F(StoryUseCases, CardStoryInfoStopsAtTheFirstFailure) {
    Story::FindCardStoryChaptersByFighterIdResult chapters;
    chapters.SetCardStoryChapters({CardChapterOf(1, 502)});
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterId(_)).WillOnce(Return(Answers::Ok(chapters)));
    EXPECT_CALL(cards, FindByIds(_)).WillOnce(Return(Answers::Unexpected<Domain::Card::FindByIdsResult>()));
    // The album is not read.

    FindCardStoryInfoByFighterIdUseCase useCase(cards, albums, stories);
    const auto answer = main.Await(useCase.Execute(
        FindCardStoryInfoByFighterIdUseCase::FindCardStoryInfoByFighterIdProtocol::Create(101)));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::UseCase::Story
