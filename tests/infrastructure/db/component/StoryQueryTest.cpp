/*
 * Checks how StoryPartExt turns the story tables into a tree of parts, chapters and episodes, and
 * into a flat list of story sets that yield unlock texts and domain episodes. One SQL script
 * supplies the rows, including ones with broken or absent links, and the expected ids and texts
 * follow from it. Lists are cached, so a test that changes the file through Write has to call
 * Clear before a fetch can show the change. The last test covers the mapping from story type
 * numbers to part types.
 */
#include "infrastructure/db/component/StoryPartExt.h"

#include <gtest/gtest.h>

#include <string>

#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/StoryTypeExt.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/db/component/QueryTest.h"

namespace VRDA::Tests::Db {
namespace {

using namespace Infrastructure::DB::Component;
using namespace Infrastructure::DB::Master;
using PartType = Domain::Story::PartType;
using StorySet = StoryPartExt::StorySet;

// Chapters 10 to 50 belong to parts 1 to 5, one each. The odd rows are deliberate inputs: part 5
// has the unmapped type 9, chapter 60 names part 99 which has no row, story 102 has no dependency
// row, and events 50 and 51 share chapter 40. In a raw string the \n of story 400 stays a
// backslash and an n, as two characters.
constexpr const char* STORIES = R"sql(
INSERT INTO m_fighter (fighter_id, full_name) VALUES (1, '天城 ハヤト');
INSERT INTO m_card (card_id, card_name) VALUES (101, '［疾風の構え］天城 ハヤト');
INSERT INTO m_event (event_id, event_name, story_chapter_id, start_at, end_at) VALUES
  (50, '春の大会', 40, '2019-01-01', '2019-01-31'), (51, '夏の大会', 40, '2019-07-01', '2019-07-31');
INSERT INTO m_story_part (story_part_id, story_type) VALUES (1, 1), (2, 2), (3, 3), (4, 4), (5, 9);
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, fighter_id, card_id, caption, resource_code) VALUES
  (10, 1, 3, 0, 0, '第3章 決戦', 'chapter_10'), (20, 2, 1, 1, 0, 'ハヤト編', 'chapter_20'),
  (30, 3, 1, 0, 101, '疾風', 'chapter_30'), (40, 4, 1, 0, 0, '大会', 'chapter_40'), (50, 5, 1, 0, 0, '?', ''),
  (60, 99, 1, 0, 0, 'no part', '');
INSERT INTO m_story (story_id, story_chapter_id, num, caption, has_character_song, is_full_voice_download, resource_code) VALUES
  (100, 10, 5, '決戦', 0, 1, 'story_100'), (101, 10, 6, 'その後', 1, 0, 'story_101'), (102, 10, 7, 'no dependency', 0, 0, ''),
  (200, 20, 1, '出会い', 0, 0, ''), (201, 20, 2, 'エピローグ', 0, 0, ''), (300, 30, 1, '疾風', 0, 0, ''),
  (400, 40, 1, '開幕', 0, 0, ''), (500, 50, 1, '?', 0, 0, ''), (600, 60, 1, 'no part', 0, 0, '');
INSERT INTO m_story_dependency (story_id, require_story_id, require_player_level, require_card_id, require_card_limit_break,
                                require_fighter_rank, require_fighter_id, dependency_text) VALUES
  (100, 0, 10, 0, 0, 0, 0, ''), (101, 100, 12, 0, 0, 0, 0, ''), (200, 0, 5, 0, 0, 3, 1, ''),
  (201, 100, 0, 0, 0, 10, 1, ''), (300, 0, 0, 101, 2, 0, 0, ''), (400, 0, 0, 0, 0, 0, 0, 'イベント\n限定'),
  (500, 0, 0, 0, 0, 0, 0, ''), (600, 0, 0, 0, 0, 0, 0, '');
)sql";

class StoryQueryTest : public QueryTest {
protected:
    // Searches the cached list from front to back and returns the first match, so story 400,
    // listed twice, gives its first entry. The reference points into the cached list: use it
    // before anything clears the cache. An id with no set throws instead of returning a dummy.
    const StorySet& SetOf(int storyId) {
        for (const auto& set : *StoryPartExt::FetchStorySets(m_db)) {
            if (set.Story()->StoryId == storyId) {
                return set;
            }
        }
        throw Platform::InvalidOperationException("no story set " + std::to_string(storyId));
    }

    // Runs while the fixture is constructed, before SetUp; the base class and its m_dir already
    // exist by then, which Open needs for the file path.
    Infrastructure::DB::DatabaseHandle m_db = Open(STORIES);
};

