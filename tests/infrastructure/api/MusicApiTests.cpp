/*
 * Drives the music facade's list and listened calls through scripted server replies and checks
 * both the returned tracks and the requests sent. A tracking web client wraps the fake one, so a
 * test can tell when requests started in the background have ended. A list with missing master
 * data faults the task, while a network failure or an unknown track comes back as an error
 * response.
 */
#include "infrastructure/api/MusicApi.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "platform/sqlite/Database.h"
#include "tests/infrastructure/repository/PlayLogTest.h"
#include "tests/support/api/FacadeTest.h"

// The music facade over the real music repository, the fake game server and the sample world:
// tracks 1 to 4 in sort order, track 3 unlocked by a story episode.
namespace VRDA::Infrastructure::Api {
namespace {

using LockState = Data::Music::MusicData::LockState;

constexpr const char* LIST = "/album/music/list";
constexpr const char* FINISH = "/album/music/finish";
constexpr const char* LOG = "/log/output";

class MusicApiTest : public Tests::Support::Api::FacadeTest {
protected:
    MusicApiTest() {
        OpenSampleMaster();
        // Track 2 released and new, track 4 heard.
        server.Reply(
            LIST, R"({"activates":[{"music_id":2,"create_at":"2019-10-01 00:00:00","finish_at":null},)"
                  R"({"music_id":4,"create_at":"2019-10-01 00:00:00","finish_at":"2019-10-02 00:00:00"}]})");
        server.Reply(FINISH, R"({"music_id":2})");
        server.Reply(LOG, "{}");
    }

    // The play log is posted without waiting: the test waits for it before its context goes.
    void Settle() {
        // An ended request may still have work queued on the context, so the context is drained as
        // a second step.
        EXPECT_TRUE(PumpUntil([&] { return tracked->AllEnded(); })) << "a request never ended";
        PumpUntil([&] { return context->PendingCount() == 0; });
    }

    // Members are built in this order and destroyed in reverse: the override needs the tracked
    // client first, and the facade is built with the override already in force.
    std::shared_ptr<Repository::Testing::TrackedWebClient> tracked =
        std::make_shared<Repository::Testing::TrackedWebClient>(web);
    Platform::Net::ScopedWebClientForTesting trackedScope{tracked};
    MusicApi api;
};

TEST_F(MusicApiTest, TheListShowsEveryTrackWithItsLockStateTextsAndAssets) {
    const auto response = Await(api.GetMusicList());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    using Row = std::tuple<std::int32_t, LockState, std::string, std::string>;
    std::vector<Row> rows;
    for (const auto& track : response.Data()) {
        rows.emplace_back(track->ID(), track->State(), track->ThumbnailResourseID(),
                          track->SoundResourseID());
    }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::get<0>(rows[0]), 1);
    // Track 2 is listed by the server without a finish_at, which makes it newly unlocked; track 4
    // has one and is plainly unlocked.
    EXPECT_EQ(rows[1], (Row{2, LockState::NewUnlocked, "music_thumbnail_home", "bgm_home"}));
    EXPECT_EQ(rows[2], (Row{3, LockState::Locked, "music_thumbnail_song_0001", "bgm_song_0001"}));
    EXPECT_EQ(std::get<1>(rows[3]), LockState::Unlocked);
    const auto& locked = *response.Data()[2];
    EXPECT_EQ(locked.Name(), "この拳に誓って");
    EXPECT_FALSE(locked.ConditionMessage().empty());
    EXPECT_EQ(locked.PlayTime(), Platform::TimeSpan::FromSeconds(4 * 60 + 12));

    // The new reply replaces the scripted list, and the same facade now reports the failure, so
    // the earlier success is not served again.
    server.ReplyNetworkError(LIST);
    EXPECT_EQ(Await(api.GetMusicList()).ErrorCode(), RetryCode);
}

TEST_F(MusicApiTest, ListeningUnlocksANewTrackOnceAndOnlyLogsTheOthers) {
    // The rows run in order on one fixture and finishes is a running total: the first listen to
    // track 2 posts a finish, while the repeat and the locked track 3 leave the total at 1. The
    // scripted list still shows track 2 as unfinished, so the repeat relies on the first finish
    // being remembered.
    const struct {
        std::int32_t track;
        LockState answered;
        std::size_t finishes;
    } cases[] = {{2, LockState::Unlocked, 1}, {2, LockState::Unlocked, 1}, {3, LockState::Locked, 1}};
    std::size_t logs = 0;
    for (const auto& c : cases) {
        const auto response = Await(api.ListenedMusic(c.track));
        ASSERT_TRUE(response.IsSuccess()) << c.track << " " << response.ErrorCode();
        EXPECT_EQ(response.Data()->ID(), c.track);
        EXPECT_EQ(response.Data()->State(), c.answered) << c.track;
        EXPECT_FALSE(response.Data()->SoundResourseID().empty());
        // The answer can arrive before the log post does, so the count is polled until it is
        // exactly one higher.
        EXPECT_TRUE(PumpUntil([&] { return server.Count(LOG) == logs + 1; }));
        ++logs;
        EXPECT_EQ(server.Count(FINISH), c.finishes) << c.track;
    }
    EXPECT_EQ(server.Last(FINISH).body, R"({"music_id":2})");
    EXPECT_EQ(Await(api.ListenedMusic(99)).ErrorCode(), 99999999);
    Settle();
}

TEST_F(MusicApiTest, ATrackWithoutItsSoundFaultsTheList) {
    ChangeResources("DELETE FROM m_album_music WHERE resource_code = 'bgm_win'");
    try {
        // Rethrowing the captured fault lets the handler check its type and message; an exception
        // of another type escapes and fails the test.
        std::rethrow_exception(AwaitFault(api.GetMusicList()));
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("AlbumMusic row for resource_code bgm_win"), std::string::npos);
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
