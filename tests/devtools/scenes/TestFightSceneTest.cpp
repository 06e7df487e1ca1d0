// The developer scenes by name and the fight simulator: how its fixtures become the domain's fight,
// what a bad fixture does to a run, and a run through the panel's button.
#include <gtest/gtest.h>

#include <functional>

#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/IPlayerTeam.h"
#include "tests/devtools/scenes/TestFightWorld.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using UI::Scene::Test_Fight::SceneManager;

// Throws when the searched text is absent, so a case cannot pass on a fixture it never changed.
// Only the first match is replaced, and the text is taken by value, so callers must assign the
// result back.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::runtime_error("the fixture has no " + from);
    }
    return text.replace(at, from.size(), to);
}

// A developer scene is opened only when the user file both enables development and names a scene.
// Either setting alone leaves the fallback, here SPL001.
TEST(DeveloperScenesTest, TheStartSceneSettingOpensANamedDeveloperSceneOnlyWithDevelopmentOn) {
    struct Case {
        const char* settings;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"", "SPL001"},
        {"[development]\nstart_scene = \"Test_Fight\"\n", "SPL001"},
        {"[development]\nenabled = true\n", "SPL001"},
        {"[development]\nenabled = true\nstart_scene = \"Test_Fight\"\n", "Test_Fight"},
    };
    Tests::Support::TempDirectory directory;
    const auto user = directory.Path() / "settings.toml";
    // The same file is rewritten for each case, and the settings are built after the write so that
    // they read the new text.
    for (const Case& c : cases) {
        WriteFile(user, c.settings);
        const Platform::Settings settings({Platform::Settings::DefaultSources().defaults, user});
        EXPECT_EQ(DeveloperScenes::ChooseFirstScene(settings, "SPL001"), c.expected) << c.settings;
    }
    // Two letters of the scene name are swapped. With development on, an unknown name has to throw
    // instead of falling back to SPL001.
    WriteFile(user, "[development]\nenabled = true\nstart_scene = \"Test_Fihgt\"\n");
    const Platform::Settings settings({Platform::Settings::DefaultSources().defaults, user});
    try {
        DeveloperScenes::ChooseFirstScene(settings, "SPL001");
        ADD_FAILURE() << "an unknown developer scene was accepted";
    } catch (const Platform::ArgumentException& e) {
        // The message must quote the wrong name and also contain the right one. The misspelled
        // name does not contain "Test_Fight", so the second search can only match a name the
        // message offers in addition.
        EXPECT_NE(std::string(e.what()).find("\"Test_Fihgt\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Test_Fight"), std::string::npos) << e.what();
    }
}

