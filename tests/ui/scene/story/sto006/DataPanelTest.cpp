/*
 * Checks the data store of the novel player: parsing the character table, keeping names, choices
 * and the voice flag, and loading the table and screen effects. The parsing and name tests use a
 * bare DataPanel, while the loading test needs a shell world whose fake asset facade answers the
 * requests and records them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "platform/assets/TextAsset.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"

namespace VRDA::UI::Scene::Story::STO006::UI {
namespace {

using TextAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::TextAsset>>;
using TemplateAnswer =
    Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::TemplateReference>>;

// Fourteen columns, and a row has to fill them all to be kept.
constexpr const char* HEADER = "id,name,fx,fy,lfx,lfy,ex,ey,lex,ley,dy,my,ly,type\n";

TEST(DataPanelTest, DefineRowsThatDoNotFitAreSkippedWhole) {
    DataPanel panel;
    // Only 101 and 103 stay. "hero" is not a number, 102 has four fields instead of fourteen, and
    // the second 101 comes when the id is already taken, so the first row wins.
    panel.ReadCharacterDefine(std::string(HEADER) +
                              "101,ハヤト,10.5,-20,30,40,1,2,3,4,-100,-150,-240,2\n"
                              "hero,名無し,1,1,1,1,1,1,1,1,1,1,1,1\n"
                              "102,ユイ,1,2\n"
                              "101,二人目,9,9,9,9,9,9,9,9,9,9,9,9\n"
                              "103,通行人,x,,1e1,4,5,6,7,8,9,10,11,same\n");
    ASSERT_EQ(panel.CharacterFaceAdjustments().size(), 2u);
    ASSERT_EQ(panel.CharacterEffectAdjustments().size(), 2u);
    ASSERT_EQ(panel.CharacterSizePositions().size(), 2u);
    EXPECT_EQ(panel.CharacterNames(),
              (std::map<std::int32_t, std::string>{{101, "ハヤト"}, {103, "通行人"}}));

    const auto hayato = panel.GetFaceAdjustment(101);
    EXPECT_EQ(std::tie(hayato.PositionX, hayato.PositionY, hayato.LargePositionX, hayato.LargePositionY,
                       hayato.Type),
              std::make_tuple(10.5f, -20.0f, 30.0f, 40.0f, 2));
    const auto effect = panel.GetEffectAdjustment(101);
    // Columns seven to ten of the row, which shows that the face and effect values are not mixed
    // up.
    EXPECT_EQ(std::tie(effect.PositionX, effect.PositionY, effect.LargePositionX, effect.LargePositionY),
              std::make_tuple(1.0f, 2.0f, 3.0f, 4.0f));
    const auto size = panel.GetSizePosition(101);
    EXPECT_EQ(std::tie(size.DefaultPositionY, size.MediumPositionY, size.LargePositionY),
              std::make_tuple(-100.0f, -150.0f, -240.0f));
    // A field that cannot be read does not cost the row: "x", the empty field and the type "same"
    // become 0, while "1e1" is read as 10.
    const auto mob = panel.GetFaceAdjustment(103);
    EXPECT_EQ(std::tie(mob.PositionX, mob.PositionY, mob.LargePositionX, mob.Type),
              std::make_tuple(0.0f, 0.0f, 10.0f, 0));
    // An unknown id gives a zeroed record, so callers need no check before asking.
    const auto missing = panel.GetSizePosition(999);
    EXPECT_EQ(std::tie(missing.Id, missing.DefaultPositionY), std::make_tuple(0, 0.0f));

    // A second read replaces the first; a header alone leaves the table empty.
    panel.ReadCharacterDefine(HEADER);
    EXPECT_TRUE(panel.CharacterFaceAdjustments().empty());
    EXPECT_TRUE(panel.CharacterNames().empty());
    // A first row that is a character is taken for the header.
    panel.ReadCharacterDefine("5,誰か,0,0,0,0,0,0,0,0,0,0,0,2\n");
    EXPECT_TRUE(panel.CharacterNames().empty());
}

TEST(DataPanelTest, NamesChoicesAndTheVoiceFlag) {
    DataPanel panel;
    // With no name set, the joining space is all that is left.
    EXPECT_EQ(panel.GetMyselfName(), " ");
    // The given name is passed first, but the result puts the family name in front.
    panel.SetName("ユイ", "春野");
    EXPECT_EQ(panel.GetMyselfName(), "春野 ユイ");
    panel.AddChoiceData({1, 2});
    panel.PlayVoice();
    // Init clears the choices but keeps the voice flag and the name, which must therefore survive
    // a restart of the panel's data.
    panel.Init();
    EXPECT_TRUE(panel.ChoiceDataList().empty());
    EXPECT_TRUE(panel.IsPlayVoice());
    EXPECT_EQ(panel.GetMyselfName(), "春野 ユイ");
}

TEST(DataPanelTest, TheDefineTableAndScreenEffectsLoadThroughTheAssetLoader) {
    // Declared before the panel, so the panel is destroyed while the world still stands.
    VRDA::Testing::Shell::ShellWorld world;
    auto& asset = world.Facades().Asset();
    DataPanel panel;

    // No text answer has been set yet, so the load must finish with false and not throw.
    const auto missing = panel.LoadCharacterDefine();
    world.Finish(missing);
    EXPECT_FALSE(missing.Result());

    asset.OnGetTextAsset.Answer(TextAnswer::Success(std::make_shared<Platform::Assets::TextAsset>(
        "novel_character_define", std::string(HEADER) + "7,リョウ,0,0,0,0,0,0,0,0,0,0,0,1\n")));
    const auto loaded = panel.LoadCharacterDefine();
    world.Finish(loaded);
    EXPECT_TRUE(loaded.Result());
    EXPECT_EQ(std::get<0>(asset.OnGetTextAsset.LastCall()), "novel_character_define");
    EXPECT_EQ(panel.CharacterNames().at(7), "リョウ");

    asset.OnGetPrefab.AnswerAlways(
        TemplateAnswer::Success(std::make_shared<Platform::Assets::TemplateReference>(
            "novel_screen_effect_003", "PackagedSkeletonGraphic",
            R"({"parts": [{"name": "root"}], "animations": [{"name": "effect", "duration": 1.0}]})")));
    // The second round finds effect 3 already held, so the loader is asked once in total. The
    // pattern pads the id to three digits: 3 becomes "003".
    for (int i = 0; i < 2; ++i) {
        const auto effect = panel.LoadScreenEffectData(3, "novel_screen_effect_{0:D3}");
        world.Finish(effect);
        EXPECT_TRUE(effect.IsCompletedSuccessfully());
    }
    EXPECT_EQ(asset.OnGetPrefab.CallCount(), 1u);
    EXPECT_EQ(std::get<0>(asset.OnGetPrefab.LastCall()), "novel_screen_effect_003");
    ASSERT_TRUE(panel.ScreenEffectDatas().contains(3));
    EXPECT_NE(panel.ScreenEffectDatas().at(3).Get(), nullptr);

    // An effect that cannot be had is left out.
    asset.OnGetPrefab.Answer(std::nullopt);
    // Uses an id not loaded before; effect 3 is already held and would not reach the loader.
    const auto absent = panel.LoadScreenEffectData(12, "novel_screen_effect_{0:D3}");
    world.Finish(absent);
    EXPECT_FALSE(panel.ScreenEffectDatas().contains(12));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::UI
