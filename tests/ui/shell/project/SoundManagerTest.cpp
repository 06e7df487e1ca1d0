/*
 * Drives SoundManager without an audio device: a stepped clock moves time forward frame by frame,
 * and generated tones stand for music, effects and voices. Music reaches the manager by two ways,
 * built-in resources and an AssetLoader over a fake API, and the tests check which way was taken
 * and what the loader remembers. Volumes are read back in decibels from the mixer, fades by
 * running a known number of frames. The last two tests build the manager from its template and
 * through the scene root instead.
 */
#include "ui/shell/project/SoundManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/layout/shell/ShellLayouts.h"
#include "ui/shell/component/sound/SePlayer.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Project::Testing {
namespace {

using BGM = SoundManager::BGM;
using SE = SoundManager::SE;

// Members are built in the order declared: the clock override is in place before the host exists,
// and the API before the loader that refers to it.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // Lengths and pitches differ, so every clip can be told apart.
        resources.Put("Sounds/BGM/bgm_common.wav", Tone(3, 40));
        resources.Put("Sounds/BGM/bgm_gac_animation_intro.wav", Tone(1, 30));
        resources.Put("Sounds/BGM/bgm_gac_animation_loop.wav", Tone(2, 50));
        resources.Put("Sounds/BGM/music_vocal_theme.wav", Tone(2, 60));
        for (const char* se :
             {"se_01_tap_positive", "se_01_tap_negative", "se_01_tap_common", "se_01_change_button",
              "se_01_animation_number", "se_01_animation_progressbar"}) {
            resources.Put(std::string("Sounds/SE/") + se + ".wav", Tone(0.2, 20));
        }
        resources.Put("Sounds/Voice/voice_promo_00101_06.wav", Tone(1, 24));
        // The built-in files are all put and packed before the manager is created.
        resources.Pack();
        host.BootEmptyScene();
        sound = &SoundManager::Create();
        sound->SetAssetLoader(&loader);
    }

    // Reads a mixer parameter in decibels. The starting value of 99 lies above every level
    // expected here, so a failed read cannot pass for a result.
    float Mixer(const char* parameter) const {
        float db = 99;
        EXPECT_TRUE(sound->GetReferences().audioMixer->GetFloat(parameter, db));
        return db;
    }
    Platform::Audio::AudioSource& Bgm() const { return *sound->GetReferences().bgmAudioSource; }
    // A clip made in memory with the given length, which belongs to no BGM or SE value.
    std::shared_ptr<AudioClip> Clip(double seconds) {
        return std::make_shared<AudioClip>("clip", Tone(seconds), seconds);
    }
    // The tests count 30 frames to the second, so Run(15) moves the music on by half a second.
    void Run(int frames) { Frames(host, clock, frames); }

    SteppedClock clock;
    Platform::ScopedClockOverride scope{clock};
    BuiltInResources resources;
    Platform::Engine::HeadlessHost host;
    FakeAssetApi api;
    std::vector<std::string> unloaded;
    AssetLoader loader{{[this]() -> Infrastructure::Api::IAssetApi& { return api; },
                        [this](const std::string& name) { unloaded.push_back(name); }}};
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, DecibelsAndTheVolumeScaleAreClamped) {
    struct Case {
        float volume;
        float db;
    };
    // The conversion is 20 * log10(volume): 0.5 gives -6.02 and 0.1 gives -20. Zero has no
    // logarithm and is held at -80, and 2, which would give about +6, is held at 0.
    for (const Case c : {Case{0, -80}, Case{0.5f, -6.0206f}, Case{1, 0}, Case{2, 0}, Case{0.1f, -20}}) {
        EXPECT_NEAR(SoundManager::ConvertToDecibel(c.volume), c.db, 1e-3) << c.volume;
    }

    sound->SetBgmVolume(0.5f);
    // The scale is cut to 1, so the mixer shows 0.5 * 1, or -6.02 dB.
    sound->SetBgmVolumeScale(1.5f);
    EXPECT_EQ(sound->BgmVolumeScale(), 1);
    EXPECT_NEAR(Mixer(SoundManager::BGM_MIXER_NAME), -6.0206f, 1e-3);
    // A negative scale becomes 0 and silences the mixer, while the player's own volume of 0.5 is
    // kept for later.
    sound->SetBgmVolumeScale(-1);
    EXPECT_EQ(sound->BgmVolumeScale(), 0);
    EXPECT_EQ(Mixer(SoundManager::BGM_MIXER_NAME), -80);
    EXPECT_EQ(sound->BgmVolume(), 0.5f);

    sound->SetSeVolume(0.1f);
    sound->SetVoiceVolume(1);
    EXPECT_NEAR(Mixer(SoundManager::SE_MIXER_NAME), -20, 1e-3);
    EXPECT_EQ(Mixer(SoundManager::VOICE_MIXER_NAME), 0);
}

