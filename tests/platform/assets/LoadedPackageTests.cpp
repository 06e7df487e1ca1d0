/*
 * Checks loading from asset packages, both directly and through the resource lookup by path.
 * Packages are built in memory, written to a temporary folder or taken from the sample content,
 * and requests are polled until they finish. A failed load does not throw: it ends with a
 * destroyed handle, and the request tells whether the name was there. The last test reads the
 * package that belongs to the build.
 */
#include "platform/assets/LoadedPackage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/VideoClip.h"
#include "tests/platform/assets/PackageTestFiles.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TestFolders.h"
#include "tests/support/db/TempDirectory.h"

namespace Platform::Assets {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::TempDirectory;

// Nothing here drives the load, which has to progress by itself while this sleeps. The deadline
// turns a stuck request into a failed check. The handle is returned even for a failed load, so
// callers test it before use.
AssetHandle Wait(const std::shared_ptr<AssetRequest>& request) {
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->IsDone());
    return request->Asset();
}

// One entry of each kind the first test asks for. The sound's metadata also serves the video, so
// both report 2.5 s.
std::shared_ptr<LoadedPackage> Sample() {
    PackageWriter writer;
    AssetMetadata sound;
    sound.lengthSeconds = 2.5;
    writer.Add("notes", AssetKind::Text, AsBytes("line 1\nline 2"), {}, true);
    writer.Add("tap", AssetKind::Audio, AsBytes("RIFF...."), sound);
    writer.Add("opening", AssetKind::Video, AsBytes("mp4"), sound);
    // For a template or a scene the content is the name it refers to. It differs from the entry's
    // own name, so a mix-up of the two would show.
    writer.Add("HomeView", AssetKind::Template, AsBytes("Home"));
    writer.Add("title", AssetKind::Scene, AsBytes("Title"));
    return LoadedPackage::FromBytes("sample", writer.Build());
}

TEST(LoadedPackage, LoadsEachKindAsItsTypeAndNoOtherType) {
    auto package = Sample();
    EXPECT_EQ(Wait(package->LoadAssetAsync<TextAsset>("notes")).As<TextAsset>()->Text(), "line 1\nline 2");
    auto clip = Wait(package->LoadAssetAsync<AudioClip>("tap")).As<AudioClip>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Length(), 2.5);
    // The clip keeps its bytes as they were stored, still encoded: the eight characters put in
    // above.
    EXPECT_EQ(clip->EncodedBytes().size(), 8u);
    EXPECT_EQ(Wait(package->LoadAssetAsync<VideoClip>("opening")).As<VideoClip>()->Length(), 2.5);
    EXPECT_EQ(
        Wait(package->LoadAssetAsync<TemplateReference>("HomeView")).As<TemplateReference>()->TemplateName(),
        "Home");
    EXPECT_EQ(Wait(package->LoadAssetAsync<SceneReference>("title")).As<SceneReference>()->SceneName(),
              "Title");

    // A wrong type and a missing name both end in a destroyed handle; only the name flag tells
    // them apart.
    auto wrongType = package->LoadAssetAsync<AudioClip>("notes");
    EXPECT_TRUE(Wait(wrongType).IsDestroyed());
    EXPECT_TRUE(wrongType->NameFound());
    auto missing = package->LoadAssetAsync<TextAsset>("nothing");
    EXPECT_TRUE(Wait(missing).IsDestroyed());
    EXPECT_FALSE(missing->NameFound());
    // A handle of one type never answers as another.
    EXPECT_EQ(Wait(package->LoadAssetAsync<TextAsset>("notes")).As<AudioClip>(), nullptr);
}

TEST(LoadedPackage, UnloadWithObjectsDestroysEveryHandle) {
    auto package = Sample();
    auto text = Wait(package->LoadAssetAsync<TextAsset>("notes"));
    auto clip = Wait(package->LoadAssetAsync<AudioClip>("tap"));
    package->Unload(false);
    // Unloading without the objects leaves handles already given out usable, but the package
    // itself answers no further load.
    EXPECT_FALSE(text.IsDestroyed());
    EXPECT_TRUE(Wait(package->LoadAssetAsync<TextAsset>("notes")).IsDestroyed());

    // A fresh package, because the first one is already unloaded and could not give a live handle
    // to test with.
    auto other = Sample();
    auto kept = Wait(other->LoadAssetAsync<TextAsset>("notes"));
    other->Unload(true);
    EXPECT_TRUE(kept.IsDestroyed());
    EXPECT_EQ(kept.As<TextAsset>(), nullptr);
    EXPECT_TRUE(other->IsUnloaded());
}

