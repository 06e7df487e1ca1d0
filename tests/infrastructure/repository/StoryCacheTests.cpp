/*
 * Tests the story cache on its own, with hand-built chapters and episodes and no server replies.
 * Chapters are stored by kind, and storing one kind replaces that kind alone; episodes are
 * appended separately and grouped by their chapter id, whether or not that chapter was stored.
 * Lookups that find nothing give a failure result, while a repeated chapter id in a store, or a
 * missing chapter among several requested, throws. The factories at the top fill in fixed values
 * wherever a test does not care.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/story/ChapterFactory.h"
#include "domain/story/EpisodeFactory.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/StoryCache.h"
#include "tests/support/repository/RepositoryTest.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

namespace Story = Domain::Story;
using Domain::System::Handling::ErrorCode;
using Tests::Support::Repository::RepositoryTest;
using EpisodePtr = std::shared_ptr<const Story::IEpisode>;

// Only id, chapter and state vary. Each episode has the same Seq, so the orders expected below
// cannot come from sorting by it.
EpisodePtr Episode(int id, int chapterId, Story::State state = Story::State::New) {
    return Story::EpisodeFactory::Create({
        .id = Story::EpisodeId(id),
        .chapterId = Story::ChapterId(chapterId),
        .seq = Story::Seq(1),
        .unlockedInfo = Story::UnlockedInfo(""),
        .voiceType = Story::VoiceType::Part,
        .hasCharacterSong = false,
        .state = state,
        .partType = Story::PartType::MainStory,
        .chapterName = Story::ChapterName(""),
        .episodeName = Story::EpisodeName(""),
        .rewardTitle = Story::RewardTitle(""),
        .chapterResourceCode = Domain::ResourceCode(""),
        .resourceCode = Domain::ResourceCode(""),
    });
}

std::shared_ptr<const Story::IMainStoryChapter> Main(int id) {
    return Story::ChapterFactory::CreateMainStoryChapter(
        Story::ChapterId(id), Story::ChapterNumber(1), Story::PlaceName(""), Story::State::New,
        Story::UnlockedInfo(""), Story::ChapterName(""), {}, Story::Seq(1), Domain::ResourceCode(""));
}

// The card carries both its own id and its fighter's, and these are what the card and fighter
// filters match against.
std::shared_ptr<const Story::ICardStoryChapter> CardChapter(int id, int cardId, int fighterId) {
    return Story::ChapterFactory::CreateCardStoryChapter(
        Story::ChapterId(id),
        Story::Card(Domain::Card::CardId(cardId), Domain::Fighter::FighterId(fighterId)), Story::State::New,
        Story::UnlockedInfo(""), Story::ChapterName(""), {}, Story::Seq(0), Domain::ResourceCode(""));
}

// Works for any range of pointers whose target has an Id with a Value, so it serves both chapters
// and episodes.
template <class Chapters>
std::vector<int> IdsOf(const Chapters& chapters) {
    std::vector<int> ids;
    for (const auto& chapter : chapters) {
        ids.push_back(chapter->Id().Value());
    }
    return ids;
}

class StoryCacheTest : public RepositoryTest {
protected:
    Cache::StoryCache::StoryCacheImpl& cache = Cache::StoryCache::Instance();
};

TEST_F(StoryCacheTest, StoreReplacesOnlyItsOwnKindAndARepeatedIdFailsPartWay) {
    // This episode belongs to chapter 10, which is stored and later replaced; the lookup further
    // down shows that episodes survive the replacement of their chapter.
    Await(cache.Append({Episode(1, 10)}));
    ASSERT_TRUE(Await(cache.Store(std::vector{CardChapter(30, 101, 1)})).IsSuccess());
    ASSERT_TRUE(Await(cache.Store(std::vector{Main(10), Main(11)})).IsSuccess());

    // Chapters 10 and 11 are gone after this, while the card chapter stored before them is still
    // found.
    const auto replaced = Await(cache.Store(std::vector{Main(12)}));
    EXPECT_EQ(IdsOf(replaced.AsSuccess()->Result().MainStoryChapters()), (std::vector<int>{12}));
    EXPECT_TRUE(Await(cache.AllCardStoryChapters()).IsSuccess());
    EXPECT_TRUE(Await(cache.FindEpisodeByEpisodeId(Story::EpisodeId(1))).IsSuccess());

    // The old list is cleared first and the new one added item by item. 13 and 14 go in, the
    // second 13 throws, and 15 is never reached; chapter 12 is not restored.
    AwaitFault(cache.Store(std::vector{Main(13), Main(14), Main(13), Main(15)}));
    EXPECT_EQ(IdsOf(Await(cache.AllMainStoryChapters()).AsSuccess()->Result().MainStoryChapters()),
              (std::vector<int>{13, 14}));

    // The store itself succeeds and answers an empty list, but a later lookup misses: a kind
    // stored as empty looks the same as one never stored.
    const auto emptied = Await(cache.Store(std::vector<std::shared_ptr<const Story::IMainStoryChapter>>{}));
    EXPECT_TRUE(emptied.AsSuccess()->Result().MainStoryChapters().empty());
    const auto miss = Await(cache.AllMainStoryChapters());
    ASSERT_TRUE(miss.IsFailure());
    EXPECT_EQ(miss.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

TEST_F(StoryCacheTest, AppendReplacesInPlaceAddsNewChaptersAtTheEndAndAnswersEveryChapter) {
    Await(cache.Append({Episode(1, 10), Episode(2, 10), Episode(5, 20)}));
    // Episode 1 is replaced where it stands, so chapter 10 keeps the key order 1, 2, and chapter
    // 30 is added behind 10 and 20.
    const auto appended = Await(cache.Append({Episode(1, 10, Story::State::Read), Episode(7, 30)}));
    const auto& infos = appended.AsSuccess()->Result().EpisodeInfos();
    ASSERT_EQ(infos.size(), 3u);  // chapter 20 was not touched and is still answered
    EXPECT_EQ(infos[0].Epsodes().Keys(), (std::vector{Story::EpisodeId(1), Story::EpisodeId(2)}));
    EXPECT_EQ(infos[2].Epsodes().Keys(), (std::vector{Story::EpisodeId(7)}));

    const auto chapter = Await(cache.FindEpisodesByChapterId(Story::ChapterId(10)));
    ASSERT_TRUE(chapter.IsSuccess());
    EXPECT_EQ(chapter.AsSuccess()->Result().Episodes()[0]->State(), Story::State::Read);

    // The answer follows the order of the requested ids, not the order of storing: chapter 30
    // gives 7, then chapter 10 gives 1 and 2.
    const auto both = Await(cache.FindEpisodesByChapterIds({Story::ChapterId(30), Story::ChapterId(10)}));
    EXPECT_EQ(IdsOf(both.AsSuccess()->Result().Episodes()), (std::vector<int>{7, 1, 2}));
    // One unknown chapter spoils the whole request, even though chapter 10 is there.
    AwaitFault(cache.FindEpisodesByChapterIds({Story::ChapterId(10), Story::ChapterId(99)}));
}

TEST_F(StoryCacheTest, FiltersSelectByTheChaptersCardAndMissWhenNothingMatches) {
    // Card 302 is stored before 301, so the expected 31, 32 shows that a filter keeps the stored
    // order.
    Await(
        cache.Store(std::vector{CardChapter(30, 101, 1), CardChapter(31, 302, 3), CardChapter(32, 301, 3)}));
    const auto byFighter = Await(cache.FindCardStoryChaptersByFighterId(Domain::Fighter::FighterId(3)));
    EXPECT_EQ(IdsOf(byFighter.AsSuccess()->Result().CardStoryChapters()), (std::vector<int>{31, 32}));
    const auto byCard = Await(cache.FindCardStoryChaptersByCardId(Domain::Card::CardId(101)));
    EXPECT_EQ(IdsOf(byCard.AsSuccess()->Result().CardStoryChapters()), (std::vector<int>{30}));
    // A filter without a match is a failure here, not an empty success.
    EXPECT_TRUE(Await(cache.FindCardStoryChaptersByFighterIds({Domain::Fighter::FighterId(2)})).IsFailure());
    // A chapter that was stored but never given episodes misses.
    EXPECT_TRUE(Await(cache.FindEpisodesByChapterId(Story::ChapterId(30))).IsFailure());
}

TEST_F(StoryCacheTest, AfterDisposeEveryLookupMisses) {
    Await(cache.Store(std::vector{Main(10)}));
    Await(cache.Append({Episode(1, 10)}));
    // Dispose clears chapters and episodes alike, so the lookups below miss by either route.
    cache.Dispose();
    EXPECT_TRUE(Await(cache.FindMainStoryChapterById(Story::ChapterId(10))).IsFailure());
    EXPECT_TRUE(Await(cache.AllMainStoryChapters()).IsFailure());
    EXPECT_TRUE(Await(cache.FindEpisodeByEpisodeId(Story::EpisodeId(1))).IsFailure());
    EXPECT_TRUE(Await(cache.FindEpisodesByChapterId(Story::ChapterId(10))).IsFailure());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