TEST_F(SoundManagerTest, ABuiltInBgmStartsOnceAndForgetsTheSceneMusic) {
    // Scene music is loaded first so that there is a cached id for the built-in music to clear.
    api.AnswerClip("bgm_bat_list", Clip(4));
    ASSERT_TRUE(loader.LoadSceneBgm("bgm_bat_list").Result());
    ASSERT_EQ(loader.CachedSceneBgmResourceId(), "bgm_bat_list");

    sound->PlayBgm(BGM::Common, true);
    ASSERT_TRUE(sound->IsPlayingBgm());
    EXPECT_EQ(Bgm().Clip()->Name(), "Sounds/BGM/bgm_common");
    EXPECT_TRUE(Bgm().Loop());
    EXPECT_EQ(sound->CurrentPlayBgm(), BGM::Common);
    EXPECT_EQ(loader.CachedSceneBgmResourceId(), "");

    Run(15);
    sound->PlayBgm(BGM::Common, true);  // the running music is not restarted
    // A restart would have put the time back to 0; 15 frames have passed, so 0.5 seconds is
    // expected.
    EXPECT_NEAR(sound->GetPlayingTime(), 0.5, 0.01);
}

TEST_F(SoundManagerTest, MusicThatIsNotBuiltInComesOnlyThroughTheAssetLoader) {
    // The synchronous call plays built-in music only. It starts nothing here and does not ask the
    // API either.
    sound->PlayBgm(BGM::FightList, true);
    EXPECT_FALSE(sound->IsPlayingBgm());
    EXPECT_EQ(api.TotalCalls(), 0);

    auto fightList = Clip(4);
    api.AnswerClip("bgm_bat_list", fightList);
    auto playing = sound->PlayBgmAsync(BGM::FightList, true);
    ASSERT_TRUE(StepUntil(host, [&] { return playing.IsCompleted(); }));
    EXPECT_TRUE(playing.Result());
    EXPECT_EQ(Bgm().Clip(), fightList);
    EXPECT_EQ(sound->CurrentPlayBgm(), BGM::FightList);
    EXPECT_EQ(loader.CachedSceneBgmResourceId(), "bgm_bat_list");
    // The second request is answered true without a new download, so the API count stays at 1.
    EXPECT_TRUE(sound->PlayBgmAsync(BGM::FightList, true).Result());  // already the current one
    EXPECT_EQ(api.Calls("bgm_bat_list"), 1);

    // Nothing anywhere: false, and the current music keeps playing.
    EXPECT_FALSE(sound->PlayBgmAsync(BGM::Event, true).Result());
    EXPECT_EQ(Bgm().Clip(), fightList);
    EXPECT_TRUE(sound->IsPlayingBgm());
}