// Each case feeds one edited set of texts through two paths: written to disk and run through the
// panel, which yields the log, and parsed directly into a built fight. A check can therefore look
// at log lines, domain values or both.
TEST(TestFightSceneTest, FixturesMapOntoTheDomainFightAsTheSimulatorSuppliesIt) {
    struct Case {
        const char* what;
        std::function<void(FixtureTexts&)> edit;
        // Checks the fight built from the edited files and the log a run of them writes.
        std::function<void(const SceneManager::BuiltFight&, const std::string& log)> check;
    };
    // The first entry of the fight is the first player fighter. It is cast to the player interface
    // because the special skill, the normal skill and the gauge are read through that interface.
    const auto leader = [](const SceneManager::BuiltFight& built) {
        return std::dynamic_pointer_cast<const Domain::Fight::IPlayerFighter>(built.fighters.at(0).second);
    };
    // The fixture's power is divided by ten and the remainder dropped: 1500 becomes 150, 15
    // becomes 1 and 9 becomes 0.
    const auto specialPower = [leader](std::int32_t power, std::int32_t expected) {
        return Case{"special skill power",
                    [power](FixtureTexts& t) {
                        t.players =
                            ReplaceFirst(t.players, "\"power\": 1500", "\"power\": " + std::to_string(power));
                    },
                    [leader, expected](const SceneManager::BuiltFight& built, const std::string&) {
                        EXPECT_EQ(leader(built)->SpecialSkillPower().Value(), expected);
                    }};
    };
    // One value is put into both the gauge a normal skill supplies and the gauge the fighter
    // starts with, since both are held to the range 0 to 100. So 150 becomes 100 and -5 becomes 0
    // in each.
    const auto supply = [leader](std::int32_t value, std::int32_t expected) {
        return Case{"gauge supply and start",
                    [value](FixtureTexts& t) {
                        t.players = ReplaceFirst(t.players, "\"supply_sp\": 10",
                                                 "\"supply_sp\": " + std::to_string(value));
                        t.players =
                            ReplaceFirst(t.players, "\"power\": 0", "\"power\": " + std::to_string(value));
                    },
                    [leader, expected](const SceneManager::BuiltFight& built, const std::string&) {
                        EXPECT_EQ(leader(built)->Normal1()->SupplySp().Value(), expected);
                        EXPECT_EQ(leader(built)->Power().Value(), expected);
                    }};
    };
    const std::vector<Case> cases{
        {"an intruder fight",
         [](FixtureTexts& t) { t.fight = ReplaceFirst(t.fight, "\"fight_type\": 0", "\"fight_type\": 1"); },
         [](const SceneManager::BuiltFight&, const std::string& log) {
             EXPECT_NE(log.find("ファイトタイプ:乱入ファイト\n"), std::string::npos);
         }},
        {"a weekday", [](FixtureTexts& t) { t.fight = ReplaceFirst(t.fight, "\"week\": 1", "\"week\": 5"); },
         [](const SceneManager::BuiltFight&, const std::string& log) {
             EXPECT_NE(log.find("曜日:Friday\n"), std::string::npos);
         }},
        {"any stage is the fixed one",
         [](FixtureTexts& t) {
             // The fixture asks for stage 7 with attribute 2, yet the log must still report stage
             // 1 and its own attribute: the simulator does not take the stage from the file.
             t.fight = ReplaceFirst(t.fight, "\"stage_id\": 1", "\"stage_id\": 7");
             t.fight = ReplaceFirst(t.fight, "\"attribute\": 4", "\"attribute\": 2");
         },
         [](const SceneManager::BuiltFight&, const std::string& log) {
             EXPECT_NE(log.find("ステージID:1\nステージ属性:ブレイブ\n"), std::string::npos);
         }},
        specialPower(1500, 150),
        specialPower(15, 1),
        specialPower(9, 0),
        supply(150, 100),
        supply(-5, 0),
        {"a fourth entry takes no part, however bad",
         [](FixtureTexts& t) {
             // The last bracket closes the outer array, so inserting just before it appends a
             // fourth element and keeps the JSON valid.
             const std::size_t end = t.players.rfind(']');
             t.players.insert(end, ",{\"id\": 999, \"hp\": -1}");
         },
         [](const SceneManager::BuiltFight& built, const std::string& log) {
             // Three fighters a side make six. The extra entry has a negative HP, so the run
             // reaching its elapsed time line shows that the entry was passed over before its
             // values were checked.
             EXPECT_EQ(built.fighters.size(), 6U);
             EXPECT_EQ(log.find("ID999"), std::string::npos);
             EXPECT_NE(log.find("経過時間(目安) "), std::string::npos);
         }},
    };
    // One world serves all the cases, because each case overwrites all three fixture files before
    // its run.
    TestFightWorld world;
    world.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Constructed inside the loop to read the shipped files again; otherwise the edits of
        // earlier cases would pile up.
        FixtureTexts texts;
        c.edit(texts);
        world.Write(texts);
        world.Run();
        const SceneManager::BuiltFight built = SceneManager::BuildFight(
            SceneManager::ParseFightData(texts.fight), SceneManager::ParsePlayerFighters(texts.players),
            SceneManager::ParseEnemyFighters(texts.enemies));
        c.check(built, TestFightWorld::Panel()->LogStr());
    }
}

