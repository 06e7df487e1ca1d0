// The sample scripts as the build packs them: each parses, and its preload finds every picture and
// sound it names through the real asset loader: the tutorial in local-load mode on the built-in
// resources, the others on the sample packages.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IAssetApi.h"
#include "platform/assets/LoadedPackage.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TestFolders.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/CommandFactory.h"
#include "ui/scene/story/sto006/data/NovelCommandManager.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
namespace fs = std::filesystem;
using Infrastructure::Api::ApiManager;
using Infrastructure::Api::IAssetApi;

// Each code is the tail of a package id: "010101" stands for script_story_010101. A new sample
// script is checked only once its code is listed here.
constexpr const char* SCRIPTS[] = {"000001", "010101", "010102", "010103", "010201", "010202", "020101",
                                   "020102", "020103", "030101", "030102", "040101", "040102", "040201"};

// The asset facade over the packed sample content: a resource id is the package of that name in the
// main, music or voice list, and its asset of the same name.
class SampleContentAssets final : public IAssetApi {
public:
    // Like the three getters after it, loads on the spot and returns a task that is already
    // complete, so packaged assets need no frames to arrive.
    Platform::Task<Answer<Platform::Assets::Sprite>> GetSprite(std::string id) override {
        return Platform::Tasks::FromResult(Load<Platform::Assets::Sprite>(id));
    }
    Platform::Task<Answer<Platform::Assets::AudioClip>> GetAudioClip(std::string id) override {
        return Platform::Tasks::FromResult(Load<Platform::Assets::AudioClip>(id));
    }
    Platform::Task<Answer<Platform::Assets::TextAsset>> GetTextAsset(std::string id) override {
        return Platform::Tasks::FromResult(Load<Platform::Assets::TextAsset>(id));
    }
    Platform::Task<Answer<Platform::Assets::TemplateReference>> GetPrefab(std::string id) override {
        return Platform::Tasks::FromResult(Load<Platform::Assets::TemplateReference>(id));
    }

    // Tries the lists in turn and takes the first file found: id x is looked for as
    // main_assets/Android/1.0.0/x under the sample folder, then under music_assets, then
    // voice_assets.
    template <class T>
    Answer<T> Load(const std::string& id) {
        // Counts every request, found or not, including those a test makes directly.
        ++calls;
        for (const char* identity : {"main_assets", "music_assets", "voice_assets"}) {
            const fs::path file =
                PlatformTests::TestFolders::SampleContent() / identity / "Android" / "1.0.0" / id;
            // An id with a slash is never treated as a path into subfolders; it ends up among the
            // missing ones.
            if (id.find('/') == std::string::npos && fs::is_regular_file(file)) {
                auto package = Platform::Assets::LoadedPackage::FromFile(id, file);
                // Holds the package open for as long as this facade lives, so assets handed out do
                // not lose the package behind them.
                m_open.push_back(package);
                // Finding the file is enough for a success answer, whatever the asset lookup
                // yields. That is why the tests check the data as well as the answer.
                return Infrastructure::Response::Response<std::shared_ptr<T>>::Success(
                    package->LoadAsset(id, typeid(T)).template As<T>());
            }
        }
        missing.insert(id);
        return std::nullopt;
    }

    int calls = 0;
    // A set, so an asset that several scripts ask for in vain is reported once.
    std::set<std::string> missing;

private:
    std::vector<std::shared_ptr<Platform::Assets::LoadedPackage>> m_open;
};

class SampleScriptsTest : public ::testing::Test {
protected:
    SampleScriptsTest() {
        // The shell world is already built at this point. Installing null hands back the table
        // that was in place; a copy of it gets only its asset entry replaced, so all other facades
        // stay as the world set them up.
        m_fakes = ApiManager::InstallStandIns(nullptr);
        m_standIns = *m_fakes;
        m_standIns.assetApi = &assets;
        ApiManager::InstallStandIns(&m_standIns);
    }
    // Runs before any member is destroyed, so the earlier table is back in place before the copy,
    // the asset facade and the world go away.
    ~SampleScriptsTest() override { ApiManager::InstallStandIns(m_fakes); }

    // Built-in resources are read on a worker: frames pass with a pause until the task has ended.
    template <class T>
    void Finish(const Platform::Task<T>& task) {
        // A monotonic clock bounds the wait, so a task that never ends fails the test instead of
        // hanging it.
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            world.Host().Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(task.IsCompleted());
    }

    // Reads the script, the define table and every asset; answers whether all were there.
    bool Preload(std::shared_ptr<Platform::Assets::TextAsset> script, NovelCommandManager& manager) {
        EXPECT_NE(script, nullptr);
        const auto reading = manager.LoadNovelCommands(script);
        // No frames are stepped for this task, so reading the commands must finish within the call
        // itself.
        EXPECT_TRUE(reading.IsCompletedSuccessfully());
        EXPECT_FALSE(manager.NovelCommands().empty());
        UI::DataPanel data;
        UI::MemoryPanel memory;
        data.PlayVoice();
        const auto define = data.LoadCharacterDefine();
        // The define table has to be complete before the resource preload, which works from the
        // same data panel.
        Finish(define);
        EXPECT_TRUE(define.Result());
        EXPECT_TRUE(data.CharacterNames().contains(101));
        const auto preload = manager.LoadNovelResource(data, memory);
        Finish(preload);
        EXPECT_TRUE(preload.IsCompletedSuccessfully());
        // The screen effects' templates build and keep their skeleton widgets.
        for (const auto& row : manager.NovelCommands()) {
            // A command name that is not recognized gives an empty optional, which equals no
            // command, so such rows are skipped here.
            if (CommandFactory::CommandOf(row.Command()) ==
                StoryConstant::NovelConst::Command::ScreenEffect) {
                const int id = ArgumentReader::ReadWholeNumber(row.Arg1(), 1);
                EXPECT_TRUE(data.ScreenEffectDatas().contains(id)) << "screen effect " << id;
            }
        }
        // The result is read only after the task is known to have succeeded. The expectations
        // above record their failures separately, whatever this returns.
        return preload.IsCompletedSuccessfully() && preload.Result();
    }

    VRDA::Testing::Shell::ShellWorld world;
    SampleContentAssets assets;

private:
    // Not owned: kept only to be put back. The copy below must stay alive while it is installed,
    // because the installer is given its address.
    const ApiManager::StandIns* m_fakes = nullptr;
    ApiManager::StandIns m_standIns;
};

TEST_F(SampleScriptsTest, TheTutorialPlaysFromTheBuiltInResourcesAloneWithThePackagedRows) {
    Project::AssetLoader& loader = *world.Root().Asset();
    loader.SetEnabledLocalLoad(true);
    Cache::StoryCache& cache = world.Root().App()->StoryCache();
    // The story has to be in the cache before the manager is asked for the script, since the cache
    // is all it is given to choose by.
    cache.SaveMainStory(1, 1, 1, false, "novel_sto_main_1_00_0001", false);

    NovelCommandManager manager;
    manager.SetName("ユイ", "春野");
    const auto choosing = manager.GetNovelFileName(cache);
    Finish(choosing);
    EXPECT_TRUE(Preload(choosing.Result(), manager));
    // Has to stand before the direct load below, which raises the same counter.
    EXPECT_EQ(assets.calls, 0) << "the tutorial asked the packages";

    const auto packaged = assets.Load<Platform::Assets::TextAsset>("script_story_000001");
    ASSERT_TRUE(packaged && packaged->Data());
    const auto packagedRows = manager.ParseCommand(packaged->Data()->Text()).Result();
    // Equal sizes are asserted first because the loop uses one index for both lists. Only commands
    // and texts are compared, so a difference in arguments, labels or waits does not fail here.
    ASSERT_EQ(packagedRows.size(), manager.NovelCommands().size());
    for (std::size_t i = 0; i < packagedRows.size(); ++i) {
        EXPECT_EQ(packagedRows[i].Command(), manager.NovelCommands()[i].Command());
        EXPECT_EQ(packagedRows[i].Text(), manager.NovelCommands()[i].Text());
    }
}

TEST_F(SampleScriptsTest, EveryPackagedScriptFindsEveryAssetItNamesAndTogetherTheyUseEveryCommand) {
    std::set<int> commands;
    for (const char* code : SCRIPTS) {
        SCOPED_TRACE(code);
        const std::string id = std::string("script_story_") + code;
        const auto script = assets.Load<Platform::Assets::TextAsset>(id);
        ASSERT_TRUE(script && script->Data()) << id;
        // A new manager for each script keeps the rows of one from mixing with those of the next.
        NovelCommandManager manager;
        EXPECT_TRUE(Preload(script->Data(), manager));
        for (const auto& row : manager.NovelCommands()) {
            const auto command = CommandFactory::CommandOf(row.Command());
            // Repeated commands collapse into one entry, so the set counts kinds, not rows.
            // Unrecognized names all share the entry 0.
            commands.insert(command ? static_cast<int>(*command) : 0);
        }
    }
    // Checked after the loop, so one failure lists the missing ids of all scripts together. The
    // streamed text is built only when the check fails.
    EXPECT_TRUE(assets.missing.empty()) << [&] {
        std::string names;
        for (const auto& name : assets.missing) {
            names += name + " ";
        }
        return names;
    }();
    // Raising the command count means that some listed script has to use the new command, or this
    // fails.
    EXPECT_EQ(commands.size(), static_cast<std::size_t>(StoryConstant::NovelConst::COMMAND_COUNT));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::Data