// PlaySe returns the channel it used. The clip lasts 5 seconds and only a few frames run, so no
// channel falls idle by itself during the test.
TEST_F(SoundManagerTest, ChannelsAreReusedOldestFirstUnlessOneIsIdle) {
    const auto longClip = Clip(5);
    std::vector<int> channels;
    for (int i = 0; i < 4; ++i) {
        channels.push_back(sound->PlaySe(longClip, true));
        // A frame between the starts gives each channel a different start time.
        Run(1);
    }
    EXPECT_THAT(channels, ::testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(sound->PlaySe(longClip, true), 0);  // every channel plays: the earliest logged start gives way

    // Channel 2 alone idle: it is taken, though channel 1's start is older in the log.
    sound->SeChannel(2)->Stop();
    // By latest start the order was 1, 2, 3, 0 after channel 0 was reused. Taking 2 makes it 1, 3,
    // 0, 2, which is why channel 1 is next below.
    EXPECT_EQ(sound->PlaySe(longClip, true), 2);
    // -1 means that no channel was taken. That covers both a null clip, which plays nothing, and a
    // clip sent to the shared source, which does play.
    EXPECT_EQ(sound->PlaySe(nullptr, true), -1);
    EXPECT_EQ(sound->PlaySe(longClip, false), -1);
    EXPECT_TRUE(sound->GetReferences().seAudioSource->IsPlaying());

    sound->SetSeVolume(0.3f);
    EXPECT_EQ(sound->PlaySe(longClip, true), 1);
    // A channel started after the change carries the new effect volume itself.
    EXPECT_NEAR(sound->SeChannel(1)->Volume(), 0.3f, 1e-6);
}

TEST_F(SoundManagerTest, ASharedVoiceCutsThePreviousOneAndAChannelVoiceDoesNot) {
    const auto first = Clip(3);
    // -1 is the answer of the shared voice source here, not a failure.
    EXPECT_EQ(sound->PlayVoice(first, false), -1);
    auto& shared = *sound->GetReferences().voiceAudioSource;
    EXPECT_EQ(shared.ActiveOneShotCount(), 1u);
    EXPECT_EQ(sound->PlayVoice(Clip(3), false), -1);
    EXPECT_EQ(shared.ActiveOneShotCount(), 1u);  // the first voice was stopped

    EXPECT_EQ(sound->PlayVoice(Clip(3), true), 0);
    EXPECT_TRUE(sound->IsPlayingVoice());
    EXPECT_TRUE(sound->IsPlayingVoice(0));
    // Stopping by index ends that channel alone. The shared voice still sounds, so the question
    // without an index stays true until StopVoice() is called without one.
    sound->StopVoice(0);
    EXPECT_FALSE(sound->IsPlayingVoice(0));
    EXPECT_TRUE(sound->IsPlayingVoice());
    sound->StopVoice();
    EXPECT_FALSE(sound->IsPlayingVoice());
}

TEST_F(SoundManagerTest, SeFadesOnlyTakeChannelsZeroToThree) {
    // A fade runs as a routine, so an unchanged count shows that channels -1 and 4 were turned
    // away before anything started.
    const std::size_t before = sound->RunningRoutineCount();
    sound->FadeOutSe(-1, 1);
    sound->FadeInSe(4, 1);
    EXPECT_EQ(sound->RunningRoutineCount(), before);

    sound->SetSeVolume(0.8f);
    ASSERT_EQ(sound->PlaySe(Clip(5), true), 0);
    sound->FadeOutSe(0, 1);
    // Half of the one-second fade: 0.8 falls to 0.4. One frame is worth about 0.027, well within
    // the tolerance.
    Run(15);
    EXPECT_NEAR(sound->SeChannel(0)->Volume(), 0.4f, 0.05f);
    // 35 frames in all, past the 30 of the fade but well short of the clip's 5 seconds.
    Run(20);
    EXPECT_EQ(sound->SeChannel(0)->Volume(), 0);
    EXPECT_TRUE(sound->SeChannel(0)->IsPlaying());  // a fade-out does not stop the channel
}

TEST_F(SoundManagerTest, FadingOutStopsTheMusicAndRestoresTheMixer) {
    sound->SetBgmVolume(0.8f);
    sound->PlayBgm(Clip(10), true);
    // A fade of zero length finishes inside the call; no frame is run before the checks.
    sound->FadeOutBgm(0);
    EXPECT_FALSE(sound->IsPlayingBgm());
    EXPECT_EQ(Bgm().Clip(), nullptr);

    const auto clip = Clip(10);
    sound->PlayBgm(clip, true);
    sound->FadeOutBgm(2);
    // One of the two seconds has passed, so 0.8 is down to 0.4. A frame moves the level there by
    // about 0.29 dB, which the tolerance of 0.3 just allows.
    Run(30);
    EXPECT_TRUE(sound->IsPlayingBgm());
    EXPECT_NEAR(Mixer(SoundManager::BGM_MIXER_NAME), SoundManager::ConvertToDecibel(0.4f), 0.3f);
    // 62 frames in all, two more than the fade needs.
    Run(32);
    EXPECT_FALSE(sound->IsPlayingBgm());
    EXPECT_EQ(Bgm().Clip(), nullptr);
    // The end of the fade also releases the clip's audio data, not only the source's reference to
    // it.
    EXPECT_EQ(clip->LoadState(), Platform::Assets::AudioDataLoadState::Unloaded);
    // The mixer goes back to the set volume once the music has stopped; otherwise the next music
    // would start silent.
    EXPECT_NEAR(Mixer(SoundManager::BGM_MIXER_NAME), SoundManager::ConvertToDecibel(0.8f), 1e-4);
    EXPECT_EQ(sound->BgmVolume(), 0.8f);
}

TEST_F(SoundManagerTest, AFadeInStartsSilentAndEndsAtTheScaledVolume) {
    sound->SetBgmVolume(0.5f);
    sound->SetBgmVolumeScale(0.5f);
    // The target is 0.5 * 0.5 = 0.25, about -12 dB. Right after the call the level must still be
    // below -20 dB, which is a volume of 0.1.
    sound->FadeInBgm(Clip(10), false, 1);
    EXPECT_LT(Mixer(SoundManager::BGM_MIXER_NAME), -20);
    Run(40);
    EXPECT_NEAR(Mixer(SoundManager::BGM_MIXER_NAME), SoundManager::ConvertToDecibel(0.25f), 1e-4);
    // A clip handed over directly has no BGM value, so none is reported as current.
    EXPECT_EQ(sound->CurrentPlayBgm(), BGM::None);
}

TEST_F(SoundManagerTest, ThePlayListPlaysTheIntroOnceThenLoops) {
    sound->PlayBgm(std::vector<BGM>{BGM::Gacha_Intro, BGM::Gacha_Loop});
    EXPECT_EQ(Bgm().Clip()->Name(), "Sounds/BGM/bgm_gac_animation_intro");
    EXPECT_FALSE(Bgm().Loop());
    // The intro lasts 1 second, or 30 frames: after 20 it still plays, and after 35 the loop has
    // taken over.
    Run(20);
    EXPECT_EQ(Bgm().Clip()->Name(), "Sounds/BGM/bgm_gac_animation_intro");
    Run(15);
    EXPECT_EQ(Bgm().Clip()->Name(), "Sounds/BGM/bgm_gac_animation_loop");
    // The intro was started without looping so that it could end; the last entry is the one that
    // repeats.
    EXPECT_TRUE(Bgm().Loop());
    EXPECT_EQ(sound->CurrentPlayBgm(), BGM::None);

    // A list with music that is not built in ends at that entry.
    sound->PlayBgm(std::vector<BGM>{BGM::FightList, BGM::Common});
    EXPECT_EQ(Bgm().Clip(), nullptr);
}

TEST_F(SoundManagerTest, StopAfterPauseKeepsTheClipAndResumeGoesOn) {
    // The music does not loop, but its 3 seconds outlast the single second played here.
    sound->PlayBgm(BGM::Common, false);
    Run(30);
    sound->PauseBgm();
    sound->StopBgm();
    ASSERT_NE(Bgm().Clip(), nullptr);
    EXPECT_EQ(sound->CurrentPlayBgm(), BGM::Common);
    // These frames pass while the music is paused and must not count: the time after resuming is
    // 1.0, not 2.0.
    Run(30);
    sound->ResumeBgm();
    EXPECT_TRUE(sound->IsPlayingBgm());
    EXPECT_NEAR(sound->GetPlayingTime(), 1.0, 0.01);
}

TEST_F(SoundManagerTest, BuiltInLookupsAnswerOnlyTheirLists) {
    const auto tap = sound->GetSeAudioClip("se_01_tap_common");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->Name(), "Sounds/SE/se_01_tap_common");
    EXPECT_EQ(sound->GetSeAudioClip("se_01_tap_common"), tap);  // kept in the effect cache
    // A name outside the built-in list gives null, for effects, music and voices alike.
    EXPECT_EQ(sound->GetSeAudioClip("se_99_unknown"), nullptr);
    EXPECT_TRUE(sound->IsLoadableSe("se_01_animation_progressbar"));

    EXPECT_TRUE(sound->IsLoadableBgm("music_vocal_theme"));
    EXPECT_FALSE(sound->IsLoadableBgm("bgm_bat_list"));
    EXPECT_EQ(sound->GetBgmAudioClip("bgm_bat_list"), nullptr);
    ASSERT_NE(sound->GetBgmAudioClip("music_vocal_theme"), nullptr);

    EXPECT_EQ(SoundManager::VoiceFileNames().size(), 15u);
    EXPECT_EQ(SoundManager::VoiceFileNames().back(), "voice_promo_00115_06");
    EXPECT_TRUE(sound->IsLoadableVoice("voice_promo_00101_06"));
    ASSERT_NE(sound->GetVoiceAudioClip("voice_promo_00101_06"), nullptr);
    EXPECT_EQ(sound->GetVoiceAudioClip("voice_tit_00101"), nullptr);
}

}  // namespace
}  // namespace VRDA::UI::Project::Testing