// A case can spoil the fixtures in two ways: edit changes the texts before they are written, and
// files changes the folder afterwards. Either may be left empty and is then skipped. Whatever the
// fault, the run has to end, log the reason and leave the panel without text or pages.
TEST(TestFightSceneTest, ABadFixtureEndsTheRunWithTheErrorLoggedAndNothingShown) {
    struct Case {
        const char* what;
        std::function<void(FixtureTexts&)> edit;
        std::function<void(TestFightWorld&)> files;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"no folder",
         {},
         [](TestFightWorld& w) { std::filesystem::remove_all(w.FixtureFolder()); },
         "フォルダがありません"},
        {"no file",
         {},
         [](TestFightWorld& w) { std::filesystem::remove(w.FixtureFolder() / "EnemyFightersData.json"); },
         "EnemyFightersData.json could not be opened"},
        {"not JSON",
         [](FixtureTexts& t) { t.fight = "{\"fight_id\": "; },
         {},
         "FightData.json is not a valid"},
        {"a text for a number",
         [](FixtureTexts& t) { t.fight = ReplaceFirst(t.fight, "1001", "\"x\""); },
         {},
         "FightData.json is not a valid"},
        {"FP 11",
         [](FixtureTexts& t) {
             t.fight = ReplaceFirst(t.fight, "\"consumed_fp\": 2", "\"consumed_fp\": 11");
         },
         {},
         "could not be built"},
        {"difficulty 4",
         [](FixtureTexts& t) { t.fight = ReplaceFirst(t.fight, "\"difficulty\": 1", "\"difficulty\": 4"); },
         {},
         "could not be built"},
        {"negative HP",
         [](FixtureTexts& t) { t.enemies = ReplaceFirst(t.enemies, "\"hp\": 900", "\"hp\": -1"); },
         {},
         "could not be built"},
        {"two fighters",
         [](FixtureTexts& t) {
             // Cuts the third player out by text: find its id, go back to its opening brace, then
             // to the comma before that, keep what precedes the comma and close the array again. A
             // list of 101, 102 and 103 becomes a valid list of two.
             const std::size_t third = t.players.find("\"id\": 103");
             const std::size_t open = t.players.rfind('{', third);
             t.players = t.players.substr(0, t.players.rfind(',', open)) + "\n]\n";
         },
         {},
         "three player and three enemy fighters"},
        {"no buff object",
         [](FixtureTexts& t) { t.players = ReplaceFirst(t.players, "\"buff\"", "\"buffs\""); },
         {},
         "has no buff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case brings back a folder or file the last case removed, and gives
        // a panel that no earlier run has written to.
        TestFightWorld world;
        world.Open();
        FixtureTexts texts;
        if (c.edit) {
            c.edit(texts);
        }
        // Must come before the files step, since writing afterwards would put a deleted fixture
        // file back.
        world.Write(texts);
        if (c.files) {
            c.files(world);
        }
        // Started after the scene is open, so that a message from opening it cannot satisfy the
        // check.
        Platform::Log::ScopedCapture log;
        world.Run();
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_TRUE(TestFightWorld::Panel()->LogStr().empty());
        EXPECT_TRUE(TestFightWorld::Panel()->LogTextList().empty());
    }
}

// The press only starts the run; the fight itself comes on a later frame. That leaves a stretch in
// which the buttons can be pressed again, and this test presses both run and clear during it.
TEST(TestFightSceneTest, ARunWaitsForTheUseCaseFramesLongAndIgnoresASecondPress) {
    TestFightWorld world;
    SceneManager& scene = world.Open();
    Platform::Log::ScopedCapture log;
    world.Press("LeftRoot/RunButton");
    ASSERT_TRUE(scene.IsRunning()) << "the fight is played on a later frame";
    EXPECT_TRUE(TestFightWorld::Panel()->IsAwaitingAttackResults())
        << "the start of the log waits for the fight";
    // A copy of the log as it stands before the fight, compared with the finished log at the end.
    const std::string started = TestFightWorld::Panel()->LogStr();
    // Pressed again in the same frame, as the buttons would.
    TestFightWorld::Panel()->OnClickRunButton();
    // Clearing is refused as well while a run is going on, or the start of the log would be lost.
    TestFightWorld::Panel()->OnClickTextLogClearButton();
    EXPECT_TRUE(log.Contains("the run button waits until it has ended"));
    world.Host().RunUntil([&scene] { return !scene.IsRunning(); }, 300);
    ASSERT_FALSE(scene.IsRunning());

    const auto* panel = TestFightWorld::Panel();
    // Searching backwards from position 0 can match only at the very beginning, so this tests that
    // the finished log starts with the text copied earlier. A restart or a clear in between would
    // have to reproduce that text to pass.
    EXPECT_EQ(panel->LogStr().rfind(started, 0), 0U) << "neither press took the running log";
    EXPECT_NE(panel->LogStr().find("ターン目(最後の攻撃)"), std::string::npos);
    ASSERT_FALSE(panel->LogTextList().empty());
    // The finished log opens on its first page. With four pages, for example, the page text reads
    // "1/4".
    EXPECT_EQ(TestFightWorld::Shown("CenterRoot/PageText"),
              "1/" + std::to_string(panel->LogTextList().size()));
    EXPECT_EQ(TestFightWorld::Shown("CenterRoot/LogView/LogText"), panel->LogTextList().front());
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing
