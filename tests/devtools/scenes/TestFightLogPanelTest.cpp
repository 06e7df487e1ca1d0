// The fight simulator's log panel: the log it writes for a fight, its estimate and pages, the page
// buttons, and the log file and folders it hands to the system.
#include <gtest/gtest.h>

#include "domain/fight/AttackResult.h"
#include "domain/system/Result.h"
#include "platform/core/Text.h"
#include "tests/devtools/scenes/TestFightWorld.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using Domain::Fight::Attacker;
using Domain::Fight::AttackResult;
using Domain::Fight::DamageInfo;
using Domain::Fight::Position;
using Domain::Fight::SkillNumber;
using UI::Scene::Test_Fight::SceneManager;
using UI::Scene::Test_Fight::UI::LogUIPanel;

// The rule between the log's blocks, with its line feed. The rule that opens the log is longer, at
// 81 signs, and is written out where it is expected.
const std::string LINE68 = std::string(68, '=') + "\n";

// The fight of the shipped fixtures, logged from its start.
void StartLog(LogUIPanel& panel) {
    // The fight goes through the scene's own parsers and builder, so the log is made from the same
    // data a real start would give. The fighters are then keyed by position, which is how the
    // panel receives them.
    const FixtureTexts texts;
    const SceneManager::BuiltFight built = SceneManager::BuildFight(
        SceneManager::ParseFightData(texts.fight), SceneManager::ParsePlayerFighters(texts.players),
        SceneManager::ParseEnemyFighters(texts.enemies));
    LogUIPanel::FighterMap map;
    for (const auto& [position, fighter] : built.fighters) {
        map.Add(position, fighter);
    }
    panel.CreateInitLog(map, *built.fight);
}

// Builds one attack. The number after the position is the change to the attacker's gauge and may
// be negative.
AttackResult Hit(std::int32_t attacker, Position::IType from, std::int32_t sp, SkillNumber::IType skill,
                 std::vector<DamageInfo> damages, bool last = false) {
    // Read before the list is moved into the result, since its size could not be relied on
    // afterwards. One damage entry makes a single-target attack; two make one that the log words
    // as hitting everyone.
    const bool single = damages.size() == 1;
    return AttackResult(Attacker(Domain::Fighter::FighterId(attacker), from, sp), skill, std::move(damages),
                        single, last);
}

Domain::System::IResult<std::vector<AttackResult>> Results(std::vector<AttackResult> results) {
    return Domain::System::Result::Success(std::move(results));
}

class LogPanel : public ::testing::Test {
protected:
    // Each test gets a freshly opened world, so no log carries over from another test.
    LogPanel() { world.Open(); }
    // Looks the panel up at each call, so no pointer is kept.
    LogUIPanel& Panel() { return *TestFightWorld::Panel(); }
    TestFightWorld world;
};

TEST_F(LogPanel, TheLogOfAFightOverTheShippedFixturesReadsAsWritten) {
    StartLog(Panel());
    // One last attack, followed through the text below: 950 damage against 900 HP leaves 0 and not
    // a negative number, the gauge goes from 0 to 10, and the heading carries the mark of the last
    // attack. Lines about the beaten fighter's HP are red.
    Panel().CreateAttackResultLog(Results({Hit(101, Position::PlayerLeader, 10, SkillNumber::Normal1,
                                               {DamageInfo(Position::EnemyThird, 950, true)}, true)}));
    const std::string expected = std::string(81, '=') + "\n" +
                                 "<color=#0000ff>[ステージデータ]</color>\n"
                                 "ファイトID:1001\n"
                                 "ファイトタイプ:曜日別\n"
                                 "消費FP:2\n"
                                 "難易度:NORMAL\n"
                                 "推奨ランク:10\n"
                                 "プレイヤー獲得Exp:120\n"
                                 "ファイター獲得Exp:80\n"
                                 "ファイター獲得親密度:5\n"
                                 "曜日:Monday\n"
                                 "ステージID:1\n"
                                 "ステージ属性:ブレイブ\n" +
                                 LINE68 +
                                 "<color=#0000ff>[ファイターデータ]</color>\n"
                                 "1.ハヤト , ID101, Rank 12, HP 1200, ATK 180, AGI 140\n"
                                 "2.レイ , ID102, Rank 11, HP 1100, ATK 200, AGI 130\n"
                                 "3.ツバサ , ID103, Rank 10, HP 1000, ATK 170, AGI 120\n"
                                 "1.敵:黒鉄 ジン , ID1, Rank 12, HP 1300, ATK 170, AGI 125\n"
                                 "2.敵:赤城 リュウ , ID2, Rank 11, HP 1150, ATK 160, AGI 115\n"
                                 "3.敵:港の用心棒 , ID3, Rank 9, HP 900, ATK 140, AGI 100\n" +
                                 LINE68 +
                                 "<color=#0000ff>[1ターン目(最後の攻撃)]</color>\n"
                                 "ハヤトの通常攻撃1(単体攻撃)、敵:港の用心棒に950ダメージを与えた。\n"
                                 "敵:港の用心棒を倒した。\n"
                                 "<color=#ff0000>敵:港の用心棒 残りHP0/900</color>\n"
                                 "<color=#0000ff>[1ターン目終了時]</color>\n"
                                 "ハヤト　HP 1200/1200　超必殺技ゲージ 10/100\n"
                                 "レイ　HP 1100/1100　超必殺技ゲージ 0/100\n"
                                 "ツバサ　HP 1000/1000　超必殺技ゲージ 0/100\n"
                                 "敵:黒鉄 ジン　HP 1300/1300　超必殺技ゲージ 0/100\n"
                                 "敵:赤城 リュウ　HP 1150/1150　超必殺技ゲージ 0/100\n"
                                 "<color=#ff0000>敵:港の用心棒　HP 0/900　超必殺技ゲージ 0/100</color>\n" +
                                 LINE68 + "経過時間(目安) 00:00:04";
    EXPECT_EQ(Panel().LogStr(), expected);
    EXPECT_EQ(TestFightWorld::Shown("CenterRoot/PageText"), "1/1");
    // The log is shorter than one page, so the view shows all of it and the counter reads 1/1.
    EXPECT_EQ(TestFightWorld::Shown("CenterRoot/LogView/LogText"), expected);
}

TEST_F(LogPanel, ASpecialSkillResetsTheGaugeAfterItsOwnChangeAndAFailureLogsNoTurns) {
    StartLog(Panel());
    // Two turns of the same fighter. The first takes the target from 1300 to 1200 HP and fills the
    // gauge to 30. The special skill takes another 300, leaving 900, and its change of -100 leaves
    // the gauge at 0, not at -70.
    Panel().CreateAttackResultLog(Results({
        Hit(102, Position::PlayerSecond, 30, SkillNumber::Skill1,
            {DamageInfo(Position::EnemyLeader, 100, false)}),
        Hit(102, Position::PlayerSecond, -100, SkillNumber::SpecialSkill1,
            {DamageInfo(Position::EnemyLeader, 300, false), DamageInfo(Position::EnemySecond, 300, false)}),
    }));
    const std::string& log = Panel().LogStr();
    // Each search spans two neighbouring fighters' lines, so it also shows that the first
    // fighter's gauge is untouched by the second one's attacks.
    EXPECT_NE(log.find("[1ターン目終了時]</color>\nハヤト　HP 1200/1200　超必殺技ゲージ 0/100\nレイ　HP "
                       "1100/1100　超必殺技ゲージ 30/100\n"),
              std::string::npos);
    EXPECT_NE(
        log.find(
            "レイの超必殺技1(全体攻撃)、敵:黒鉄 ジンに300ダメージを与えた。\n敵:黒鉄 ジン 残りHP900/1300\n"),
        std::string::npos);
    EXPECT_NE(log.find("[2ターン目終了時]</color>\nハヤト　HP 1200/1200　超必殺技ゲージ 0/100\nレイ　HP "
                       "1100/1100　超必殺技ゲージ 0/100\n"),
              std::string::npos);
    EXPECT_TRUE(log.ends_with("経過時間(目安) 00:00:11"));

    // The old log is cleared first, so the text saved next holds only the new fight's opening.
    Panel().OnClickTextLogClearButton();
    StartLog(Panel());
    const std::string started = Panel().LogStr();
    Panel().CreateAttackResultLog(Domain::System::Result::Unexpected<std::vector<AttackResult>>(
        std::make_exception_ptr(std::runtime_error("x"))));
    // A failed result still closes the log: the opening is kept, and a rule and an estimate of
    // zero follow it with no turn between them.
    EXPECT_EQ(Panel().LogStr(), started + LINE68 + "経過時間(目安) 00:00:00");
}