TEST_F(StoryQueryTest, TheTreeLinksPartsChaptersAndTheEpisodesThatHaveADependency) {
    const auto parts = StoryPartExt::FetchStoryParts(m_db);
    // Part 99 does not appear: a chapter naming an absent part does not create one.
    ASSERT_EQ(IdsOf(*parts, [](const StoryPart& p) { return p.StoryPartId; }),
              (std::vector<int>{1, 2, 3, 4, 5}));
    const auto& mainChapters = (*parts)[0]->StoryChapters;
    ASSERT_EQ(mainChapters.size(), 1u);
    // Story 102 is in chapter 10 too, but drops out because it has no dependency row.
    EXPECT_EQ(IdsOf(mainChapters[0]->Stories, [](const Story& s) { return s.StoryId; }),
              (std::vector<int>{100, 101}));
    EXPECT_EQ((*parts)[1]->StoryChapters[0]->Fighter->FullName, "天城 ハヤト");
    EXPECT_EQ((*parts)[1]->StoryChapters[0]->Stories[0]->StoryDependency->RequireFighter->FighterId, 1);
    EXPECT_EQ((*parts)[2]->StoryChapters[0]->Card->CardId, 101);
    // Chapter 10 has card_id 0, which links to no card and leaves a null pointer.
    EXPECT_EQ((*parts)[0]->StoryChapters[0]->Card, nullptr);

    // A chapter that two events name is listed once per event, as one record holding the last.
    const auto& eventChapters = (*parts)[3]->StoryChapters;
    ASSERT_EQ(eventChapters.size(), 2u);
    // Compares addresses: both entries are the same record, which is why its Event can only hold
    // one of the two events, here 51.
    EXPECT_EQ(eventChapters[0], eventChapters[1]);
    EXPECT_EQ(eventChapters[0]->Event->EventId, 51);
}

TEST_F(StoryQueryTest, EachEpisodeNamesTheEpisodeToReadFirst) {
    const auto sets = StoryPartExt::FetchStorySets(m_db);
    std::vector<int> ids;
    for (const auto& set : *sets) {
        ids.push_back(set.Story()->StoryId);
    }
    // Story 400 comes twice because its chapter is listed once for each of its two events. Stories
    // 102 and 600 are absent, one for want of a dependency row and the other for want of a part.
    EXPECT_EQ(ids, (std::vector<int>{100, 101, 200, 201, 300, 400, 400, 500}));
    EXPECT_EQ(SetOf(201).RequireStory()->StoryId, 100);
    EXPECT_EQ(SetOf(201).RequireStoryChapter()->StoryChapterId, 10);
    // A require_story_id of 0 means no episode is required, so both the story and its chapter are
    // null.
    EXPECT_EQ(SetOf(200).RequireStory(), nullptr);
    EXPECT_EQ(SetOf(200).RequireStoryChapter(), nullptr);
    EXPECT_EQ(StoryPartExt::FetchStorySets(m_db), sets);
}

TEST_F(StoryQueryTest, UnlockTextsByStoryType) {
    struct Case {
        int storyId;
        const char* text;
    };
    // The text depends on the story type. Story 101 also requires story 100, but a main story
    // names only the player rank. Story 201 is a side story requiring story 100, which is number 5
    // in chapter 10, whose chapter number is 3, hence 3章5話; then come the name and rank 10 of
    // fighter 1. Story 300 takes the 2 from require_card_limit_break. Story 400 shows its
    // dependency_text, with the written \n turned into a line break.
    const Case cases[] = {
        {101, "プレイヤーランク 12以上で解放されます。"},
        {200, "プレイヤーランク5以上、\n天城 ハヤトのランク3以上で\n解放されます。"},
        {201, "メインストーリー3章5話を読了、\n天城 ハヤトのランク10以上で\n解放されます。"},
        {300, "2度目の上限突破で解放されます。"},
        {400, "イベント\n限定"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.storyId);
        EXPECT_EQ(SetOf(testCase.storyId).GetUnlockText(), testCase.text);
    }
    // Story 500 sits in the part of type 9, for which there is no unlock text, even though
    // StoryTypeExt maps 9 to the main story.
    EXPECT_THROW(SetOf(500).GetUnlockText(), Platform::InvalidOperationException);
    EXPECT_THROW(SetOf(500).ConvertEpisode(Domain::Story::State::New), Platform::InvalidOperationException);
}