namespace VRDA::UI::Project::Testing {
namespace {

// The other tests use SoundManager::Create; here the template must supply the same channels, mixer
// and groups.
TEST(SoundManagerTemplateTest, TheTemplateWakesTheManagerWithItsChannelsAndMixer) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    Layout::Shell::RegisterShell();
    auto* object = Platform::Engine::Templates::Instantiate(Layout::Shell::SOUND_MANAGER_TEMPLATE);
    auto* manager = object->GetComponent<SoundManager>();
    ASSERT_NE(manager, nullptr);
    for (int channel = 0; channel < 4; ++channel) {
        EXPECT_NE(manager->SeChannel(channel), nullptr);
        EXPECT_NE(manager->VoiceChannel(channel), nullptr);
    }
    // The index just past the last channel gives null instead of reading out of range.
    EXPECT_EQ(manager->SeChannel(4), nullptr);
    manager->SetVoiceVolume(0.1f);
    float db = 0;
    ASSERT_TRUE(manager->GetReferences().audioMixer->GetFloat(SoundManager::VOICE_MIXER_NAME, db));
    EXPECT_NEAR(db, -20, 1e-3);
    // The voice source must feed the Voice group, or the voice volume set above would not reach
    // it.
    EXPECT_EQ(manager->GetReferences().voiceAudioSource->OutputGroup(),
              manager->GetReferences().audioMixer->FindGroup("Voice"));
}

}  // namespace
}  // namespace VRDA::UI::Project::Testing

