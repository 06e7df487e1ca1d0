#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"

namespace Platform::Audio::Testing {
namespace {

// A mono 16-bit WAV of the given length at 22,050 Hz: a plain square wave.
std::vector<std::uint8_t> MakeWav(double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> wav;
    auto put = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        wav.insert(wav.end(), bytes, bytes + size);
    };
    auto u32 = [&](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&](std::uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    put("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i / 50) % 2 ? 8000 : -8000));
    return wav;
}

class SteppedClock : public Clock {
public:
    DateTime UtcNow() const override { return DateTime(ticks + 630822816000000000LL, DateTimeKind::Utc); }
    std::int64_t MonotonicTicks() const override { return ticks; }
    void Advance(double seconds) { ticks += static_cast<std::int64_t>(seconds * 10'000'000); }
    std::int64_t ticks = 1'000'000'000;
};

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioDevice::EnsureOpen();
    }
    static void TearDownTestSuite() { AudioDevice::Close(); }

    AudioTest() {
        host.BootEmptyScene();
        source = &Engine::GameObject::Create("Bgm")->AddComponent<AudioSource>();
    }

    std::shared_ptr<Assets::AudioClip> Clip(double seconds, double packedLength = 0) {
        return std::make_shared<Assets::AudioClip>("tone", MakeWav(seconds), packedLength);
    }

    SteppedClock clock;
    ScopedClockOverride scope{clock};
    Engine::HeadlessHost host;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, TheDummyDeviceOpensAndAGeneratedWavHasItsLength) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    auto clip = Clip(0.5, 9);
    EXPECT_EQ(clip->Length(), 9);  // the packed length until the data is decoded
    ASSERT_TRUE(clip->LoadAudioData());
    EXPECT_NEAR(clip->Length(), 0.5, 1e-3);
    EXPECT_NE(clip->NativeChunk(), nullptr);
    clip->UnloadAudioData();
    EXPECT_EQ(clip->LoadState(), Assets::AudioDataLoadState::Unloaded);
    EXPECT_EQ(clip->NativeChunk(), nullptr);
    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_NE(clip->NativeChunk(), nullptr);

    auto broken = std::make_shared<Assets::AudioClip>("noise", std::vector<std::uint8_t>{1, 2, 3}, 1);
    EXPECT_FALSE(broken->LoadAudioData());
    EXPECT_EQ(broken->LoadState(), Assets::AudioDataLoadState::Failed);
}

TEST_F(AudioTest, PlayPauseResumeAndStopFollowTheClock) {
    source->SetClip(Clip(2));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // loads the data on demand
    EXPECT_EQ(source->Clip()->LoadState(), Assets::AudioDataLoadState::Loaded);
    EXPECT_TRUE(source->IsPlaying());
    clock.Advance(0.5);
    EXPECT_NEAR(source->Time(), 0.5, 1e-3);
    source->Pause();
    clock.Advance(10);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5, 1e-3);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    clock.Advance(1.6);
    EXPECT_FALSE(source->IsPlaying());  // the end of a clip that does not loop
    source->SetLoop(true);
    source->Play();
    clock.Advance(4.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5, 1e-3);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioTest, OneShotsShareTheirChannelsAndTheOldestGivesWay) {
    auto shot = Clip(1);
    source->PlayOneShot(shot);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->ActiveOneShotCount(), 1u);
    clock.Advance(1.1);
    EXPECT_EQ(source->ActiveOneShotCount(), 0u);
    EXPECT_FALSE(source->IsPlaying());

    auto& other = source->GetGameObject().AddComponent<AudioSource>();
    other.PlayOneShot(shot);  // the oldest of all
    for (int i = 0; i < AudioDevice::ONE_SHOT_CHANNELS - 1; ++i) {
        clock.Advance(0.01);
        source->PlayOneShot(shot);
    }
    EXPECT_EQ(other.ActiveOneShotCount(), 1u);
    source->PlayOneShot(shot);  // every channel sounds: the first shot gives way
    EXPECT_EQ(other.ActiveOneShotCount(), 0u);
    EXPECT_EQ(source->ActiveOneShotCount(), static_cast<std::size_t>(AudioDevice::ONE_SHOT_CHANNELS));
    source->Stop();
    EXPECT_EQ(source->ActiveOneShotCount(), 0u);
}

