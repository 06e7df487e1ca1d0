#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/story/ChapterFactory.h"
#include "domain/story/EpisodeFactory.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/album/MockAlbumRepository.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/story/MockStoryRepository.h"
#include "usecase/story/FetchEventListUseCase.h"
#include "usecase/story/FetchPlayableFighterAndSideStoryChaptersUseCase.h"
#include "usecase/story/FetchPlayableFighterUseCase.h"
#include "usecase/story/FindCardStoryInfoByFighterIdUseCase.h"
#include "usecase/story/FindEpisodesByCardIdUseCase.h"
#include "usecase/story/FindEpisodesByFighterIdUseCase.h"
#include "usecase/story/FinishNovelUseCase.h"

namespace VRDA::UseCase::Story {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Story = Domain::Story;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockCard;
using Tests::Support::MockPlayableFighter;

using Choice = Story::IRepository::Choice;

// The novel player's record of one choice, as the story facade hands it over.
struct ChoiceData {
    int m_groupIndex;
    int m_choiceIndex;
    int GroupIndex() const { return m_groupIndex; }
    int ChoiceIndex() const { return m_choiceIndex; }
};

std::shared_ptr<const Story::IEpisode> EpisodeOf(int id, Story::State state) {
    return Story::EpisodeFactory::Create({
        .id = Story::EpisodeId(id),
        .chapterId = Story::ChapterId(1),
        .seq = Story::Seq(1),
        .unlockedInfo = Story::UnlockedInfo(""),
        .voiceType = Story::VoiceType::Part,
        .hasCharacterSong = false,
        .state = state,
        .partType = Story::PartType::MainStory,
        .chapterName = Story::ChapterName("chapter"),
        .episodeName = Story::EpisodeName("episode"),
        .rewardTitle = Story::RewardTitle(""),
        .chapterResourceCode = Domain::ResourceCode("c"),
        .resourceCode = Domain::ResourceCode("e"),
    });
}

std::shared_ptr<const Story::ICardStoryChapter> CardChapterOf(int id, int cardId) {
    return Story::ChapterFactory::CreateCardStoryChapter(
        Story::ChapterId(id), Story::Card(Domain::Card::CardId(cardId), Domain::Fighter::FighterId(101)),
        Story::State::Read, Story::UnlockedInfo(""), Story::ChapterName("card"), {}, Story::Seq(1),
        Domain::ResourceCode("c"));
}

std::shared_ptr<const Story::ISideStoryChapter> SideChapterOf(int id) {
    return Story::ChapterFactory::CreateSideStoryChapter(
        Story::ChapterId(id), Story::ChapterNumber(1), Domain::Fighter::FighterId(101), Story::State::New,
        Story::UnlockedInfo(""), Story::ChapterName("side"), {}, Story::Seq(1), Domain::ResourceCode("s"));
}

struct StoryUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockStoryRepository> stories;
    StrictMock<Tests::Support::MockCardRepository> cards;
    StrictMock<Tests::Support::MockAlbumRepository> albums;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockEventRepository> events;
};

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
    ASSERT_EQ(output.Rewards().Count(), 1);
    EXPECT_EQ(output.Rewards().At(Story::RewardType::StoryReward), reward);
}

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
    chapters.SetCardStoryChapters({CardChapterOf(1, 502), CardChapterOf(2, 501), CardChapterOf(3, 502)});
    Domain::Card::FindByIdsResult found;
    found.SetCards({MockCard::WithId(501), MockCard::WithId(502), MockCard::WithId(502)});
    Domain::Album::FetchAllAlbumCardsResult album;
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterId(Domain::Fighter::FighterId(101)))
        .WillOnce(Return(Answers::Ok(chapters)));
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
    EXPECT_CALL(stories, FindEpisodesByChapterIds(ElementsAre(Story::ChapterId(31), Story::ChapterId(32))))
        .WillOnce(Return(Answers::Ok(episodes)));

    FindEpisodesByCardIdUseCase useCase(stories);
    const auto answer =
        main.Await(useCase.Execute(FindEpisodesByCardIdUseCase::FindEpisodesByCardIdProtocol::Create(501)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Episodes(), episodes.Episodes());
}

TEST_F(StoryUseCases, EpisodesOfAFighterWithoutSideChaptersAreAskedForAnEmptyListAndFailAsTheRepositoryDoes) {
    EXPECT_CALL(stories, FindSideStoryChaptersByFighterId(Domain::Fighter::FighterId(103)))
        .WillOnce(Return(Answers::Ok(Story::FindSideStoryChaptersByFighterIdResult())));
    EXPECT_CALL(stories, FindEpisodesByChapterIds(IsEmpty()))
        .WillOnce(Return(Answers::Unexpected<Story::FindEpisodesByChapterIdsResult>()));

    FindEpisodesByFighterIdUseCase useCase(stories);
    const auto answer = main.Await(
        useCase.Execute(FindEpisodesByFighterIdUseCase::FindEpisodesByFighterIdProtocol::Create(103)));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

TEST_F(StoryUseCases, EpisodesOfAFighterStopWhenItsChaptersFail) {
    EXPECT_CALL(stories, FindSideStoryChaptersByFighterId(_))
        .WillOnce(Return(Answers::Fail<Story::FindSideStoryChaptersByFighterIdResult>(Code(10000500))));
    FindEpisodesByFighterIdUseCase useCase(stories);
    const auto answer = main.Await(
        useCase.Execute(FindEpisodesByFighterIdUseCase::FindEpisodesByFighterIdProtocol::Create(103)));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000500));
}

