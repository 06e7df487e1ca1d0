/*
 * Builds the text log of a simulated fight and shows it page by page. CreateInitLog writes the
 * opening blocks into m_logStr and fills m_logFighterMap; CreateAttackResultLog then replays the
 * results against those entries, appends its blocks and cuts the text into m_logTextList, from
 * which ShowPage and the arrow buttons read. The first must therefore run before the second, and
 * m_awaitingAttackResults keeps Clear from emptying this shared state in between. The file button
 * works from m_logStr, not from the pages.
 */
#include "devtools/scenes/test_fight/ui/LogUIPanel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "domain/card/Attribute.h"
#include "domain/fight/DayOfTheWeek.h"
#include "domain/fight/Difficulty.h"
#include "domain/fight/SkillNumber.h"
#include "domain/fight/Type.h"
#include "domain/fight/stage/IStage.h"
#include "domain/fighter/HPExt.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/TimeSpan.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Test_Fight::UI {

namespace {

using Domain::Fight::Position;
using Domain::Fight::SkillNumber;

// The builders below close a colour before the line feed, so a page cut at a line feed does not
// split a coloured span. StripColorTags has to list whatever colours are used here.
constexpr const char* BLUE = "<color=#0000ff>";
constexpr const char* RED = "<color=#ff0000>";
constexpr const char* END_COLOR = "</color>";
constexpr const char* IDEOGRAPHIC_SPACE = "\u3000";

std::string Line(std::size_t equals) {
    return std::string(equals, '=') + "\n";
}

std::string Number(std::int64_t value) {
    return Platform::Text::Format::ToString(value);
}

// A type without a case gives an empty text, so its log line ends after the label.
std::string FightTypeText(Domain::Fight::Type type) {
    switch (type) {
        case Domain::Fight::Type::ByDayOfTheWeek:
            return "曜日別";
        case Domain::Fight::Type::OutbreakBattle:
            return "乱入ファイト";
        default:
            return {};
    }
}

// A value outside the enumerators is written as its number, so an unexpected day still shows up in
// the log.
std::string DayText(Domain::Fight::DayOfTheWeek day) {
    using Domain::Fight::DayOfTheWeek;
    switch (day) {
        case DayOfTheWeek::Non:
            return "Non";
        case DayOfTheWeek::Monday:
            return "Monday";
        case DayOfTheWeek::Tuesday:
            return "Tuesday";
        case DayOfTheWeek::Wednesday:
            return "Wednesday";
        case DayOfTheWeek::Thursday:
            return "Thursday";
        case DayOfTheWeek::Friday:
            return "Friday";
        case DayOfTheWeek::Saturday:
            return "Saturday";
        case DayOfTheWeek::Sunday:
            return "Sunday";
        default:
            return Number(static_cast<std::int32_t>(day));
    }
}

// What one skill adds to the log: its label, its playback seconds and whether it empties the
// special gauge.
struct SkillEntry {
    std::string text;
    float time = 0;
    bool special = false;
};

// An unknown skill gives an empty label, no time and no gauge reset; its turn is still logged.
SkillEntry SkillOf(SkillNumber::IType skill) {
    switch (skill) {
        case SkillNumber::Normal1:
            return {"通常攻撃1", LogUIPanel::NORMAL_ATTACK_TIME};
        case SkillNumber::Normal2:
            return {"通常攻撃2", LogUIPanel::NORMAL_ATTACK_TIME};
        case SkillNumber::Skill1:
            return {"必殺技1", LogUIPanel::SP_ATTACK_TIME};
        case SkillNumber::Skill2:
            return {"必殺技2", LogUIPanel::SP_ATTACK_TIME};
        case SkillNumber::SpecialSkill1:
            return {"超必殺技1", LogUIPanel::SSP_ATTACK_TIME, true};
        case SkillNumber::SpecialSkill2:
            return {"超必殺技2", LogUIPanel::SSP_ATTACK_TIME, true};
        case SkillNumber::SpecialSkill3:
            return {"超必殺技3", LogUIPanel::SSP_ATTACK_TIME, true};
        default:
            return {};
    }
}

// HP after a hit, never below 0; a negative damage heals.
std::int32_t Remaining(std::int32_t hp, std::int32_t damage) {
    // Subtracts in 64 bits because a negative damage could overflow 32. HP 100 with damage 130
    // gives 0, and with damage -30 gives 130; the maximum HP of the fighter is not applied as a
    // limit here.
    const std::int64_t rest = std::int64_t{hp} - damage;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(rest, 0, std::numeric_limits<std::int32_t>::max()));
}

std::string Red(const std::string& text) {
    return RED + text + END_COLOR;
}

