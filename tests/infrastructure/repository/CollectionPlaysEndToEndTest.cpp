// The tap, voice-play and music-play use cases over the real fighter, album and music
// repositories, the signed client over the fake game server, and the sample master data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/AlbumRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/MusicRepository.h"
#include "tests/infrastructure/repository/PlayLogTest.h"
#include "usecase/album/AlbumUseCases.h"
#include "usecase/music/MusicUseCases.h"
#include "usecase/playablefighter/TapFighterUseCase.h"

namespace VRDA::Infrastructure::Repository {
namespace {

constexpr const char* LOG = "/log/output";

class CollectionPlaysEndToEndTest : public Testing::PlayLogTest {
protected:
    // The game clock stands at 12:00, so the taps scripted at 11:31, 11:32 and 11:33 all lie
    // within the last hour.
    CollectionPlaysEndToEndTest() {
        OpenSampleMaster();
        SetGameTime(Platform::DateTime(2019, 11, 1, 12, 0, 0));
    }
};

TEST_F(CollectionPlaysEndToEndTest, TheFourthTapWithinTheHourAnswersZeroWithoutARequest) {
    UseCase::PlayableFighter::TapFighterUseCase useCase(FighterRepository::Instance());
    std::string times;
    // Each round adds one tap time to the reply: the first lists 11:31, the third lists 11:31,
    // 11:32 and 11:33.
    for (const int fighter : {1, 2, 3}) {
        times += std::string(times.empty() ? "" : ",") + R"({"tap_at":"2019-11-01 11:3)" +
                 std::to_string(fighter) + R"(:00"})";
        // Scripted anew for every tap, because the list of tap times grows from one reply to the
        // next.
        server.ReplyOnce(
            "/fighter/interaction/tap",
            R"({"interaction_tap_time":[)" + times +
                R"(],"fighter":{"fighter_id":1,"favorite_point_total":30,"favorite_point_change":10}})");
        const auto tapped =
            Await(useCase.Execute(*UseCase::PlayableFighter::TapFighterProtocol::Create(fighter)));
        ASSERT_TRUE(tapped.IsSuccess());
        // The answer is the change of 10 points, not the total of 30.
        EXPECT_EQ(tapped.AsSuccess()->Result().Value(), 10);
    }
    // Fighter 4 has not been tapped before, so the limit of three taps an hour is shared by all
    // fighters. Reaching it is a success worth 0 points, not a failure.
    const auto spent = Await(useCase.Execute(*UseCase::PlayableFighter::TapFighterProtocol::Create(4)));
    EXPECT_EQ(spent.AsSuccess()->Result().Value(), 0);
    EXPECT_EQ(server.Count("/fighter/interaction/tap"), 3u);
}

// Voice 1001 needs no activation: unlisted, it is owned and new.
TEST_F(CollectionPlaysEndToEndTest, AVoicePlayIsAnsweredWhileItsLogPostIsStillHeld) {
    server.Reply("/album/voice/list", R"({"activates":[]})");
    server.Reply("/album/voice/finish", R"({"voice_id":1001})");
    // The log request is accepted but its reply is kept back, so a play that waited for it could
    // not finish.
    server.Hold(LOG, "{}");
    // The play looks the voice up in the cached album, so the album has to be fetched first.
    ASSERT_TRUE(Await(AlbumRepository::Instance().FetchAllAlbumVoices(true)).IsSuccess());

    UseCase::Album::FinishAlbumVoiceUseCase useCase(AlbumRepository::Instance());
    const auto heard = Await(
        useCase.Execute(*UseCase::Album::FinishAlbumVoiceUseCase::FinishAlbumVoiceProtocol::Create(1001)));
    ASSERT_TRUE(heard.IsSuccess());
    EXPECT_FALSE(heard.AsSuccess()->Result()->IsNew());
    EXPECT_EQ(server.Count("/album/voice/finish"), 1u);
    // The play answers without waiting for its log post, which may reach the server only after it.
    EXPECT_TRUE(PumpUntil([&] { return server.HeldCount() == 1u; })) << "the log reply is still held back";
    // The held reply is let go before the test ends, so the log post can complete; exactly one was
    // waiting.
    EXPECT_EQ(server.Release(LOG), 1u);
    Settle();
}

// Track 1 needs no activation: unlisted, it is unlocked and new.
TEST_F(CollectionPlaysEndToEndTest, AListenedTrackIsUnlockedWhileItsLogPostIsStillHeld) {
    // Unlike the voice test, nothing is fetched beforehand: the play succeeds with only the list
    // reply scripted.
    server.Reply("/album/music/list", R"({"activates":[]})");
    server.Reply("/album/music/finish", R"({"music_id":1})");
    server.Hold(LOG, "{}");

    UseCase::Music::ListenedMusicUseCase useCase(MusicRepository::Instance());
    const auto heard =
        Await(useCase.Execute(*UseCase::Music::ListenedMusicUseCase::ListenedMusicProtocol::Create(1)));
    ASSERT_TRUE(heard.IsSuccess());
    EXPECT_EQ(heard.AsSuccess()->Result()->State(), Domain::Music::LockState::Unlocked);
    // The finish request is sent because the track was new.
    EXPECT_EQ(server.Last("/album/music/finish").body, R"({"music_id":1})");
    EXPECT_TRUE(PumpUntil([&] { return server.HeldCount() == 1u; }));
    // Releases the held log reply, so the post can finish before its body is checked.
    server.ReleaseAll();
    Settle();
    // Music is logged under category 2, where the voice plays in the album tests use 1, and the id
    // is sent as a string.
    EXPECT_EQ(server.Last(LOG).body, R"({"log_category":2,"id":"1","option":""})");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
