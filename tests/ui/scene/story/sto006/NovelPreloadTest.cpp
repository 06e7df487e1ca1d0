#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/scene/story/sto006/data/NovelCommandManager.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using SpriteAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::Sprite>>;
using ClipAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::AudioClip>>;

constexpr const char* HEADER =
    "LabelId,Command,Arg1,Arg2,Arg3,Arg4,Arg5,Arg6,Arg7,Arg8,Arg9,Arg10,Text,Text2,Wait\n";
// Characters of the define table: 10 per clothes, 20 the same face for all clothes, 30 a mob.
constexpr const char* DEFINE =
    "id,name,fx,fy,lfx,lfy,ex,ey,lex,ley,dy,my,ly,type\n"
    "10,ハヤト,1,2,3,4,5,6,7,8,9,10,11,2\n"
    "20,ユイ,0,0,0,0,0,0,0,0,0,0,0,1\n"
    "30,通行人,0,0,0,0,0,0,0,0,0,0,0,0\n";

// A row: command then arguments 1 to 10 (missing ones empty).
std::string Row(const std::string& command, std::vector<std::string> args = {}) {
    args.resize(10);
    std::string row = "," + command;
    for (const auto& arg : args) {
        row += "," + arg;
    }
    return row + ",,,\n";
}

class NovelPreloadTest : public ::testing::Test {
protected:
    NovelPreloadTest() {
        auto& asset = world.Facades().Asset();
        asset.OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4))));
        asset.OnGetAudioClip.AnswerAlways(ClipAnswer::Success(
            std::make_shared<Platform::Assets::AudioClip>("clip", std::vector<std::uint8_t>{}, 1.0)));
        data.ReadCharacterDefine(DEFINE);
    }

    // Reads the rows (each string one row) and runs the preload to its end.
    bool Preload(const std::vector<std::string>& rows) {
        std::string script = HEADER;
        for (const auto& row : rows) {
            script += row;
        }
        manager.LoadNovelCommands(std::make_shared<Platform::Assets::TextAsset>("s", script)).Wait();
        const auto preload = manager.LoadNovelResource(data, memory);
        world.Finish(preload);
        EXPECT_TRUE(preload.IsCompletedSuccessfully());
        return preload.Result();
    }

    std::vector<std::string> Sprites() {
        std::vector<std::string> ids;
        for (const auto& call : world.Facades().Asset().OnGetSprite.Calls()) {
            ids.push_back(std::get<0>(call));
        }
        return ids;
    }
    std::vector<std::string> Clips() {
        std::vector<std::string> ids;
        for (const auto& call : world.Facades().Asset().OnGetAudioClip.Calls()) {
            ids.push_back(std::get<0>(call));
        }
        return ids;
    }

    VRDA::Testing::Shell::ShellWorld world;
    NovelCommandManager manager;
    UI::DataPanel data;
    UI::MemoryPanel memory;
};

TEST_F(NovelPreloadTest, PicturesAreReleasedByTheRowThatReplacesTheirLastShowing) {
    // Rows 1 to 4: backgrounds A, B, A, C; 5 and 6 the same still twice.
    ASSERT_TRUE(Preload({Row("13", {"bg_a"}), Row("13", {"bg_b"}), Row("13", {"bg_a"}), Row("13", {"bg_c"}),
                         Row("16", {"still_x"}), Row("16", {"still_x"}), Row("13", {""})}));
    EXPECT_THAT(Sprites(), ElementsAre("bg_a", "bg_b", "bg_c", "still_x"));
    EXPECT_EQ(memory.GetUnloadBackGround(2), "");
    EXPECT_EQ(memory.GetUnloadBackGround(3), "bg_b");
    EXPECT_EQ(memory.GetUnloadBackGround(4), "bg_a");
    EXPECT_EQ(memory.BackGroundTextures().size(), 2u);
    EXPECT_THAT(memory.StillTextures(), IsEmpty());
}