TEST_F(StoryQueryTest, SideStoriesWithoutTheirFighterOrRequiredEpisodeThrow) {
    // Two links are broken: story 102 exists but is not in the tree, and fighter 9 has no row at
    // all.
    Write(
        "UPDATE m_story_dependency SET require_story_id = 102 WHERE story_id = 201;"
        "UPDATE m_story_dependency SET require_fighter_id = 9 WHERE story_id = 200;");
    StoryPartExt::Clear();
    EXPECT_EQ(SetOf(201).RequireStory(), nullptr);  // the episode it names has no dependency row
    // A required id that is set but cannot be resolved is an error, unlike the id 0 of story 200,
    // where the text just leaves the episode out.
    EXPECT_THROW(SetOf(201).GetUnlockText(), Platform::InvalidOperationException);
    EXPECT_THROW(SetOf(200).GetUnlockText(), Platform::InvalidOperationException);
}

TEST_F(StoryQueryTest, EpisodesCarryTheirChapterAndARewardTitleByStoryType) {
    // Story 100 is the first episode of chapter 10; the state passed in comes back unchanged,
    // while the other values come from its story, chapter and dependency rows.
    const auto main = SetOf(100).ConvertEpisode(Domain::Story::State::Read);
    EXPECT_EQ(main->Id().Value(), 100);
    EXPECT_EQ(main->ChapterId().Value(), 10);
    EXPECT_EQ(main->Seq().Value(), 5);
    EXPECT_EQ(main->UnlockedInfo().Value(), "プレイヤーランク 10以上で解放されます。");
    // Full follows from is_full_voice_download being 1 for this story.
    EXPECT_EQ(main->VoiceType(), Domain::Story::VoiceType::Full);
    EXPECT_FALSE(main->HasCharacterSong());
    EXPECT_EQ(main->State(), Domain::Story::State::Read);
    EXPECT_EQ(main->PartType(), PartType::MainStory);
    EXPECT_EQ(main->ChapterName().Value(), "第3章 決戦");
    EXPECT_EQ(main->EpisodeName().Value(), "決戦");
    EXPECT_EQ(main->ChapterResourceCode().Value(), "chapter_10");
    EXPECT_EQ(main->ResourceCode().Value(), "story_100");
    EXPECT_TRUE(SetOf(101).ConvertEpisode(Domain::Story::State::New)->HasCharacterSong());

    struct Case {
        int storyId;
        PartType::IType part;
        const char* rewardTitle;
    };
    // The title comes from a different row for each type: the chapter caption, the fighter's full
    // name, the card name or the event name. For story 400 it is event 51, the last of the two
    // sharing its chapter.
    const Case cases[] = {
        {100, PartType::MainStory, "第3章 決戦"},
        {200, PartType::SideStory, "天城 ハヤト"},
        {300, PartType::CardStory, "［疾風の構え］天城 ハヤト"},
        {400, PartType::EventStory, "夏の大会"},  // long over: the title stays
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.storyId);
        const auto episode = SetOf(testCase.storyId).ConvertEpisode(Domain::Story::State::Unopened);
        EXPECT_EQ(episode->PartType(), testCase.part);
        EXPECT_EQ(episode->RewardTitle().Value(), testCase.rewardTitle);
    }
}

TEST_F(StoryQueryTest, AfterClearTheSetsComeFromTheCurrentFile) {
    const auto before = StoryPartExt::FetchStorySets(m_db);
    Write("DELETE FROM m_story_dependency WHERE story_id = 101;");
    // The row is already gone from the file, yet the same list comes back, because a fetch does
    // not look for changes.
    EXPECT_EQ(StoryPartExt::FetchStorySets(m_db), before);
    StoryPartExt::Clear();
    // One set fewer, 7 instead of 8: story 101 has lost its dependency row and no other episode
    // requires it.
    EXPECT_EQ(StoryPartExt::FetchStorySets(m_db)->size(), before->size() - 1);
}

// Only 2, 3 and 4 lead away from the main story; 0 and 9 stand for the values below and above the
// known range.
TEST(StoryTypeExtTest, UnknownTypesAreTheMainStory) {
    EXPECT_EQ(StoryTypeExt::Convert(1), PartType::MainStory);
    EXPECT_EQ(StoryTypeExt::Convert(2), PartType::SideStory);
    EXPECT_EQ(StoryTypeExt::Convert(3), PartType::CardStory);
    EXPECT_EQ(StoryTypeExt::Convert(4), PartType::EventStory);
    EXPECT_EQ(StoryTypeExt::Convert(0), PartType::MainStory);
    EXPECT_EQ(StoryTypeExt::Convert(9), PartType::MainStory);
}

}  // namespace
}  // namespace VRDA::Tests::Db