// Starts xdg-open on folder: the folder is one argument, never read by a shell.
void OpenFolder(const std::filesystem::path& folder) {
    // A failed launch is only logged; the caller gets no result.
    if (!Platform::Device::UrlOpener::Launcher().Launch({"xdg-open", folder.string()})) {
        Platform::Log::Error("no file browser opened " + folder.string());
    }
}

}  // namespace

// Appends to m_logStr instead of replacing it, so text left from an earlier fight stays in front
// unless Clear ran first.
void LogUIPanel::CreateInitLog(const FighterMap& fighterMap, const Domain::Fight::IFight& fight) {
    m_time = 0;
    // From here on Clear is refused until CreateAttackResultLog ends.
    m_awaitingAttackResults = true;
    std::string log = Line(81);
    log += std::string(BLUE) + "[ステージデータ]" + END_COLOR + "\n";
    log += "ファイトID:" + Number(fight.Id().Value()) + "\n";
    log += "ファイトタイプ:" + FightTypeText(fight.Type()) + "\n";
    log += "消費FP:" + Number(fight.ConsumedFp().Value()) + "\n";
    log += "難易度:" + Domain::Fight::Difficulty::NameOf(fight.Difficultly()).Value() + "\n";
    log += "推奨ランク:" + Number(fight.RecommendRank().Value()) + "\n";
    log += "プレイヤー獲得Exp:" + Number(fight.PlayerAcquiredExp().Value()) + "\n";
    log += "ファイター獲得Exp:" + Number(fight.FighterAcquiredExp().Value()) + "\n";
    log += "ファイター獲得親密度:" + Number(fight.FighterAcquiredFriendship().Value()) + "\n";
    log += "曜日:" + DayText(fight.DayType()) + "\n";
    log += "ステージID:" + Number(fight.Stage()->Id().Value()) + "\n";
    log += "ステージ属性:" + Domain::Card::Attribute::NameOf(fight.Stage()->Attribute()).Value() + "\n";
    log += Line(68);
    log += std::string(BLUE) + "[ファイターデータ]" + END_COLOR + "\n";

    for (const auto& [position, fighter] : fighterMap) {
        const std::int32_t number = Position::Value(position);
        const std::string name = fighter->Name().Value();
        // Position values below 3 are the player's side; the others get the enemy prefix.
        const std::string displayName = number < 3 ? name : "敵:" + name;
        // Both sides count from 1: position 1 gives 1 % 3 + 1 = 2, and position 4 also gives 2,
        // told apart by the prefix.
        const std::string positionText = Number(number % 3 + 1) + "." + displayName;
        const std::int32_t hp = Domain::Fighter::IntValue(fighter->HP());
        // The entry is keyed by the position value, which is how attackers and targets are looked
        // up later. HP starts at the maximum and the gauge at 0.
        m_logFighterMap.Set(number, LogFighterData{.PositionText = positionText,
                                                   .Hp = hp,
                                                   .MaxHp = hp,
                                                   .Name = displayName,
                                                   .Id = fighter->Id().Value(),
                                                   .SspPoint = 0});
        log += positionText + " , ID" + Number(fighter->Id().Value()) + ", Rank " +
               Number(fighter->Rank().Value()) + ", HP " +
               Platform::Text::Format::ToString(fighter->HP().Value()) + ", ATK " +
               Number(fighter->Attack().Value()) + ", AGI " + Number(fighter->Agility().Value()) + "\n";
    }
    m_logStr += log;
}

