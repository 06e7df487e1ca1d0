#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/story/MockEpisode.h"
#include "tests/support/fakes/story/MockStoryRepository.h"
#include "usecase/story/FetchMainStoryChapterUseCase.h"
#include "usecase/story/FindEpisodesByChpterIdUseCase.h"

namespace VRDA::Test::Player::UseCase::Story {
namespace {

namespace Story = ::VRDA::Domain::Story;
using ::testing::Return;

// A chapter of the main story that nothing reads.
class MainStoryChapterDouble : public Story::IMainStoryChapter {
public:
    MOCK_METHOD(Story::ChapterId, Id, (), (const, override));
    MOCK_METHOD(Story::State, Status, (), (const, override));
    MOCK_METHOD(const Story::UnlockedInfo&, UnlockedInfo, (), (const, override));
    MOCK_METHOD(const Story::ChapterName&, ChapterName, (), (const, override));
    MOCK_METHOD(const std::vector<Story::EpisodeId>&, Episodes, (), (const, override));
    MOCK_METHOD(Story::Seq, Seq, (), (const, override));
    MOCK_METHOD(const VRDA::Domain::ResourceCode&, ResourceCode, (), (const, override));
    MOCK_METHOD(Story::ChapterNumber, ChapterNumber, (), (const, override));
    MOCK_METHOD(const Story::PlaceName&, PlaceName, (), (const, override));
};

// Each answer is one thread-pool task started while the scenario is set up; every call gets it.
template <class Record>
Platform::Task<VRDA::Domain::System::IResult<Record>> StartedAnswer(Record record) {
    return Platform::Tasks::Run([record] { return VRDA::Domain::System::Result::Success(record); });
}

class FindEpisodesByChpterIdUseCaseSpec : public ::testing::Test {
protected:
    Tests::Support::MainThread main;
};

// The output record carries the repository's own sequence in Episodes.
TEST_F(FindEpisodesByChpterIdUseCaseSpec, ストーリー話一覧を取得できる) {
    const int chapterId = 1;
    const std::vector<std::shared_ptr<const Story::IEpisode>> episodesMock{
        Tests::Support::MockEpisode::WithId(11)};
    Story::FindEpisodesByChapterIdResult found;
    found.SetEpisodes(episodesMock);
    Tests::Support::MockStoryRepository repository;
    ON_CALL(repository, FindEpisodesByChapterId(Story::ChapterId(chapterId)))
        .WillByDefault(Return(StartedAnswer(found)));
    EXPECT_CALL(repository, FindEpisodesByChapterId(::testing::_)).Times(::testing::AnyNumber());
    VRDA::UseCase::Story::FindEpisodesByChpterIdUseCase usecase(repository);

    const auto result = main.Await(usecase.Execute(
        VRDA::UseCase::Story::FindEpisodesByChpterIdUseCase::FindEpisodesByChpterIdProtocol::Create(
            chapterId)));

    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().Episodes(), episodesMock);
}

// The story namespace's CalculateAwakeningUseCaseSpec, which runs the main-story chapter list. Test
// suites share one name space per test program, so the story one carries its namespace in its name
// to stay apart from the card-awakening scenarios.
class StoryCalculateAwakeningUseCaseSpec : public ::testing::Test {
protected:
    Tests::Support::MainThread main;
};

// The output record carries the repository's own sequence in MainStoryChapters.
TEST_F(StoryCalculateAwakeningUseCaseSpec, メインストーリー章一覧を取得できる) {
    const std::vector<std::shared_ptr<const Story::IMainStoryChapter>> chaptersMock{
        std::make_shared<MainStoryChapterDouble>()};
    Story::FetchAllMainStoryChaptersResult chapters;
    chapters.SetMainStoryChapters(chaptersMock);
    Tests::Support::MockStoryRepository repository;
    ON_CALL(repository, FetchAllMainStoryChapters()).WillByDefault(Return(StartedAnswer(chapters)));
    EXPECT_CALL(repository, FetchAllMainStoryChapters()).Times(::testing::AnyNumber());
    VRDA::UseCase::Story::FetchMainStoryChapterUseCase usecase(repository);

    const auto result = main.Await(usecase.Execute(VRDA::Domain::System::Protocol::Void()));

    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().MainStoryChapters(), chaptersMock);
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::Story
