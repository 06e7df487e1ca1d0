/*
 * Checks the asset loader's typed loads against a table of expected folders and asset kinds kept
 * here. The fixture supplies two sources: built-in files written under fixed folders, and a fake
 * package API that counts calls per id. A test switches the loader between package and local mode,
 * runs a load and steps the host until its task completes. The call count then tells which source
 * was read, and the cache lookups tell under which id the result was kept. Loader, cache and API
 * counts live for a whole test, so the loops clear the cache or compare counts as they go.
 */
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Project::Testing {
namespace {

// What the loads must do, written out apart from the loader's own table: the switchable loads and
// their folders, the built-in one, and the loads that answer something other than a sprite.
const std::map<std::string, std::string> SWITCHABLE = {
    {"LoadSe", "Assets/Sound/SE/"},
    {"LoadBgm", "Assets/Sound/BGM/"},
    {"LoadVoice", "Assets/Sound/Voice/"},
    {"LoadStillImage", "Assets/Still/Image/"},
    {"LoadNovelCharacterImage", "Assets/Novel/Character/"},
    {"LoadNovelCharacterFace", "Assets/Novel/CharacterFace/"},
    {"LoadNovelBackground", "Assets/Novel/Background/"},
    {"LoadNovelKeyItem", "Assets/Novel/KeyItem/"},
    {"LoadNovelEffect", "Assets/Novel/Effect/"},
    {"LoadNovelCsvMain", "Assets/NovelCsv/Main/"},
    {"LoadNovelCsvDefine", "Assets/NovelCsv/Define/"},
    {"LoadSnsIcon", "Assets/Sns/Icon/"},
    {"LoadSnsStamp", "Assets/Sns/Stamp/"},
    // The title's music and calls outside their defaults go through LoadBgm and LoadVoice.
    {"LoadTitleBgm", "Assets/Sound/BGM/"},
    {"LoadTitleCallVoice", "Assets/Sound/Voice/"},
};
// LoadSceneBgm is audio but absent from SWITCHABLE, so it is expected from the packages in both
// modes.
const std::set<std::string> AUDIO = {"LoadSe",    "LoadBgm",      "LoadSceneBgm",
                                     "LoadVoice", "LoadTitleBgm", "LoadTitleCallVoice"};
// Of these six, Main and Define are switchable; the other four are expected from packages even in
// local mode.
const std::set<std::string> TEXT = {"LoadNovelCsvMain", "LoadNovelCsvSide",   "LoadNovelCsvEvent",
                                    "LoadNovelCsvCard", "LoadNovelCsvDefine", "LoadInteractionCsv"};
const std::set<std::string> TEMPLATE = {"LoadNovelEffect", "LoadBattleFighter", "LoadBattleEffect",
                                        "LoadBattleUI"};
constexpr const char* PHOTO_FOLDER = "Images/Character/Photo/";

// The letter picks both the built-in file and the package answer. A name in none of the sets
// counts as a sprite, so a new audio, text or template load must be added to its set or it gets
// the wrong kind of answer.
char TypeOf(const std::string& operation) {
    return AUDIO.contains(operation)      ? 'A'
           : TEXT.contains(operation)     ? 'T'
           : TEMPLATE.contains(operation) ? 'O'
                                          : 'S';
}

// One id per operation keeps call counts apart and keeps files apart in shared folders: LoadBgm
// and LoadTitleBgm both use Assets/Sound/BGM/, as id_LoadBgm and id_LoadTitleBgm.
std::string IdOf(const std::string& operation) {
    return "id_" + operation;
}

// The generic lambda compiles for whichever pointer type the variant holds, so one null check
// serves all kinds.
bool Holds(const AssetObject& asset) {
    return std::visit([](const auto& pointer) { return pointer != nullptr; }, asset);
}

class TypedLoadsTest : public ::testing::Test {
protected:
    // All files are put in place before the single Pack, and the host boots after that.
    TypedLoadsTest() {
        for (const auto& [operation, folder] : SWITCHABLE) {
            PutLocal(folder + IdOf(operation), TypeOf(operation));
        }
        PutLocal(PHOTO_FOLDER + IdOf("LoadCharacterPhotoImage"), 'S');
        // The title defaults keep their own names instead of an id_ name, because the title test
        // asks for them directly.
        PutLocal("Images/Title/Bg/title_bg", 'S');
        PutLocal("Sounds/BGM/music_title_theme", 'A');
        PutLocal("Sounds/Voice/voice_tit_00115", 'A');
        resources.Pack();
        host.BootEmptyScene();
    }

    // The type chooses the extension as well as the content: LoadSe gives
    // Assets/Sound/SE/id_LoadSe.wav. Any letter other than S, A or T becomes a template.
    void PutLocal(const std::string& name, char type) {
        switch (type) {
            case 'S':
                resources.Put(name + ".bmp", Picture());
                break;
            case 'A':
                resources.Put(name + ".wav", Tone(0.1));
                break;
            case 'T':
                resources.Put(name + ".txt", std::string("local text"));
                break;
            default:
                resources.Put(name + ".template", std::string("LocalTemplate"));
                break;
        }
    }

    // Uses the same letters as PutLocal but different text, "package text" against "local text",
    // so a text result reveals its source by itself.
    void AnswerFromPackage(const std::string& id, char type) {
        switch (type) {
            case 'S':
                api.AnswerSprite(id, Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8)));
                break;
            case 'A':
                api.AnswerClip(id, std::make_shared<AudioClip>(id, Tone(0.1), 0.1));
                break;
            case 'T':
                api.AnswerText(id, std::make_shared<TextAsset>(id, "package text"));
                break;
            default:
                api.AnswerTemplate(id, std::make_shared<TemplateReference>(id, "PackageTemplate"));
                break;
        }
    }

    template <class T>
    T Await(const Platform::Task<T>& task) {
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. A task that never completes is therefore recorded as a failure before Result is
        // called.
        EXPECT_TRUE(StepUntil(host, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Members are destroyed in reverse order, so the loader goes before the api it refers to
    // through its first callback.
    BuiltInResources resources;
    Platform::Engine::HeadlessHost host;
    FakeAssetApi api;
    AssetLoader loader{
        {[this]() -> Infrastructure::Api::IAssetApi& { return api; }, [](const std::string&) {}}};
};

TEST_F(TypedLoadsTest, EveryLoadReadsItsSourceInEitherModeAndCachesUnderTheId) {
    const auto loads = AssetLoader::TypedLoads();
    // Pins the table size; adding or removing a load means changing this number and the one in the
    // row test.
    ASSERT_EQ(loads.size(), 71u);
    for (const bool local : {false, true}) {
        for (const auto& load : loads) {
            const std::string operation = load.operation;
            const std::string id = IdOf(operation);
            SCOPED_TRACE(operation + (local ? " local" : " packages"));
            // Empties what earlier passes left, so the CacheCount of 1 below can only be this
            // pass's entry.
            loader.RemoveCachedSceneBgm();
            loader.CacheClear();
            loader.SetEnabledLocalLoad(local);
            // Prepared even when the built-in file is expected, so a load that wrongly goes to the
            // packages shows up as an extra call.
            AnswerFromPackage(id, TypeOf(operation));
            // Counts add up over both modes. LoadSceneBgm goes from 0 to 1 and then from 1 to 2,
            // so the difference is compared, not the total.
            const int callsBefore = api.Calls(id);

            const auto asset = Await(load.invoke(loader, id));
            ASSERT_TRUE(Holds(asset));
            // LoadSe is a package load in the first mode and built in when local is true; the
            // character photo is built in for both.
            const bool builtIn =
                operation == "LoadCharacterPhotoImage" || (local && SWITCHABLE.contains(operation));
            EXPECT_EQ(api.Calls(id) - callsBefore, builtIn ? 0 : 1);
            EXPECT_TRUE(loader.IsCached(id));
            EXPECT_EQ(loader.CacheCount(), 1u);
            // get_if yields null for other kinds, so the text is compared for text loads alone.
            if (const auto* text = std::get_if<std::shared_ptr<TextAsset>>(&asset)) {
                EXPECT_EQ((*text)->Text(), builtIn ? "local text" : "package text");
            }
        }
    }
}

TEST_F(TypedLoadsTest, TheTitleTakesItsBuiltInDefaults) {
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local);
        loader.SetEnabledLocalLoad(local);
        for (const std::string id : {"", "title_bg"}) {
            // Cleared for each id, or the second could be answered from the entry the first one
            // left.
            loader.CacheClear();
            ASSERT_NE(Await(loader.LoadTitleBg(id)), nullptr);
            // Looked up by the default's name, not by the id passed in.
            EXPECT_NE(loader.GetSpriteFromCache("title_bg"), nullptr);
        }
        for (const std::string id : {"", "music_title_theme"}) {
            loader.CacheClear();
            ASSERT_NE(Await(loader.LoadTitleBgm(id)), nullptr);
            EXPECT_NE(loader.GetAudioClipFromCache("music_title_theme"), nullptr);
        }
        loader.CacheClear();
        EXPECT_NE(Await(loader.LoadTitleCallVoice("voice_tit_00115")), nullptr);
        EXPECT_NE(Await(loader.LoadCharacterPhotoImage(IdOf("LoadCharacterPhotoImage"))), nullptr);
    }
    // Covers both modes together: six loads in each, twelve in all, with no package call.
    EXPECT_EQ(api.TotalCalls(), 0);

    // Any other title picture is a package.
    loader.SetEnabledLocalLoad(true);
    AnswerFromPackage("title_bg_event", 'S');
    EXPECT_NE(Await(loader.LoadTitleBg("title_bg_event")), nullptr);
    EXPECT_EQ(api.Calls("title_bg_event"), 1);
}

TEST_F(TypedLoadsTest, SceneMusicReadsThePackagesInLocalModeAndSharesTheBgmEntry) {
    loader.SetEnabledLocalLoad(true);
    // A built-in file exists for this id too, because LoadBgm is switchable. The single package
    // call below shows that scene music passed it over despite local mode.
    AnswerFromPackage(IdOf("LoadBgm"), 'A');
    const auto scene = Await(loader.LoadSceneBgm(IdOf("LoadBgm")));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(api.Calls(IdOf("LoadBgm")), 1);
    EXPECT_EQ(loader.CachedSceneBgmResourceId(), IdOf("LoadBgm"));
    // The same id through LoadBgm is the cached entry, not the built-in file.
    EXPECT_EQ(Await(loader.LoadBgm(IdOf("LoadBgm"))), scene);
    // Still 1 after two loads, and both returned the same pointer.
    EXPECT_EQ(api.Calls(IdOf("LoadBgm")), 1);
}

TEST_F(TypedLoadsTest, EveryRowNamesItsKindAndOnlyBuiltInShapesAFolder) {
    std::set<std::string> operations;
    for (const auto& load : AssetLoader::TypedLoads()) {
        operations.insert(load.operation);
        const bool noKind = std::string(load.operation) == "LoadTitleBgm" ||
                            std::string(load.operation) == "LoadTitleCallVoice" ||
                            std::string(load.operation) == "LoadCharacterPhotoImage";
        // Compares two truth values, so it fails for a missing kind as well as for an unexpected
        // one on the three exempt loads.
        EXPECT_EQ(std::string(load.kind).empty(), noKind) << load.operation;
        EXPECT_EQ(std::string(load.folder).empty(),
                  load.shape == LoadShape::Package || load.shape == LoadShape::SceneBgm)
            << load.operation;
    }
    // A set drops duplicates, so 71 here together with 71 rows in the table means no operation
    // name occurs twice.
    EXPECT_EQ(operations.size(), 71u);
}

}  // namespace
}  // namespace VRDA::UI::Project::Testing
