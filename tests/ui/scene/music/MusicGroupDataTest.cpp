/*
 * Drives a MusicGroupData through play, pause, resume and stop against a real SoundManager on a
 * headless host, checking after each call both the reported state and what the music channel does.
 * Time advances only through a stepped clock that the fixture installs before the host starts, so
 * playback positions are predictable. A separate table test covers how a time span becomes minute
 * and second text.
 */
#include "ui/scene/music/mus001/data/MusicGroupData.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/scene/music/mus001/ui/PlayTimeText.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Music::MUS001 {
namespace {

using Infrastructure::Data::Music::MusicData;
using PlayState = Defines::MusicConstant::PlayState;
using Platform::TimeSpan;
using Project::SoundManager;
using Project::Testing::SteppedClock;

MusicData TimedTrack(std::int32_t id, double seconds) {
    return MusicData(id, "曲", "説明", MusicData::LockState::Unlocked, "", TimeSpan::FromSeconds(seconds),
                     "thumb", "album_bgm_home");
}

class MusicGroupDataTest : public ::testing::Test {
protected:
    MusicGroupDataTest() {
        host.BootEmptyScene();
        sound = &SoundManager::Create();
    }
    Platform::Audio::AudioSource& Bgm() const { return *sound->GetReferences().bgmAudioSource; }
    void Run(int frames) { Project::Testing::Frames(host, clock, frames); }

    // Declaration order matters: the clock must exist before the override that refers to it, and
    // the host is built under that override. Destruction runs in reverse, so the host goes first
    // and the clock last.
    SteppedClock clock;
    Platform::ScopedClockOverride scope{clock};
    Platform::Engine::HeadlessHost host;
    SoundManager* sound = nullptr;
};

TEST_F(MusicGroupDataTest, EachStateChangeDrivesTheMusicChannel) {
    Data::MusicGroupData state(TimedTrack(7, 185), *sound);
    EXPECT_EQ(state.MusicID(), 7);
    EXPECT_EQ(state.PlayState(), PlayState::Stop);
    EXPECT_DOUBLE_EQ(state.PlayTime(), 185);

    // The clip's own length replaces the record's once the track plays, once and without a loop.
    state.Play(std::make_shared<Platform::Assets::AudioClip>("clip", Project::Testing::Tone(2), 2.0));
    EXPECT_EQ(state.PlayState(), PlayState::Play);
    EXPECT_DOUBLE_EQ(state.PlayTime(), 2);
    EXPECT_TRUE(sound->IsPlayingBgm());
    EXPECT_FALSE(Bgm().Loop());

    // These 15 frames account for the 0.5 s expected below. The 15 frames run while paused must
    // add nothing, otherwise the position would come out near 1.0.
    Run(15);
    state.Pause();
    EXPECT_EQ(state.PlayState(), PlayState::Pause);
    EXPECT_FALSE(sound->IsPlayingBgm());
    Run(15);
    state.Resume();
    EXPECT_EQ(state.PlayState(), PlayState::Play);
    EXPECT_TRUE(sound->IsPlayingBgm());
    EXPECT_NEAR(sound->GetPlayingTime(), 0.5, 0.01);  // resumed where it was paused

    state.Stop();
    EXPECT_EQ(state.PlayState(), PlayState::Stop);
    EXPECT_FALSE(sound->IsPlayingBgm());
    // Stopping keeps the clip's 2 seconds and does not return to the record's 185.
    EXPECT_DOUBLE_EQ(state.PlayTime(), 2);
}

TEST(PlayTimeTextTest, MinutesInTotalAndTwoDigitSeconds) {
    const struct {
        double seconds;
        // An empty optional means the span has no text, which is expected for negative input,
        // while zero still gives a text.
        std::optional<std::string> text;
    } cases[] = {
        {185, "3:05"},      {175.9, "2:55"},                   // the fraction is dropped, not rounded
        {0, "0:00"},        {59, "0:59"},    {3605, "60:05"},  // an hour and five seconds
        {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UI::PlayTimeText(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Music::MUS001