Domain::PlayableFighter::FetchFightersResult FightersOf(std::vector<int> ids) {
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> list;
    for (const int id : ids) {
        list.push_back(MockPlayableFighter::WithId(id));
    }
    Domain::PlayableFighter::FetchFightersResult result;
    result.SetFighters(std::move(list));
    return result;
}

TEST_F(StoryUseCases, FightersWithSideAndCardChaptersAskForTheChaptersOfAllFighters) {
    const auto all = FightersOf({103, 101, 102});
    Story::FindSideStoryChaptersByFighterIdsResult side;
    side.SetSideStoryChapters({SideChapterOf(5)});
    Story::FindCardStoryChaptersByFighterIdsResult card;
    card.SetCardStoryChapters({CardChapterOf(6, 501)});
    const auto ids = ElementsAre(Domain::Fighter::FighterId(103), Domain::Fighter::FighterId(101),
                                 Domain::Fighter::FighterId(102));
    EXPECT_CALL(fighters, FetchFighters()).Times(2).WillRepeatedly(Return(Answers::Ok(all)));
    EXPECT_CALL(stories, FindSideStoryChaptersByFighterIds(ids)).WillOnce(Return(Answers::Ok(side)));
    EXPECT_CALL(stories, FindCardStoryChaptersByFighterIds(ids)).WillOnce(Return(Answers::Ok(card)));

    FetchPlayableFighterAndSideStoryChaptersUseCase sideStories(fighters, stories);
    const auto sideAnswer = main.Await(sideStories.Execute(Protocol::Void()));
    FetchPlayableFighterUseCase cardStories(fighters, stories);
    const auto cardAnswer = main.Await(cardStories.Execute(Protocol::Void()));

    ASSERT_TRUE(sideAnswer.IsSuccess());
    EXPECT_EQ(sideAnswer.AsSuccess()->Result().Info().Fighters(), all.Fighters());
    EXPECT_EQ(sideAnswer.AsSuccess()->Result().Info().SideStoryChapters(), side.SideStoryChapters());
    ASSERT_TRUE(cardAnswer.IsSuccess());
    EXPECT_EQ(cardAnswer.AsSuccess()->Result().Info().Fighters(), all.Fighters());
    EXPECT_EQ(cardAnswer.AsSuccess()->Result().Info().CardStoryChapters(), card.CardStoryChapters());
}

TEST_F(StoryUseCases, WhenTheFightersFailNoChaptersAreAskedFor) {
    EXPECT_CALL(fighters, FetchFighters())
        .WillOnce(Return(Answers::Fail<Domain::PlayableFighter::FetchFightersResult>(Code(10000401))));
    FetchPlayableFighterAndSideStoryChaptersUseCase useCase(fighters, stories);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(10000401));
}

std::shared_ptr<const Domain::Event::IEvent> EventOf(int id) {
    return Domain::Event::EventFactory::Create(
        Domain::Event::EventId(id), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), Domain::Event::EventType::ChallengerEvent,
        Domain::ResourceCode("event"));
}

TEST_F(StoryUseCases, TheEventListAsksForTheChaptersOfTheStartedEventsInTheirOrder) {
    Domain::Event::FetchValidEventsResult valid;
    valid.SetEvents({EventOf(9), EventOf(4)});
    Story::FindEventStoryChaptersByEventIdsResult chapters;
    EXPECT_CALL(events, FetchValidEvents())
        .WillOnce(Return(Answers::Ok(valid)))
        .WillOnce(Return(Answers::Ok(Domain::Event::FetchValidEventsResult())));
    EXPECT_CALL(stories, FindEventStoryChaptersByEventIds(
                             ElementsAre(Domain::Event::EventId(9), Domain::Event::EventId(4))))
        .WillOnce(Return(Answers::Ok(chapters)));
    EXPECT_CALL(stories, FindEventStoryChaptersByEventIds(IsEmpty())).WillOnce(Return(Answers::Ok(chapters)));

    FetchEventListUseCase useCase(events, stories);
    const auto started = main.Await(useCase.Execute(Protocol::Void()));
    const auto none = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(started.IsSuccess());
    EXPECT_EQ(started.AsSuccess()->Result().Events(), valid.Events());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_THAT(none.AsSuccess()->Result().Events(), IsEmpty());
}

}  // namespace
}  // namespace VRDA::UseCase::Story
