/*
 * Loads sprites, texts, prefabs and sounds through the asset facade from a booted framework, whose
 * fake server offers a temporary content directory. Fixture writes that directory before the
 * framework starts, and the tests step the framework until a task completes. The results differ in
 * kind: no value at all, a success whose data may be null, or a faulted task.
 */
#include "infrastructure/api/KestroAssetApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Templates.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/BootedFramework.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace fs = std::filesystem;
using Tests::Support::BootedFramework;
using Tests::Support::FakeContentServer;

// The package folders do not exist yet, so they are made first. The stream is a temporary that
// closes at the end of the statement, which puts the bytes on disk before anything reads the file.
void Put(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends the lowest byte first, as both file formats below expect: 8000 in four bytes becomes 40
// 1F 00 00 in hex.
void Le(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// An uncompressed 24-bit picture of the given size.
std::vector<std::uint8_t> Bmp(int width, int height) {
    // The format wants each row to fill a multiple of four bytes and no padding is added here, so
    // the width must see to it. A width of 512 gives 1536 bytes, which fits.
    const std::uint32_t row = static_cast<std::uint32_t>(width) * 3;
    const std::uint32_t pixels = row * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> out{'B', 'M'};
    // The two headers take 14 and 40 bytes, so the pixels start at 54. For 512 by 256 the pixels
    // are 393216 bytes and the file is 393270.
    Le(out, 54 + pixels, 4);
    Le(out, 0, 4);
    Le(out, 54, 4);
    Le(out, 40, 4);
    Le(out, static_cast<std::uint32_t>(width), 4);
    Le(out, static_cast<std::uint32_t>(height), 4);
    Le(out, 1, 2);
    Le(out, 24, 2);
    Le(out, 0, 4);
    Le(out, pixels, 4);
    Le(out, 2835, 4);
    Le(out, 2835, 4);
    Le(out, 0, 4);
    Le(out, 0, 4);
    out.resize(out.size() + pixels, 0x80);
    return out;
}

// A tenth of a second of 16-bit mono silence.
std::vector<std::uint8_t> Wav() {
    const std::uint32_t samples = 800;
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    // This size leaves out the eight bytes up to and including itself: 36 + 1600 is 1636, for a
    // file of 1644 bytes.
    Le(out, 36 + samples * 2, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Le(out, 16, 4);
    Le(out, 1, 2);
    Le(out, 1, 2);
    Le(out, 8000, 4);
    // Bytes per second must agree with the fields around it: 8000 samples of 2 bytes each.
    Le(out, 16000, 4);
    Le(out, 2, 2);
    Le(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Le(out, samples * 2, 4);
    out.resize(out.size() + samples * 2, 0);
    return out;
}

// The braces pick the iterator constructor, because iterators cannot become bytes, so the result
// holds the characters of the text.
std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// Serves both as the content of panel.template and as the key under which the builder is
// registered. If the two differed, the panel prefab would fault.
constexpr const char* PANEL_TEMPLATE = "AssetFacadeTestPanel";

// The default content plus a picture, sounds in two lists and a template.
class Fixture {
public:
    // Files sit under list, package and file name. The copy goes first so that the added packages
    // join the default ones. The "unbuilt" package names a template for which no builder is
    // registered.
    Fixture() {
        fs::copy(FakeContentServer::DefaultFixture(), m_dir.Path(), fs::copy_options::recursive);
        Put(m_dir / "main_assets" / "picture" / "picture.bmp", Bmp(512, 256));
        Put(m_dir / "main_assets" / "se_tap" / "se_tap.wav", Wav());
        Put(m_dir / "music_assets" / "bgm_home" / "bgm_home.wav", Wav());
        Put(m_dir / "voice_assets" / "voice_only" / "voice_only.wav", Wav());
        Put(m_dir / "main_assets" / "panel" / "panel.template", Text(PANEL_TEMPLATE));
        Put(m_dir / "main_assets" / "unbuilt" / "unbuilt.template", Text("NoSuchTemplate"));
    }
    const fs::path& Path() const { return m_dir.Path(); }

private:
    Tests::Support::TempDirectory m_dir;
};

class KestroAssetApiTest : public ::testing::Test {
protected:
    // The argument names the lists the framework is to start without; by default it has all of
    // them.
    explicit KestroAssetApiTest(std::vector<std::string> notStored = {})
        : booted(BootedFramework::Options{std::move(notStored), fixture.Path()}) {
        // The template registry belongs to the frame loop the framework runs on.
        Platform::Engine::Templates::Register(PANEL_TEMPLATE, [](Platform::Engine::GameObject&) {});
    }

    // The framework must be stepped for the task to move on. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    template <class T>
    T Run(Platform::Task<T> task) {
        EXPECT_TRUE(booted.StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    template <class T>
    bool Faults(Platform::Task<T> task) {
        // A faulted task counts as completed too, so waiting for completion ends in either case.
        EXPECT_TRUE(booted.StepUntil([&] { return task.IsCompleted(); }));
        return task.IsFaulted();
    }

    // Must stay above booted, whose options read the fixture's path while the members are being
    // constructed.
    Fixture fixture;
    BootedFramework booted;
    KestroAssetApi api;
};

TEST_F(KestroAssetApiTest, EachKindLoadsFromItsPackage) {
    const auto sprite = Run(api.GetSprite("picture"));
    ASSERT_TRUE(sprite && sprite->IsSuccess() && sprite->Data());
    EXPECT_EQ(sprite->Data()->GetRect().width, 512);
    EXPECT_EQ(sprite->Data()->GetRect().height, 256);
    // The pivot is a fraction of the picture, so one half on both axes is its centre.
    EXPECT_EQ(sprite->Data()->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->Data()->Pivot().y, 0.5f);

    const auto text = Run(api.GetTextAsset("common"));
    ASSERT_TRUE(text && text->IsSuccess() && text->Data());
    EXPECT_NE(text->Data()->Text().find_first_not_of(" \n"), std::string::npos);

    const auto panel = Run(api.GetPrefab("panel"));
    ASSERT_TRUE(panel && panel->IsSuccess() && panel->Data());
    // The name comes from the file's content, not from the package id "panel".
    EXPECT_EQ(panel->Data()->TemplateName(), PANEL_TEMPLATE);
}

// Each id was put in a different list, so the three together show that every list is reached. An
// id found in none of them gives no value, unlike the other kinds, which fault on an unknown
// package.
TEST_F(KestroAssetApiTest, SoundsAreSoughtInMainThenMusicThenVoice) {
    for (const std::string id : {"se_tap", "bgm_home", "voice_only"}) {
        SCOPED_TRACE(id);
        const auto clip = Run(api.GetAudioClip(id));
        ASSERT_TRUE(clip.has_value());
        ASSERT_TRUE(clip->Data());
        EXPECT_EQ(clip->Data()->Name(), id);
    }
    EXPECT_FALSE(Run(api.GetAudioClip("in_no_list")).has_value());
}

TEST_F(KestroAssetApiTest, AFailedLoadIsASuccessWithoutAnAssetButFaultsATemplate) {
    // Set after the framework has booted with its lists, so the ids are still known and only
    // fetching the packages fails.
    booted.Server().SetModeForAll(FakeContentServer::Mode::NotFound);
    const auto sprite = Run(api.GetSprite("picture"));
    ASSERT_TRUE(sprite && sprite->IsSuccess());
    // Success alone does not promise an asset: callers of sprites and sounds have to check the
    // data for null.
    EXPECT_EQ(sprite->Data(), nullptr);
    const auto clip = Run(api.GetAudioClip("voice_only"));
    ASSERT_TRUE(clip && clip->IsSuccess());
    EXPECT_EQ(clip->Data(), nullptr);
    EXPECT_TRUE(Faults(api.GetPrefab("panel")));
}

TEST_F(KestroAssetApiTest, AnIdThatIsNoPackageOrATemplateWithoutABuilderFaults) {
    EXPECT_TRUE(Faults(api.GetSprite("no_such_package")));
    EXPECT_TRUE(Faults(api.GetTextAsset("no_such_package")));
    EXPECT_TRUE(Faults(api.GetPrefab("unbuilt")));
}

class KestroAssetApiWithoutListsTest : public KestroAssetApiTest {
protected:
    KestroAssetApiWithoutListsTest() : KestroAssetApiTest({"main_assets", "music_assets", "voice_assets"}) {}
};

// Without lists even known ids give no value and do not fault. Callers can thus tell "not ready
// yet" from an unknown package.
TEST_F(KestroAssetApiWithoutListsTest, BeforeTheListsAreStoredNothingIsAnswered) {
    EXPECT_FALSE(Run(api.GetSprite("picture")).has_value());
    EXPECT_FALSE(Run(api.GetAudioClip("voice_only")).has_value());
    EXPECT_FALSE(Run(api.GetTextAsset("common")).has_value());
    EXPECT_FALSE(Run(api.GetPrefab("panel")).has_value());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