// Replays the actions in order on the entries of m_logFighterMap. HP and gauge are tracked here
// from damage and gain, so the entries must hold the state that CreateInitLog gave them.
void LogUIPanel::CreateAttackResultLog(
    const Domain::System::IResult<std::vector<Domain::Fight::AttackResult>>& results) {
    // However this ends, the started log no longer waits.
    struct Done {
        // A reference to the member, so the destructor resets the real flag on every way out of
        // the function, an exception included. Without it Clear could stay refused.
        bool& awaiting;
        ~Done() { awaiting = false; }
    } done{m_awaitingAttackResults};
    std::string log;
    // Counts actions across all the result vectors, not per vector.
    std::int32_t turn = 1;
    for (const std::vector<Domain::Fight::AttackResult>& attackResults : results) {
        for (const Domain::Fight::AttackResult& result : attackResults) {
            LogFighterData& attacker = m_logFighterMap[Position::Value(result.Attacker().Position())];
            // The gain is added before the special check below, so a special skill ends its turn
            // at 0 and its own gain is dropped with the rest.
            attacker.SspPoint += result.Attacker().SPIncreasePoint();
            log += Line(68);
            log += std::string(BLUE) + "[" + Number(turn) + "ターン目" +
                   (result.IsLastAttack() ? "(最後の攻撃)" : "") + "]" + END_COLOR + "\n";
            const std::string area = result.IsSingle() ? "単体攻撃" : "全体攻撃";
            const SkillEntry skill = SkillOf(result.SkillNumber());
            // The estimate grows once per action and once more per knock-out: a normal attack that
            // knocks out one target adds 3 + 1 = 4 seconds, a special skill that knocks out three
            // adds 7 + 3 = 10.
            m_time += skill.time;
            if (skill.special) {
                attacker.SspPoint = 0;
            }
            for (const Domain::Fight::DamageInfo& damage : result.Damages()) {
                LogFighterData& target = m_logFighterMap[Position::Value(damage.Position())];
                log += attacker.Name + "の" + skill.text + "(" + area + ")、" + target.Name + "に" +
                       Number(damage.Damage()) + "ダメージを与えた。\n";
                // The knock-out line follows the IsDead flag of the result, while the red colour
                // below follows the HP tracked here.
                if (damage.IsDead()) {
                    log += target.Name + "を倒した。\n";
                    m_time += DEAD_TIME;
                }
                // Must come before the remaining HP is written, since that line shows the state
                // after the hit.
                target.Hp = Remaining(target.Hp, damage.Damage());
                const std::string rest =
                    target.Name + " 残りHP" + Number(target.Hp) + "/" + Number(target.MaxHp);
                log += (target.Hp == 0 ? Red(rest) : rest) + "\n";
            }
            log += std::string(BLUE) + "[" + Number(turn) + "ターン目終了時]" + END_COLOR + "\n";
            // Lists every entry, not just those hit, once all damage of the action has been
            // applied.
            for (const auto& [number, fighter] : m_logFighterMap) {
                const std::string line = fighter.Name + IDEOGRAPHIC_SPACE + "HP " + Number(fighter.Hp) + "/" +
                                         Number(fighter.MaxHp) + IDEOGRAPHIC_SPACE + "超必殺技ゲージ " +
                                         Number(fighter.SspPoint) + "/100";
                log += (fighter.Hp < 1 ? Red(line) : line) + "\n";
            }
            ++turn;
        }
    }
    log += Line(68);
    log += "経過時間(目安) " + FormatElapsed(m_time);
    m_logStr += log;

    // Pages are cut from the whole of m_logStr, so the opening blocks from CreateInitLog are part
    // of the first page onwards.
    m_logTextList = Split(m_logStr, PAGE_LENGTH);
    m_currentPageIndex = 0;
    // The closing lines make the text non-empty, so there is at least one page and this index is
    // never negative here.
    m_maxPageIndex = static_cast<std::int32_t>(m_logTextList.size()) - 1;
    ShowPage();
}

// Counts in UTF-16 units but cuts at byte offsets of the UTF-8 text. With count 2, "ab\ncd\nef"
// becomes "ab", "\ncd" and "\nef"; joined again, the pages give the original text. An empty text
// gives no pages.
std::vector<std::string> LogUIPanel::Split(std::string_view text, std::int32_t count) {
    std::vector<std::string> pages;
    // A negative count is treated as 0, which would otherwise turn into a huge unsigned length.
    const std::size_t units = count < 0 ? 0 : static_cast<std::size_t>(count);
    while (!text.empty()) {
        // A remainder shorter than the count is the last page.
        if (Platform::Text::Utf16Length(text) < units) {
            pages.emplace_back(text);
            break;
        }
        const std::size_t point = Platform::Text::Utf8OffsetOfUtf16(text, units);
        // Searching from the counted point lets a page run longer than the count, up to the end of
        // its line, so lines stay whole.
        const std::size_t lineFeed = text.find('\n', point);
        // A page never ends empty: with no unit counted the first line feed after the start ends it.
        const std::size_t end = lineFeed == 0 ? text.find('\n', 1) : lineFeed;
        if (end == std::string_view::npos) {
            pages.emplace_back(text);
            break;
        }
        pages.emplace_back(text.substr(0, end));
        // The line feed itself stays in the text. The next round starts with it, which is why a
        // find at offset 0 needs the special case above.
        text.remove_prefix(end);
    }
    return pages;
}

std::string LogUIPanel::FormatElapsed(float seconds) {
    // The fraction is dropped, not rounded: 125.9 becomes 125, two minutes and five seconds.
    const double whole = std::trunc(static_cast<double>(seconds));
    return Platform::Text::Format::ToString(Platform::TimeSpan::FromSeconds(whole));
}

// Removes exactly these five tags wherever they occur, black and green included although the
// builders here write only blue and red. A tag in another colour would stay in the text.
std::string LogUIPanel::StripColorTags(std::string_view log) {
    std::string cleaned(log);
    for (const char* tag :
         {"<color=#000000>", "<color=#ff0000>", "<color=#00ff00>", "<color=#0000ff>", "</color>"}) {
        cleaned = Platform::Text::Replace(cleaned, tag, "");
    }
    return cleaned;
}

