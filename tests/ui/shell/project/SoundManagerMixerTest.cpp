/*
 * Plays real decoded audio through an opened device, without needing sound hardware. The suite
 * opens the device once; each test then boots a framework over its own copy of the content fixture
 * and links a SoundManager to an AssetLoader that fetches through the real asset API. One clip
 * comes from the built-in resources and the other from a package in that copy.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "infrastructure/api/KestroAssetApi.h"
#include "platform/audio/AudioDevice.h"
#include "tests/support/content/FakeContentServer.h"
#include "tests/support/framework/BootedFramework.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Project::Testing {
namespace {

namespace fs = std::filesystem;
using Tests::Support::BootedFramework;
using Tests::Support::FakeContentServer;

// The app's own mixer on SDL's dummy driver: a built-in clip and a clip from a downloaded package
// are decoded and played through the device, at the volume the mixer's group gives them.
class SoundManagerMixerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL reads the driver name when audio is opened, so the variable has to be set before
        // EnsureOpen.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Platform::Audio::AudioDevice::EnsureOpen();
    }
    static void TearDownTestSuite() { Platform::Audio::AudioDevice::Close(); }

    // Copies the default fixture and adds one music package, leaving the shared original
    // untouched. The 1.5 second length is what the test later recognises the clip by.
    static fs::path Fixture(const Tests::Support::TempDirectory& dir) {
        fs::copy(FakeContentServer::DefaultFixture(), dir.Path(), fs::copy_options::recursive);
        const auto wav = Tone(1.5, 36);
        fs::create_directories(dir / "music_assets" / "bgm_bat_list");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its directory is handed on.
        std::ofstream(dir / "music_assets" / "bgm_bat_list" / "bgm_bat_list.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        return dir.Path();
    }

    // Fixture(content) runs while booted is being initialised, so content must stay declared above
    // booted. The reverse order of destruction also keeps the directory until the framework is
    // gone.
    SoundManagerMixerTest() : booted(BootedFramework::Options{{}, Fixture(content)}) {
        resources.Put("Sounds/BGM/bgm_common.wav", Tone(2, 44));
        resources.Pack();
        sound = &SoundManager::Create();
        sound->SetAssetLoader(&loader);
    }

    Tests::Support::TempDirectory content;
    BootedFramework booted;
    BuiltInResources resources;
    Infrastructure::Api::KestroAssetApi api;
    AssetLoader loader{{[this]() -> Infrastructure::Api::IAssetApi& { return api; }, {}}};
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerMixerTest, ABuiltInAndAPackageClipPlayThroughTheDevice) {
    ASSERT_TRUE(Platform::Audio::AudioDevice::IsOpen());
    auto& bgm = *sound->GetReferences().bgmAudioSource;

    sound->SetBgmVolume(0.5f);
    sound->PlayBgm(SoundManager::BGM::Common, true);
    ASSERT_NE(bgm.Clip(), nullptr);
    EXPECT_EQ(bgm.Clip()->LoadState(), Platform::Assets::AudioDataLoadState::Loaded);
    EXPECT_NE(bgm.Clip()->NativeChunk(), nullptr);
    EXPECT_TRUE(sound->IsPlayingBgm());
    // With no volume scale set, the mixer group alone brings the source down to 0.5.
    EXPECT_NEAR(bgm.EffectiveVolume(), 0.5f, 1e-3);

    auto playing = sound->PlayBgmAsync(SoundManager::BGM::FightList, true);
    ASSERT_TRUE(booted.StepUntil([&] { return playing.IsCompleted(); }));
    ASSERT_TRUE(playing.Result());
    ASSERT_NE(bgm.Clip(), nullptr);
    // The source plays the very object the loader cached, not a second copy.
    EXPECT_EQ(bgm.Clip(), loader.GetAudioClipFromCache("bgm_bat_list"));
    EXPECT_EQ(bgm.Clip()->LoadState(), Platform::Assets::AudioDataLoadState::Loaded);
    EXPECT_NEAR(bgm.Clip()->Length(), 1.5, 1e-2);
    EXPECT_TRUE(sound->IsPlayingBgm());
    EXPECT_EQ(loader.CachedSceneBgmResourceId(), "bgm_bat_list");

    // Silence does not stop the music; StopBgm does that.
    sound->SetBgmVolume(0);
    EXPECT_EQ(bgm.EffectiveVolume(), 0);
    sound->StopBgm();
    EXPECT_FALSE(sound->IsPlayingBgm());
}

}  // namespace
}  // namespace VRDA::UI::Project::Testing