TEST_F(NovelPreloadTest, CharactersLoadByFaceTypeAndAreReleasedAtTheirLastHideOnly) {
    ASSERT_TRUE(Preload({
        Row("5", {"10", "", "3", "2"}),   // 1: per clothes: face set of clothes 2
        Row("6", {"10"}),                 // 2
        Row("5", {"10", "", "x", ""}),    // 3: face and clothes 1 when they do not read
        Row("9", {"10", "", "4"}),        // 4: state change keeps the stored clothes
        Row("6", {"10"}),                 // 5
        Row("5", {"20", "", "2", "3"}),   // 6: the same faces for every clothes
        Row("5", {"30", "", "2", "3"}),   // 7: a mob has one picture
        Row("38", {"30", "", "1", "1"}),  // 8: large display whatever the type
        Row("9", {"30", "", "5"}),        // 9: a mob changes nothing
        Row("9", {"40", "", "5"}),        // 10: never shown: nothing
        Row("6", {"20"}),                 // 11
    }));
    EXPECT_THAT(Sprites(), ElementsAre("sto_chara_body01_00010_2", "sto_chara_body01_00010_1",
                                       "sto_chara_body01_00020_3", "sto_chara_body01_00030_1",
                                       "sto_chara_body02_00030_1", "sto_chara_face01_00010_02_03",
                                       "sto_chara_face01_00010_01_01", "sto_chara_face01_00010_01_04",
                                       "sto_chara_face01_00020_01_02", "sto_chara_face02_00030_01_01"));
    EXPECT_EQ(memory.CharacterIds().at(10), 5);
    EXPECT_EQ(memory.CharacterIds().at(20), 11);
    EXPECT_FALSE(memory.CharacterIds().contains(30));
    EXPECT_THAT(
        memory.CharacterTextures().at(10),
        ElementsAre("sto_chara_body01_00010_2", "sto_chara_face01_00010_02_03", "sto_chara_body01_00010_1",
                    "sto_chara_face01_00010_01_01", "sto_chara_face01_00010_01_04"));

    // Only the scheduled row releases the character's pictures.
    auto* loader = world.Root().Asset();
    ASSERT_TRUE(loader->IsCached("sto_chara_face01_00010_02_03"));
    memory.UnloadCharacter(10, 2);
    EXPECT_TRUE(loader->IsCached("sto_chara_face01_00010_02_03"));
    memory.UnloadCharacter(10, 5);
    EXPECT_FALSE(loader->IsCached("sto_chara_face01_00010_02_03"));
    EXPECT_FALSE(loader->IsCached("sto_chara_body01_00010_1"));
    EXPECT_TRUE(loader->IsCached("sto_chara_body01_00020_3"));
}

TEST_F(NovelPreloadTest, ACharacterShownAgainAfterItsHideIsReleasedAtTheLastHide) {
    std::vector<std::string> rows(40, Row("1"));
    rows[9] = Row("5", {"20"});
    rows[19] = Row("6", {"20"});
    rows[29] = Row("5", {"20"});
    rows[39] = Row("6", {"20"});
    ASSERT_TRUE(Preload(rows));
    EXPECT_EQ(memory.CharacterIds().size(), 1u);
    EXPECT_EQ(memory.CharacterIds().at(20), 40);

    UI::MemoryPanel stateOnly;
    NovelCommandManager other;
    other
        .LoadNovelCommands(std::make_shared<Platform::Assets::TextAsset>(
            "s", std::string(HEADER) + Row("9", {"10", "", "2", "2"})))
        .Wait();
    const auto preload = other.LoadNovelResource(data, stateOnly);
    world.Finish(preload);
    EXPECT_TRUE(preload.Result());
    EXPECT_EQ(Sprites().size(), 2u);
    EXPECT_THAT(stateOnly.CharacterTextures(), IsEmpty());
}