void LogUIPanel::Clear() {
    // The pending CreateAttackResultLog still needs the opening text and the fighter entries, so
    // they may not be emptied now.
    if (m_awaitingAttackResults) {
        Platform::Log::Info("a fight is being simulated: its log is kept until the run has ended");
        return;
    }
    // m_logTextList and the page indexes are left alone, so the arrow buttons can still bring back
    // the pages of the last finished fight.
    m_logStr.clear();
    if (m_parts.logText != nullptr) {
        m_parts.logText->SetText({});
    }
    m_logFighterMap.Clear();
    m_time = 0;
}

void LogUIPanel::OnClickRunButton() {
    // Comes before the handlers because CreateInitLog appends. If Clear refuses, the handlers are
    // called all the same.
    Clear();
    // Handlers run on; their tasks are not awaited.
    for (const RunHandler& handler : m_onClickRunButtonEvent) {
        // An empty std::function would throw when called, so it is passed over.
        if (handler) {
            Platform::Task<void> run = handler();
        }
    }
}

void LogUIPanel::OnClickTextLogClearButton() {
    Clear();
}

void LogUIPanel::OnClickRightButton() {
    if (m_logTextList.empty()) {
        return;
    }
    // Wraps around: with three pages the last index is 2, and a step right from there leads to 0.
    m_currentPageIndex = m_currentPageIndex >= m_maxPageIndex ? 0 : m_currentPageIndex + 1;
    ShowPage();
}

void LogUIPanel::OnClickLeftButton() {
    if (m_logTextList.empty()) {
        return;
    }
    // The mirror of the right button: from index 0 it goes to the last page.
    m_currentPageIndex = m_currentPageIndex <= 0 ? m_maxPageIndex : m_currentPageIndex - 1;
    ShowPage();
}

void LogUIPanel::OnClickLogTextOutputButton() {
    if (m_logStr.empty()) {
        Platform::Log::Info(NO_LOG);
        return;
    }
    const std::string cleaned = StripColorTags(m_logStr);
    const std::filesystem::path folder(LOG_FOLDER);
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Platform::Log::Error("the log folder " + std::filesystem::absolute(folder).string() +
                             " could not be made: " + error.message());
        return;
    }
    // LOG_FILE begins with its own slash, so the two constants are joined as strings; with the
    // path operator it would count as an absolute path and replace the folder.
    const std::filesystem::path file =
        std::filesystem::absolute(std::string(LOG_FOLDER) + LOG_FILE).lexically_normal();
    Platform::Log::Info(file.string());
    {
        // The file is replaced on each output. The inner scope closes it before the folder is
        // opened.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // These three bytes are the UTF-8 byte order mark, which tells editors the encoding of the
        // Japanese text.
        out << "\xEF\xBB\xBF" << cleaned << "\n";
        // Flushed before the check, because a write error may only show once the buffer goes out.
        out.flush();
        if (!out) {
            Platform::Log::Error("the fight log could not be written to " + file.string());
            return;
        }
    }
    OpenFolder(std::filesystem::absolute(folder).lexically_normal());
}

void LogUIPanel::OnClickOpenJsonFolderButton() {
    const std::filesystem::path folder = std::filesystem::absolute(m_fixtureFolder).lexically_normal();
    // Logged ahead of the check, so the path can be read even when the folder is missing.
    Platform::Log::Info(folder.string());
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a path that cannot be examined
    // is reported like a missing one.
    if (!std::filesystem::is_directory(folder, error)) {
        Platform::Log::Error(NO_FOLDER);
        return;
    }
    OpenFolder(folder);
}

void LogUIPanel::ShowPage() {
    // Guards the vector access below; an index out of range leaves the shown page as it is.
    if (m_logTextList.empty() || m_currentPageIndex < 0 ||
        m_currentPageIndex >= static_cast<std::int32_t>(m_logTextList.size())) {
        return;
    }
    if (m_parts.logText != nullptr) {
        m_parts.logText->SetText(m_logTextList[static_cast<std::size_t>(m_currentPageIndex)]);
        if (Platform::Engine::RectTransform* rect = m_parts.logText->GetRectTransform()) {
            // Sized after SetText, since the preferred width and height depend on the new text.
            rect->SetSizeDelta({m_parts.logText->PreferredWidth(), m_parts.logText->PreferredHeight()});
        }
    }
    if (m_parts.pageText != nullptr) {
        // The index counts from 0 and the label from 1: index 0 of three pages shows as "1/3".
        m_parts.pageText->SetText(Number(m_currentPageIndex + 1) + "/" +
                                  Number(static_cast<std::int64_t>(m_logTextList.size())));
    }
}

}  // namespace VRDA::UI::Scene::Test_Fight::UI