TEST(LogUIPanelTest, EstimatesAreWholeSecondsAndPagesEndAtALineFeedPastTheCount) {
    // 3661 s is one hour, one minute and one second. Fractions are dropped, not rounded, so 59.9
    // gives 59. From a full day on, the days stand in front: 90000 s is 86400 and 3600, one day
    // and one hour.
    EXPECT_EQ(LogUIPanel::FormatElapsed(3661.0F), "01:01:01");
    EXPECT_EQ(LogUIPanel::FormatElapsed(59.9F), "00:00:59");
    EXPECT_EQ(LogUIPanel::FormatElapsed(90000.0F), "1.01:00:00");

    struct Case {
        std::string text;
        std::int32_t count;
        std::vector<std::string> pages;
    };
    // The count is the least length of a page that is followed by another, not its limit. With a
    // count of 3, the first page of the second case runs on to the line feed after six letters,
    // and that line feed opens the next page. Text with no line feed past the count stays whole,
    // and empty text gives no pages.
    const std::vector<Case> cases{
        {"abc\ndef", 100, {"abc\ndef"}},
        {"abcdef\ngh\nij", 3, {"abcdef", "\ngh", "\nij"}},
        {"abcdefgh", 3, {"abcdefgh"}},
        {"", 10, {}},
        // UTF-16 units, not bytes: three kana are three units.
        {"ああああ\nい", 3, {"ああああ", "\nい"}},
        // A pair is never cut: the count point moves back to its start.
        {"😀😀\nx", 1, {"😀😀", "\nx"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogUIPanel::Split(c.text, c.count), c.pages) << c.text;
    }
}

TEST_F(LogPanel, PageButtonsWrapAroundTheLog) {
    StartLog(Panel());
    std::vector<AttackResult> hits;
    // Eighty turns of one damage each make the log long enough for several pages without beating
    // the target, who has 1300 HP.
    for (int i = 0; i < 80; ++i) {
        hits.push_back(Hit(101, Position::PlayerLeader, 1, SkillNumber::Normal2,
                           {DamageInfo(Position::EnemyLeader, 1, false)}));
    }
    Panel().CreateAttackResultLog(Results(std::move(hits)));
    const std::size_t pages = Panel().LogTextList().size();
    // With fewer than three pages, the last page and the second would be the same and the steps
    // below would prove less.
    ASSERT_GE(pages, 3U);
    const std::string count = "/" + std::to_string(pages);
    // The presses build on each other from page 1: left wraps to the last page, right wraps back
    // to 1, and right again goes to 2.
    for (const auto& [button, expected] : std::vector<std::pair<const char*, std::size_t>>{
             {"LeftRoot/LeftButton", pages}, {"RightRoot/RightButton", 1}, {"RightRoot/RightButton", 2}}) {
        world.Press(button);
        world.Host().Step(1);
        EXPECT_EQ(TestFightWorld::Shown("CenterRoot/PageText"), std::to_string(expected) + count) << button;
        // The counter starts at 1 and the list at 0, hence the step down by one.
        EXPECT_EQ(TestFightWorld::Shown("CenterRoot/LogView/LogText"), Panel().LogTextList()[expected - 1]);
    }
    // A page is cut only at a line feed past the count, so the first one may be longer than 10000
    // units but not shorter.
    EXPECT_GE(Platform::Text::Utf16Length(Panel().LogTextList()[0]), 10000U);
}

TEST_F(LogPanel, TheLogFileHoldsTheLogWithItsMarkAndNoTagsAndItsFolderOpens) {
    Platform::Log::ScopedCapture log;
    // With nothing logged yet, the button only reports that there is no log and opens no folder.
    world.Press("RightRoot/LogOutputButton");
    world.Host().Step(1);
    EXPECT_TRUE(log.Contains(LogUIPanel::NO_LOG));
    EXPECT_TRUE(world.launcher.launched.empty());

    StartLog(Panel());
    Panel().CreateAttackResultLog(Results({Hit(101, Position::PlayerLeader, 10, SkillNumber::Normal1,
                                               {DamageInfo(Position::EnemyThird, 950, true)}, true)}));
    world.Press("RightRoot/LogOutputButton");
    world.Host().Step(1);
    // Made absolute and normalised, so that it can be compared as text with the path in the log
    // and in the launch.
    const auto folder = std::filesystem::absolute(world.WorkingFolder() / "Log").lexically_normal();
    const std::string file = ReadFile(folder / "AttackResultLog.txt");
    // The file is the UTF-8 byte order mark, the log without its colour tags and one closing line
    // feed.
    EXPECT_EQ(file, "\xEF\xBB\xBF" + LogUIPanel::StripColorTags(Panel().LogStr()) + "\n");
    EXPECT_EQ(file.find("<color"), std::string::npos);
    // This line is red in the panel. In the file it must begin straight after the line feed, so
    // the tag is gone and the text is kept.
    EXPECT_NE(file.find("\n敵:港の用心棒 残りHP0/900\n"), std::string::npos);
    EXPECT_TRUE(log.Contains((folder / "AttackResultLog.txt").string()));
    ASSERT_EQ(world.launcher.launched.size(), 1U);
    EXPECT_EQ(world.launcher.launched[0],
              (std::vector<std::string>{"xdg-open", folder.lexically_normal().string()}));

    world.Press("RightRoot/OpenJsonFolderButton");
    world.Host().Step(1);
    ASSERT_EQ(world.launcher.launched.size(), 2U);
    // Joining an empty name adds a trailing separator, which normalising keeps, so the expected
    // folder ends in a slash.
    EXPECT_EQ(
        world.launcher.launched[1],
        (std::vector<std::string>{
            "xdg-open", std::filesystem::absolute(world.FixtureFolder() / "").lexically_normal().string()}));
    // With the folder gone, the button logs that and starts nothing, so the launches stay at two.
    std::filesystem::remove_all(world.FixtureFolder());
    world.Press("RightRoot/OpenJsonFolderButton");
    world.Host().Step(1);
    EXPECT_TRUE(log.Contains(LogUIPanel::NO_FOLDER));
    EXPECT_EQ(world.launcher.launched.size(), 2U);
}

TEST_F(LogPanel, AFailingWriteOrBrowserIsLoggedAndKeepsThePanel) {
    StartLog(Panel());
    Panel().CreateAttackResultLog(Results({}));
    // A folder standing where the log file should go makes the write fail on demand.
    std::filesystem::create_directories(world.WorkingFolder() / "Log" / "AttackResultLog.txt");
    Platform::Log::ScopedCapture log;
    world.Press("RightRoot/LogOutputButton");
    world.Host().Step(1);
    EXPECT_TRUE(log.Contains("could not be written"));
    // A failed write stops before the folder is opened, and the log in the panel is kept.
    EXPECT_TRUE(world.launcher.launched.empty());
    EXPECT_FALSE(Panel().LogStr().empty());

    // Clears the obstacle, so this time the write can succeed and only the launch is made to fail.
    std::filesystem::remove(world.WorkingFolder() / "Log" / "AttackResultLog.txt");
    world.launcher.starts = false;
    world.Press("RightRoot/LogOutputButton");
    world.Host().Step(1);
    EXPECT_TRUE(log.Contains("no file browser opened"));
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing
