/*
 * Runs the music repository against a scripted server and a small master database, checking what
 * the caller gets, which requests went out and what the cache holds afterwards. A list fetch joins
 * the server's activation rows to the master tracks and stores the result, which answers later
 * fetches until a fresh one is asked for. A listening notification works from that same list: it
 * posts a play log and, for a new track, a finish that moves the cached state on. Repository and
 * cache are shared instances, so each test opens its master data before it fetches.
 */
#include "infrastructure/repository/MusicRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "domain/music/MusicFactory.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/repository/cache/MusicCache.h"
#include "tests/infrastructure/repository/PlayLogTest.h"
#include "tests/support/repository/sets/MusicSets.h"
#include "tests/support/repository/sets/StorySets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::Music::LockState;
using Domain::Music::MusicId;
using Domain::System::Handling::ErrorCode;
using States = std::vector<std::pair<std::int32_t, LockState>>;

constexpr const char* LIST = "/album/music/list";
constexpr const char* FINISH = "/album/music/finish";
constexpr const char* LOG = "/log/output";

// Track 4 heard, track 2 unlocked and new, 99 no master track.
constexpr const char* ACTIVATES =
    R"({"activates":[{"music_id":99,"create_at":"2019-10-01 00:00:00","finish_at":null},)"
    R"({"music_id":4,"create_at":"2019-10-01 00:00:00","finish_at":"2019-10-02 00:00:00"},)"
    R"({"music_id":2,"create_at":"2019-10-01 00:00:00","finish_at":null}]})";

// Reduces the tracks to id and lock state in the order given, so one comparison with a States
// literal checks sorting and state together.
States StatesOf(const std::vector<std::shared_ptr<const Domain::Music::IMusic>>& musics) {
    States states;
    for (const auto& music : musics) {
        states.emplace_back(music->Id().Value(), music->State());
    }
    return states;
}

class MusicRepositoryTest : public Testing::PlayLogTest {
protected:
    // The extra SQL lets a test spoil a single row of the standard sets. The cached queries are
    // cleared once the new master is open, since rows kept from an earlier test's database could
    // otherwise answer for this one.
    void Open(std::string sql = {}) {
        OpenMaster(MasterFixture().With(Sets::Stories()).With(Sets::Musics()).Sql(std::move(sql)));
        Infrastructure::DB::CachedQueries::ClearAll();
    }

    Domain::Music::IRepository& repository = MusicRepository::Instance();
    Cache::MusicCache::MusicCacheImpl& cache = Cache::MusicCache::Instance();
};

TEST_F(MusicRepositoryTest, TracksComeInSortOrderWithTheirLockStateAndUnlockText) {
    Open();
    server.Reply(LIST, ACTIVATES);
    const auto fetched = Await(repository.FetchMusicData(false));
    ASSERT_TRUE(fetched.IsSuccess());
    const auto& musics = fetched.AsSuccess()->Result().Musics();
    // Track 2 has an activation without a finish time and is new, 4 has one with a finish time and
    // is plainly unlocked, 3 has none and is locked. Track 1 has none either, yet counts as new:
    // it is open without an activation. Row 99 adds no entry.
    EXPECT_EQ(StatesOf(musics), (States{{2, LockState::NewUnlocked},
                                        {3, LockState::Locked},
                                        {4, LockState::Unlocked},
                                        {1, LockState::NewUnlocked}}));
    // Track 2, tied to episode 10102, is the one with an unlock text; the loop below expects an
    // empty message even for track 3, which is locked.
    EXPECT_NE(musics[0]->ConditionMessage().Value().find("楽曲が解放されます"), std::string::npos);
    EXPECT_EQ(musics[0]->RequiredEpisodeId().Value(), 10102);
    for (std::size_t i = 1; i < musics.size(); ++i) {
        EXPECT_EQ(musics[i]->ConditionMessage().Value(), "") << musics[i]->Id().Value();
    }
    const auto& first = *musics[3];
    EXPECT_EQ(first.Name().Value(), "ファイティング・ハート");
    EXPECT_EQ(first.PlayTime().Value(), Platform::TimeSpan(0, 3, 5));
    EXPECT_EQ(first.Info().Value(), "タイトルの曲。\n熱いギター。");
    // The sort value decides the place, not the id: track 1 comes last.
    EXPECT_EQ(first.Seq().Value(), 30);
    EXPECT_EQ(first.ResourceCode().Value(), "bgm_1");

    server.Reply(LIST, R"({"activates":[]})");
    const auto none = Await(repository.Refresh());
    // States are worked out afresh from the reply, not merged with the earlier ones. Track 2 falls
    // back to locked, while 4 stays open but turns new, because the finish time that marked it as
    // heard is gone.
    EXPECT_EQ(StatesOf(none.AsSuccess()->Result().Musics()), (States{{2, LockState::Locked},
                                                                     {3, LockState::Locked},
                                                                     {4, LockState::NewUnlocked},
                                                                     {1, LockState::NewUnlocked}}));
}

TEST_F(MusicRepositoryTest, TheListIsServedFromTheCacheUntilAskedForAFreshOne) {
    Open();
    server.ReplyOnce(LIST, ACTIVATES);
    Await(repository.FetchMusicData(false));
    EXPECT_EQ(Await(repository.FetchMusicData(false)).AsSuccess()->Result().Musics().size(), 4u);
    EXPECT_EQ(server.Count(LIST), 1u);

    // A fresh read that fails hands its error to the caller but does not drop the stored list, in
    // which track 2 is still first and new.
    server.ReplyNetworkError(LIST);
    EXPECT_EQ(Await(repository.FetchMusicData(true)).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_TRUE(cache.IsStored());
    EXPECT_EQ(StatesOf(Await(cache.FetchAll()).AsSuccess()->Result().Musics()).front().second,
              LockState::NewUnlocked);

    // With the store emptied, even a fetch that would accept cached data has to ask the server.
    // The count of 3 is the first read, the failed fresh one and this one.
    cache.Dispose();
    EXPECT_EQ(Await(repository.FetchMusicData(false)).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(server.Count(LIST), 3u);
}

TEST_F(MusicRepositoryTest, ListeningPostsTheLogEveryTimeAndFinishesOnlyANewTrack) {
    Open();
    server.Reply(LIST, ACTIVATES);
    server.Reply(FINISH, R"({"music_id":1})");
    server.Reply(LOG, "{}");
    Await(repository.FetchMusicData(true));
    // The last column is a running total of finish requests, not a count per case. Track 1 is new
    // at first and sends one; heard again it is already unlocked, so the total stays 1. Track 3 is
    // logged too but remains locked.
    const struct {
        std::int32_t track;
        LockState answered;
        std::size_t finishes;
    } cases[] = {
        {1, LockState::Unlocked, 1},
        {1, LockState::Unlocked, 1},
        {3, LockState::Locked, 1},
        {4, LockState::Unlocked, 1},
    };
    std::size_t logs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        const auto heard = Await(repository.ListenedNotification(MusicId(c.track)));
        EXPECT_EQ(heard.AsSuccess()->Result()->State(), c.answered);
        EXPECT_TRUE(PumpUntil([&] { return server.Count(LOG) == logs + 1; }));
        ++logs;
        // The log carries the track id as a string, whereas the finish request sends it as a
        // number.
        EXPECT_EQ(server.Last(LOG).body,
                  R"({"log_category":2,"id":")" + std::to_string(c.track) + R"(","option":""})");
        EXPECT_EQ(server.Count(FINISH), c.finishes);
    }
    EXPECT_EQ(server.Last(FINISH).body, R"({"music_id":1})");
    EXPECT_EQ(Await(cache.FindById(MusicId(1))).AsSuccess()->Result()->State(), LockState::Unlocked);

    // An id that is not in the list is turned down before any log is posted, so the log count
    // stays where the four cases left it.
    EXPECT_EQ(Await(repository.ListenedNotification(MusicId(99))).AsFailure()->ErrorCode(),
              ErrorCode::E99999999);
    EXPECT_EQ(server.Count(LOG), logs);
    Settle();
}

TEST_F(MusicRepositoryTest, AFailedFinishKeepsTheTrackNewAndAMissingListIsReadFirst) {
    Open();
    server.Reply(LOG, "{}");
    server.ReplyNetworkError(LIST);
    // A notification needs the list to know the track's state. When that read fails, the answer is
    // E99999999, not the E11000000 a plain fetch gives for the same network error.
    EXPECT_EQ(Await(repository.ListenedNotification(MusicId(1))).AsFailure()->ErrorCode(),
              ErrorCode::E99999999);
    EXPECT_EQ(server.Count(), 1u) << "only the list was asked for";

    server.Reply(LIST, ACTIVATES);
    server.ReplyStatus(FINISH, 400, R"({"error_code":21000001})");
    EXPECT_EQ(Await(repository.ListenedNotification(MusicId(2))).AsFailure()->ErrorCode().Value(), 21000001);
    // The failed read stored nothing, so the second notification had to ask for the list again.
    EXPECT_EQ(server.Count(LIST), 2u);
    EXPECT_EQ(Await(cache.FindById(MusicId(2))).AsSuccess()->Result()->State(), LockState::NewUnlocked);
    // The play's log goes out on its own, and may reach the client's sending only after the finish
    // has failed: waited for, then nothing more may follow.
    EXPECT_TRUE(PumpUntil([&] { return server.Count(LOG) == 1u; }));
    Settle();
    EXPECT_EQ(server.Count(LOG), 1u);
}

TEST_F(MusicRepositoryTest, AnUnreadablePlayTimeOrARepeatedTrackLeavesTheListNotStored) {
    // One unreadable row spoils the whole list instead of being left out. It surfaces as a fault
    // of the awaited call, not as a failure result with an error code.
    Open("UPDATE m_music SET play_time = '3m05' WHERE music_id = 4;");
    server.Reply(LIST, ACTIVATES);
    EXPECT_NE(AwaitFault(repository.FetchMusicData(true)), nullptr);
    EXPECT_FALSE(cache.IsStored());

    const auto track = Domain::Music::MusicFactory::Create(
        MusicId(5), Domain::Music::Name("x"), Domain::Music::PlayTime("1:00"), Domain::Music::Info(""),
        LockState::Locked, Domain::Story::EpisodeId(0), Domain::Music::ConditionMessage(""),
        Domain::Music::Seq(1), Domain::ResourceCode("bgm_x"));
    // An empty store comes first, so the last check covers a cache that was written to before the
    // duplicate arrived: the rejected store must not leave that earlier content in place.
    Await(cache.Store({}));
    EXPECT_NE(AwaitFault(cache.Store({track, track})), nullptr);
    EXPECT_FALSE(cache.IsStored());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