// Reads the sample content from disk. The same entry, "frame", loads both as a texture and as a
// sprite, and only the sprite carries a border and a rectangle.
TEST(LoadedPackage, SamplePicturesDecodeAsTexturesAndSpritesWithTheirSettings) {
    const auto folder = PlatformTests::TestFolders::SampleContent() / "main_assets/Android/1.0.0";
    auto package = LoadedPackage::FromFile("ui_common", folder / "ui_common");
    auto texture = Wait(package->LoadAssetAsync<Texture2D>("frame")).As<Texture2D>();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    auto sprite = Wait(package->LoadAssetAsync<Sprite>("frame")).As<Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "frame");
    EXPECT_EQ(sprite->Border(), (SpriteBorder{4, 4, 4, 4}));
    EXPECT_EQ(sprite->GetRect().width, 16);
    auto title = LoadedPackage::FromFile("title", folder / "title");
    EXPECT_EQ(Wait(title->LoadAssetAsync<Sprite>("logo")).As<Sprite>()->Pivot().y, 0);
    EXPECT_EQ(Wait(title->LoadAssetAsync<Sprite>("title_texts")).As<Sprite>(), nullptr);
}

TEST(Resources, LoadsByPathAndUnloadsOneAsset) {
    // Declared first so that the folder is removed last, after everything that reads from it.
    TempDirectory folder;
    PackageWriter writer;
    writer.Add("BuildManifest", AssetKind::Text, AsBytes(R"({"appVersion":"1.0.0"})"));
    writer.Add("Sounds/SE/tap", AssetKind::Audio, AsBytes("RIFF"));
    Testing::WriteFile(folder / "resources.vpk", writer.Build());
    // Redirects the lookup for the whole process, which is why the test has to put it back at the
    // end.
    Resources::SetPackagePathForTesting(folder / "resources.vpk");

    auto manifest = Wait(Resources::LoadAsync<TextAsset>("BuildManifest"));
    ASSERT_NE(manifest.As<TextAsset>(), nullptr);
    EXPECT_EQ(manifest.As<TextAsset>()->Text(), R"({"appVersion":"1.0.0"})");
    // Two loads of one path give separate handles, so unloading through the first must not take
    // the asset away from the second.
    auto tap = Resources::LoadHandle("Sounds/SE/tap", typeid(AudioClip));
    auto second = Resources::LoadHandle("Sounds/SE/tap", typeid(AudioClip));
    Resources::UnloadAsset(tap);
    EXPECT_TRUE(tap.IsDestroyed());
    EXPECT_FALSE(second.IsDestroyed());
    // The direct load answers a wrong type with a null pointer, not with an exception.
    EXPECT_EQ(Resources::Load<TextAsset>("Sounds/SE/tap"), nullptr);
    EXPECT_FALSE(Resources::LoadAsync<TextAsset>("Sounds/SE/none")->NameFound());

    // A package file that does not exist must not throw either: the request still finishes, with a
    // destroyed handle and an error text.
    Resources::SetPackagePathForTesting(folder / "missing.vpk");
    auto absent = Resources::LoadAsync<TextAsset>("BuildManifest");
    EXPECT_TRUE(Wait(absent).IsDestroyed());
    EXPECT_NE(absent->Error().find("unavailable"), std::string::npos);
    // An empty value goes back to the normal path, which the next test depends on.
    Resources::SetPackagePathForTesting(std::nullopt);
}

// Needs the package produced by the build, not one written by the test. The path is printed on
// failure because a missing or misplaced file is the likeliest cause.
TEST(Resources, TheBuildShipsTheBuildManifestAndSounds) {
    const auto manifest = Resources::Load<TextAsset>("BuildManifest");
    ASSERT_NE(manifest, nullptr) << Resources::PackagePath();
    // Searches the raw text, so the match depends on spacing: a manifest with a blank after the
    // colon would fail here although its JSON means the same.
    EXPECT_NE(manifest->Text().find(R"("appVersion":"1.0.0")"), std::string::npos);
    EXPECT_NE(Resources::Load<AudioClip>("Sounds/SE/se_tap"), nullptr);
    EXPECT_GT(Resources::Load<AudioClip>("Sounds/SE/se_tap")->Length(), 0);
}

}  // namespace
}  // namespace Platform::Assets