TEST_F(NovelPreloadTest, SoundsLoadOnceSkippingBuiltInsAndVoicesOnlyWhenPlayed) {
    std::vector<std::string> rows;
    for (int i = 0; i < 50; ++i) {
        rows.push_back(Row("31", {"voice_story_010101_001"}));
    }
    rows.push_back(Row("1", {"", "voice_story_010101_002"}));
    rows.push_back(Row("27", {"bgm_common"}));  // built in
    rows.push_back(Row("27", {"bgm_sto_battle"}));
    rows.push_back(Row("29", {"se_01_tap_common"}));      // built in
    rows.push_back(Row("31", {"voice_promo_00101_06"}));  // built in
    rows.push_back(Row("7", {"", "", "", "", "", "", "", "", "", "se_11_punch"}));
    rows.push_back(Row("22"));
    rows.push_back(Row("35"));
    rows.push_back(Row("12", {"2"}));

    ASSERT_TRUE(Preload(rows));
    EXPECT_THAT(Clips(), ElementsAre("bgm_sto_battle", "se_11_punch", "se_12_choice", "se_12_cutin",
                                     "se_12_continued", "se_12_cleared"));

    data.PlayVoice();
    NovelCommandManager voiced;
    UI::MemoryPanel voicedMemory;
    std::string script = HEADER;
    for (const auto& row : rows) {
        script += row;
    }
    voiced.LoadNovelCommands(std::make_shared<Platform::Assets::TextAsset>("s", script)).Wait();
    const auto preload = voiced.LoadNovelResource(data, voicedMemory);
    world.Finish(preload);
    ASSERT_TRUE(preload.Result());
    // The other sounds are cached by now; the two voices are new, each asked for once.
    EXPECT_THAT(Clips(),
                ElementsAre("bgm_sto_battle", "se_11_punch", "se_12_choice", "se_12_cutin", "se_12_continued",
                            "se_12_cleared", "voice_story_010101_001", "voice_story_010101_002"));
}

TEST_F(NovelPreloadTest, TheFirstKindThatFailsEndsThePreload) {
    // The first picture asked for (the clothes) has no package.
    world.Facades().Asset().OnGetSprite.Answer(std::nullopt);
    EXPECT_FALSE(Preload({Row("13", {"bg_a"}), Row("5", {"30"}), Row("27", {"bgm_sto_battle"})}));
    EXPECT_THAT(Sprites(), ElementsAre("sto_chara_body01_00030_1"));
    EXPECT_THAT(Clips(), IsEmpty());
}

TEST_F(NovelPreloadTest, CutInsAreNamedFromTheirArguments) {
    ASSERT_TRUE(Preload({Row("34", {"10", "", "2", "3"}), Row("34", {"10", "", "", "x"}),
                         Row("34", {"10", "", "7"}), Row("34", {"", "", "2", "3"})}));
    EXPECT_THAT(Sprites(), ElementsAre("sto_catin_00010_02_3", "sto_catin_00010_01_1"));

    // A rotation that is no number stops the preload as a script error.
    NovelCommandManager broken;
    broken
        .LoadNovelCommands(std::make_shared<Platform::Assets::TextAsset>(
            "s", std::string(HEADER) + Row("34", {"10", "", "left"})))
        .Wait();
    const auto preload = broken.LoadNovelResource(data, memory);
    world.Finish(preload);
    EXPECT_TRUE(preload.IsFaulted());
}

TEST_F(NovelPreloadTest, TheScriptIsLoadedByTheKindOfListThatHandedTheEpisodeOver) {
    using TextAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::TextAsset>>;
    auto& text = world.Facades().Asset().OnGetTextAsset;
    text.AnswerAlways(TextAnswer::Success(std::make_shared<Platform::Assets::TextAsset>("s", HEADER)));
    Cache::StoryCache cache;
    const auto choose = [&] {
        const auto choosing = manager.GetNovelFileName(cache);
        world.Finish(choosing);
        return choosing.Result();
    };
    EXPECT_EQ(choose(), nullptr);
    cache.SaveSideStory(101, 20101, "");
    EXPECT_EQ(choose(), nullptr);
    EXPECT_EQ(text.CallCount(), 0u);
    cache.SaveSideStory(101, 20101, "script_story_020101");
    EXPECT_NE(choose(), nullptr);
    cache.SaveEventStory(1, 40101, "script_story_040101");
    EXPECT_NE(choose(), nullptr);
    ASSERT_EQ(text.CallCount(), 2u);
    EXPECT_EQ(std::get<0>(text.LastCall()), "script_story_040101");
    cache.Clear();
    EXPECT_EQ(choose(), nullptr);
    EXPECT_EQ(text.CallCount(), 2u);
}

TEST_F(NovelPreloadTest, ANameThatLeavesItsFolderReadsNothing) {
    world.Root().Asset()->SetEnabledLocalLoad(true);
    EXPECT_FALSE(Preload({Row("13", {"../Images/Title/Bg/title_bg"})}));
    EXPECT_THAT(Sprites(), IsEmpty());
    EXPECT_FALSE(world.Root().Asset()->IsCached("../Images/Title/Bg/title_bg"));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::Data