namespace VRDA::UI::Project::Testing {
namespace {

// The scene root of the real templates makes the sound manager, hands it the asset loader, and is
// where an effect player plays.
TEST(SePlayerTest, PlaysItsEffectOnTheSceneRootsSoundManager) {
    // The effect is packed before the world is built, so it is there when the root's sound manager
    // comes to need it.
    BuiltInResources resources;
    resources.Put("Sounds/SE/se_01_tap_positive.wav", Tone(0.5, 20));
    resources.Pack();
    VRDA::Testing::Shell::ShellWorld world;
    auto* sound = world.Root().Sound();
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->SeChannel(0), nullptr);

    // The player sits on an unrelated object and is handed no manager, so it has to find the scene
    // root's one by itself.
    auto& button = Platform::Engine::GameObject::Create("Button")->AddComponent<Component::Sound::SePlayer>();
    button.SetSe(SoundManager::SE::ButtonTap_Positive);
    button.Play();
    // Started, not still sounding: a loaded machine can let the half-second tone end before this look.
    EXPECT_EQ(sound->GetReferences().seAudioSource->OneShotsStarted(), 1u);

    // The root's loader is the one the manager fetches scene music through.
    ASSERT_NE(world.Root().Asset(), nullptr);
    // The flag is turned on as a marker: the scene change leaves it off on this loader.
    world.Root().Asset()->SetEnabledLocalLoad(true);
    auto change = world.Root().ChangeScene("SPL001");
    world.Finish(change);
    EXPECT_FALSE(world.Root().Asset()->IsEnabledLocalLoad());
}

}  // namespace
}  // namespace VRDA::UI::Project::Testing
