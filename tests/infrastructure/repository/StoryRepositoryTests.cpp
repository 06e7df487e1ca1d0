/*
 * Tests the story repository from list refresh to reported reading, against scripted replies. The
 * first suite covers how unlocked rows and master stories become episodes and chapters, when a
 * lookup is served from the cache and when it sends a request. The second covers Read, which
 * reports a finished episode and, on a first reading, refreshes the kinds of story concerned.
 * Request counts and paths matter as much as the answers, so replies are set up before the call
 * and counts compared after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/story/IChapter.h"
#include "infrastructure/repository/cache/StoryCache.h"
#include "tests/infrastructure/repository/StoryRepositoryTest.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

namespace Story = Domain::Story;
using Domain::Fighter::FighterId;
using State = Story::State;

class StoryRefreshTest : public StoryRepositoryTest {};

TEST_F(StoryRefreshTest, EpisodeAndChapterStatesFollowTheUnlockedRowsAndTheirFinish) {
    OpenStoryMaster();
    struct Case {
        std::vector<std::string> rows;
        std::vector<State> episodes;  // 10101, 10102, 10103, 10201
        State chapter101;
    };
    // A chapter is Unopened while none of its episodes is unlocked, New while an unlocked one is
    // unread, and Read once the unlocked ones are read, even though 10103 is still locked in the
    // last case. That case also sends its rows in reverse, and the episodes still come out in
    // master order.
    const std::vector<Case> cases{
        {{}, {State::Unopened, State::Unopened, State::Unopened, State::Unopened}, State::Unopened},
        {{Unlocked(10101, true), Unlocked(10102)},
         {State::Read, State::New, State::Unopened, State::Unopened},
         State::New},
        {{Unlocked(10102, true), Unlocked(10101, true)},
         {State::Read, State::Read, State::Unopened, State::Unopened},
         State::Read},
    };
    // Every round replaces the reply and refreshes again, so each case also has to overwrite what
    // the one before it left.
    for (const auto& c : cases) {
        server.Reply(MAIN_LIST, ListReply(c.rows));
        const auto result = Await(Impl().RefreshMainStoryChapter());
        ASSERT_TRUE(result.IsSuccess());
        const auto& record = result.AsSuccess()->Result();
        std::vector<State> states;
        for (const auto& episode : record.Episodes()) {
            states.push_back(episode->State());
        }
        EXPECT_EQ(states, c.episodes);
        ASSERT_EQ(IdsOf(record.MainStoryChapters()), (std::vector<int>{101, 102}));
        const auto& chapter = *record.MainStoryChapters()[0];
        EXPECT_EQ(chapter.Status(), c.chapter101);
        // Episode 10201 is unlocked in no case, so the second chapter stays Unopened throughout.
        EXPECT_EQ(record.MainStoryChapters()[1]->Status(), State::Unopened);
        EXPECT_EQ(chapter.PlaceName().Value(), "港町ミナトベイ");
        EXPECT_EQ(chapter.Episodes().size(), 3u);  // one per master episode, locked ones as 0
    }
    EXPECT_EQ(server.Last(MAIN_LIST).method, Platform::Net::HttpMethod::Get);
}

TEST_F(StoryRefreshTest, RowsOfOtherPartsChangeNothingAndAStoryNamedTwiceGivesTwoEpisodes) {
    OpenStoryMaster();
    // 10101 belongs to a main part and 999999 is not in the master, so both rows are ignored. The
    // two rows for 110101 give an episode each, and the chapter lists that id twice, followed by 0
    // for the locked 110102.
    server.Reply(SIDE_LIST,
                 ListReply({Unlocked(10101), Unlocked(999999), Unlocked(110101), Unlocked(110101, true)}));
    const auto result = Await(Impl().RefreshSideStoryChapter());
    ASSERT_TRUE(result.IsSuccess());
    const auto& record = result.AsSuccess()->Result();
    EXPECT_EQ(IdsOf(record.Episodes()), (std::vector<int>{110101, 110101, 110102, 110201}));
    EXPECT_EQ(record.SideStoryChapters()[0]->Episodes(),
              (std::vector{Story::EpisodeId(110101), Story::EpisodeId(110101), Story::EpisodeId(0)}));
    // The cache keeps the later of the two, in its place.
    const auto cached = Await(Cache::StoryCache::Instance().FindEpisodesByChapterId(Story::ChapterId(1101)));
    // Three episodes of chapter 1101 were answered, but the cache holds one per id.
    const auto& episodes = cached.AsSuccess()->Result().Episodes();
    EXPECT_EQ(IdsOf(episodes), (std::vector<int>{110101, 110102}));
    EXPECT_EQ(episodes[0]->State(), State::Read);
}

TEST_F(StoryRefreshTest, AFailedOrBrokenListLeavesTheCacheAsItWas) {
    OpenStoryMaster();
    server.Reply(MAIN_LIST, ListReply({Unlocked(10101)}));
    ASSERT_TRUE(Await(repository.FetchAllMainStoryChapters()).IsSuccess());

    // Fetching all chapters asks the server even when they are cached, which is how the next two
    // calls meet the bad replies.
    server.ReplyStatus(MAIN_LIST, 400, R"({"error_code":21000001})");
    const auto refused = Await(repository.FetchAllMainStoryChapters());
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), 21000001);
    // A well-formed reply without the expected field throws, whereas the refusal above came back
    // as a failure with the server's code.
    server.Reply(MAIN_LIST, "{}");  // no "activates"
    AwaitFault(repository.FetchAllMainStoryChapters());

    // Read straight from the cache, because a fetch through the repository would request the
    // broken list again.
    const auto kept = Await(Cache::StoryCache::Instance().FindEpisodeByEpisodeId(Story::EpisodeId(10101)));
    EXPECT_EQ(kept.AsSuccess()->Result()->State(), State::New);
}

TEST_F(StoryRefreshTest, ChapterLookupsFilterTheirKindsRefreshAndAnEmptyEventSelectionSendsNothing) {
    OpenStoryMaster();
    ReplyEmptyLists();
    // Fighter 3 has no side chapter. After the refresh this is a success with an empty list, not a
    // miss.
    const auto none = Await(repository.FindSideStoryChaptersByFighterId(FighterId(3)));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.AsSuccess()->Result().SideStoryChapters().empty());
    EXPECT_EQ(server.Count(SIDE_LIST), 1u);
    const auto sides = Await(repository.FindSideStoryChaptersByFighterIds({FighterId(2), FighterId(1)}));
    EXPECT_EQ(IdsOf(sides.AsSuccess()->Result().SideStoryChapters()), (std::vector<int>{1101, 1102}));

    const auto cards = Await(repository.FindCardStoryChaptersByFighterId(FighterId(3)));
    EXPECT_EQ(IdsOf(cards.AsSuccess()->Result().CardStoryChapters()), (std::vector<int>{2102, 2103}));
    const auto byCard = Await(repository.FindCardStoryChaptersByCardId(Domain::Card::CardId(101)));
    EXPECT_EQ(IdsOf(byCard.AsSuccess()->Result().CardStoryChapters()), (std::vector<int>{2101}));

    // With no event ids the answer is known in advance, so the event list is not requested; the
    // next call, with one id, does need it.
    const auto nothing = Await(repository.FindEventStoryChaptersByEventIds({}));
    ASSERT_TRUE(nothing.IsSuccess());
    EXPECT_EQ(server.Count(EVENT_LIST), 0u);
    const auto events = Await(repository.FindEventStoryChaptersByEventIds({Domain::Event::EventId(1)}));
    ASSERT_EQ(IdsOf(events.AsSuccess()->Result().EventStoryChapters()), (std::vector<int>{901}));
    EXPECT_EQ(events.AsSuccess()->Result().EventStoryChapters()[0]->EventId().Value(), 1);
}

TEST_F(StoryRefreshTest, ASecondLookupOfAChapterIsAnsweredFromTheCache) {
    OpenStoryMaster();
    server.Reply(MAIN_LIST, ListReply({Unlocked(10101)}));
    const auto first = Await(repository.FindEpisodesByChapterId(Story::ChapterId(101)));
    // The server would now report the episode as read. The second lookup still answers New, which
    // shows that it did not ask.
    server.Reply(MAIN_LIST, ListReply({Unlocked(10101, true)}));
    const auto second = Await(repository.FindEpisodesByChapterId(Story::ChapterId(101)));
    EXPECT_EQ(server.Count(MAIN_LIST), 1u);
    EXPECT_EQ(IdsOf(second.AsSuccess()->Result().Episodes()), (std::vector<int>{10101, 10102, 10103}));
    EXPECT_EQ(second.AsSuccess()->Result().Episodes()[0]->State(), State::New);
    // Compares pointers: both lookups hand out the very same episode object.
    EXPECT_EQ(first.AsSuccess()->Result().Episodes()[0], second.AsSuccess()->Result().Episodes()[0]);
}

TEST_F(StoryRefreshTest, EpisodeLookupsRefreshTheFirstPartOfTheKindOnly) {
    OpenStoryMaster();
    ReplyEmptyLists();
    // The id alone leads to the right kind: 110201 is found through the side list, without the
    // caller naming a part.
    const auto side = Await(repository.FindEpisodeByEpisodeId(Story::EpisodeId(110201)));
    ASSERT_TRUE(side.IsSuccess());
    EXPECT_EQ(side.AsSuccess()->Result()->PartType(), Story::PartType::SideStory);
    // Episode 20101 is of the second main part, which is never asked for.
    AwaitFault(repository.FindEpisodeByEpisodeId(Story::EpisodeId(20101)));
    // The single main request is the one for the first part; when that does not bring the episode,
    // the lookup throws instead of trying the next part.
    EXPECT_EQ(server.Count(MAIN_LIST), 1u);
    EXPECT_EQ(server.Count("/story/list/2"), 0u);
}

TEST_F(StoryRefreshTest, ChaptersOfTwoKindsFailWithoutARequestAndAnEventsEpisodesTakeTwoLists) {
    OpenStoryMaster();
    ReplyEmptyLists();
    // Chapter 101 is a main chapter and 1101 a side one. The ids are compared by kind before
    // anything is sent, so the count stays at 0.
    const auto mixed =
        AwaitFault(repository.FindEpisodesByChapterIds({Story::ChapterId(101), Story::ChapterId(1101)}));
    // Rethrowing is the way to get at the message inside an exception pointer. An exception of
    // another type would pass this handler and fail the test.
    try {
        std::rethrow_exception(mixed);
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Need ids is same story type.");
    }
    EXPECT_EQ(server.Count(), 0u);

    const auto episodes = Await(repository.FindEpisodesByEventId(Domain::Event::EventId(1)));
    EXPECT_EQ(IdsOf(episodes.AsSuccess()->Result().Episodes()), (std::vector<int>{90101, 90102}));
    // A single lookup by event requests the event list twice, so a change in how it finds its
    // chapters shows up here.
    EXPECT_EQ(server.Count(EVENT_LIST), 2u);
}

// A fighter without side chapters asks for the episodes of no chapter; an event the master lacks
// still names no chapter of its own.
TEST_F(StoryRefreshTest, NoChaptersHaveNoEpisodesWithoutARequestAndAnEventTheMasterLacksFails) {
    OpenStoryMaster();
    ReplyEmptyLists();
    // No ids must not be mistaken for ids of mixed kinds: the answer is an empty success.
    const auto none = Await(repository.FindEpisodesByChapterIds({}));
    ASSERT_TRUE(none.IsSuccess()) << none.AsFailure()->ErrorCode().Value();
    EXPECT_TRUE(none.AsSuccess()->Result().Episodes().empty());
    EXPECT_EQ(server.Count(), 0u);

    // An event missing from the master is an error, in contrast to the empty list of chapters
    // above.
    AwaitFault(repository.FindEpisodesByEventId(Domain::Event::EventId(99)));
}

TEST_F(StoryRefreshTest, EpisodeIdsComeFromTheMasterStoriesAlone) {
    OpenStoryMaster();
    // All 13 stories are listed whether unlocked or not, and no list reply is scripted because
    // none is needed.
    const auto ids = Await(repository.FetchAllEpisodeIds());
    ASSERT_TRUE(ids.IsSuccess());
    EXPECT_EQ(ids.AsSuccess()->Result().EpisodeIds().size(), 13u);
    EXPECT_EQ(ids.AsSuccess()->Result().EpisodeIds()[0].Value(), 10101);
    EXPECT_EQ(server.Count(), 0u);
}

// ---- Reading ----

std::string ReadReply(int isFirstTime, const std::string& rest) {
    // The extra fields are passed without a leading comma; it is added only when there are some,
    // so an empty string also gives valid JSON. The activated music and stills are empty in every
    // reply.
    return R"({"is_first_time":)" + std::to_string(isFirstTime) + (rest.empty() ? "" : ",") + rest +
           R"(,"activates":{"musics":[],"stills":[]}})";
}

// The quantity is fixed at 1, as the tests look only at which rewards arrive.
std::string RewardRow(int type, int id) {
    return R"({"reward_type":)" + std::to_string(type) + R"(,"reward_id":)" + std::to_string(id) +
           R"(,"reward_quantity":1})";
}

class StoryReadTest : public StoryRepositoryTest {
protected:
    // Finds the episode, which may send a list request, and returns its read counterpart. The
    // reading is not reported yet; that is left to the test's call of Read.
    std::shared_ptr<const Story::IEpisode> EpisodeRead(int id) {
        const auto found = Await(repository.FindEpisodeByEpisodeId(Story::EpisodeId(id)));
        return found.AsSuccess()->Result()->Read().AsSuccess()->Result();
    }
};

TEST_F(StoryReadTest, AReadingOfAnEpisodeReadBeforeRefreshesNothing) {
    OpenStoryMaster();
    ReplyEmptyLists();
    const auto episode = EpisodeRead(10101);
    // Counted after the lookup, whose list request would otherwise be taken for one caused by the
    // reading.
    const std::size_t lists = server.Count();
    // The reply names story 10102, but is_first_time is 0, so the answer shows no unlocked episode
    // and no list is refreshed. The finish request is the only one added.
    server.Reply("/story/finish", ReadReply(0, R"("stories":[{"story_id":10102}])"));
    const auto result = Await(repository.Read(episode, {}));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(server.Last("/story/finish").body, R"({"story_id":10101,"choices":[]})");
    // The answer holds the same object that was passed in, not a copy rebuilt from the reply.
    EXPECT_EQ(result.AsSuccess()->Result().ReadEpisode(), episode);
    EXPECT_TRUE(result.AsSuccess()->Result().UnlockedEpisodes().empty());
    EXPECT_EQ(result.AsSuccess()->Result().Rewards().Count(), 0u);
    EXPECT_EQ(server.Count(), lists + 1);
}

TEST_F(StoryReadTest, AFirstReadingRefreshesTheKindsConcernedInOrderAndAnswersTheRewards) {
    OpenStoryMaster();
    ReplyEmptyLists();
    const auto episode = EpisodeRead(10101);
    const std::size_t before = server.Count();
    // A first reading with one null reward, two real ones, and two stories, of which the master
    // knows only 110101.
    server.Reply("/story/finish",
                 ReadReply(1, R"("story_chapter_reward":null,"story_reward":)" + RewardRow(1, 1001) +
                                  R"(,"ending_reward":)" + RewardRow(2, 101) +
                                  R"(,"stories":[{"story_id":110101},{"story_id":424242}])"));
    const auto result = Await(repository.Read(episode, {{Story::GroupIndex(1), Story::ChoiceIndex(2)}}));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(server.Last("/story/finish").body,
              R"({"story_id":10101,"choices":[{"group_index":1,"choice_index":2}]})");
    const auto& read = result.AsSuccess()->Result();
    // A story the master data lacks is left out; the unlocked one is New.
    ASSERT_EQ(IdsOf(read.UnlockedEpisodes()), (std::vector<int>{110101}));
    EXPECT_EQ(read.UnlockedEpisodes()[0]->State(), State::New);
    // The keys follow the reply fields, not reward_type: the story reward has type 1 here and the
    // ending reward type 2. The null chapter reward gets no key.
    EXPECT_EQ(read.Rewards().Keys(),
              (std::vector{Story::RewardType::StoryReward, Story::RewardType::EndingReward}));

    const auto sent = server.Sent();
    std::vector<std::string> paths;
    // Starts behind the requests of the lookup, so the list holds only what the reading sent.
    for (std::size_t i = before; i < sent.size(); ++i) {
        paths.push_back(sent[i].path);
    }
    // The report goes first, since the lists change only once the server knows of the reading.
    // Then comes the kind of the episode read, and after it the kind of the story it unlocked.
    EXPECT_EQ(paths, (std::vector<std::string>{"/story/finish", MAIN_LIST, SIDE_LIST}));
}

TEST_F(StoryReadTest, ARefreshThatFailsAfterTheReadingIsLoggedAndTheReadingStillAnswers) {
    OpenStoryMaster();
    ReplyEmptyLists();
    const auto episode = EpisodeRead(110201);
    // Set only after the lookup above, which needed a working side list; from here on the refresh
    // fails.
    server.ReplyStatus(SIDE_LIST, 500);
    server.Reply("/story/finish",
                 ReadReply(1, R"("story_chapter_reward":)" + RewardRow(1, 1001) + R"(,"story_reward":)" +
                                  RewardRow(1, 2001) + R"(,"ending_reward":)" + RewardRow(2, 101) +
                                  R"(,"stories":[])"));
    const auto result = Await(repository.Read(episode, {}));
    ASSERT_TRUE(result.IsSuccess());
    // Chapter and story reward share reward_type 1 and still get separate keys, so neither
    // replaces the other.
    EXPECT_EQ(result.AsSuccess()->Result().Rewards().Keys(),
              (std::vector{Story::RewardType::ChapterReward, Story::RewardType::StoryReward,
                           Story::RewardType::EndingReward}));
    // The episode is a side story and the reply unlocks nothing, so the main list is left alone.
    EXPECT_EQ(server.Count(MAIN_LIST), 0u);

    server.Reply(SIDE_LIST, "{}");  // a broken list: the refresh faults, the reading answers
    EXPECT_TRUE(Await(repository.Read(episode, {})).IsSuccess());
    // Unlike a failed refresh, a refused report fails the reading itself, and the unchanged count
    // shows that no refresh follows it.
    server.ReplyStatus("/story/finish", 400, R"({"error_code":21000002})");
    const std::size_t lists = server.Count(SIDE_LIST);
    const auto refused = Await(repository.Read(episode, {}));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(server.Count(SIDE_LIST), lists);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