TEST_F(AudioTest, MixerParametersAreDecibelsOverTheGroupTree) {
    const struct {
        float db;
        float gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0}, {-100, 0}, {6.0206f, 2}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AudioMixerGroup::DbToGain(c.db), c.gain, 1e-4) << c.db;
    }
    AudioMixer mixer;
    AudioMixerGroup& bgm = mixer.CreateGroup("BGM");
    mixer.ExposeParameter("BGMVolume", "BGM");
    mixer.ExposeParameter("MasterVolume", "Master");
    EXPECT_THROW(mixer.ExposeParameter("X", "Missing"), KeyNotFoundException);
    EXPECT_TRUE(mixer.SetFloat("BGMVolume", -20));
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.0206f));
    EXPECT_FALSE(mixer.SetFloat("SEVolume", 0));
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("BGMVolume", db));
    EXPECT_EQ(db, -20);

    source->SetOutputGroup(&bgm);
    source->SetVolume(0.8f);
    EXPECT_NEAR(source->EffectiveVolume(), 0.8f * 0.1f * 0.5f, 1e-5);
    mixer.SetFloat("BGMVolume", -80);
    EXPECT_EQ(source->EffectiveVolume(), 0);
}

constexpr const char* NO_DEVICE_LINE = "no sound device: playing without sound\n";

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(AudioWithoutDeviceTest, SourcesKeepTheirTimingInSilenceAndSaySoOnce) {
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SteppedClock clock;
    ScopedClockOverride scope(clock);
    Log::ScopedCapture log;
    ::testing::internal::CaptureStderr();
    {
        Engine::HeadlessHost host;
        host.BootEmptyScene();
        auto& source = Engine::GameObject::Create("Se")->AddComponent<AudioSource>();
        auto clip = std::make_shared<Assets::AudioClip>("tone", MakeWav(1), 0);
        source.SetClip(clip);
        source.Play();
        EXPECT_FALSE(AudioDevice::IsOpen());
        EXPECT_NEAR(clip->Length(), 1, 1e-3);  // read from the WAV header without a device
        EXPECT_TRUE(source.IsPlaying());
        clock.Advance(1.5);
        EXPECT_FALSE(source.IsPlaying());
        source.PlayOneShot(clip);
        EXPECT_TRUE(source.IsPlaying());
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, NO_DEVICE_LINE);
    EXPECT_TRUE(log.Contains("no-such-driver"));  // the reason, for a developer's log
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The real drivers too: on a machine without a sound card ALSA fails to open its default device
// and would print its own lines; with a card it opens and nothing is said.
TEST(AudioWithoutDeviceTest, OnlyAMissingDeviceIsReportedAndInOneLineOfOurOwn) {
    enum class Device { Opens, Missing, EitherWay };
    struct Case {
        const char* driver;
        Device device;
    };
    const Case cases[] = {
        {"dummy", Device::Opens},
        {"no-such-driver", Device::Missing},
        {"alsa", Device::EitherWay},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.driver);
        AudioDevice::Close();
        setenv("SDL_AUDIODRIVER", each.driver, 1);
        ::testing::internal::CaptureStderr();
        const bool open = AudioDevice::EnsureOpen();
        AudioDevice::EnsureOpen();  // tried once: a second use says nothing more
        const std::string printed = ::testing::internal::GetCapturedStderr();
        if (each.device != Device::EitherWay) {
            EXPECT_EQ(open, each.device == Device::Opens);
        }
        EXPECT_EQ(CountOf(printed, NO_DEVICE_LINE), open ? 0U : 1U) << printed;
        EXPECT_EQ(printed.find("ALSA"), std::string::npos) << printed;
        AudioDevice::Close();
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace Platform::Audio::Testing
