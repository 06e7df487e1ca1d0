#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "domain/fight/IFight.h"
#include "domain/fight/Position.h"
#include "domain/fighter/IFighter.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"
#include "platform/core/OrderedMap.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Test_Fight::UI {

// The fight simulator's log: the fight's data, one line per fighter, then one block per action
// with the damage dealt, knock-outs and everybody's HP and special gauge after it, and an estimate
// of how long the fight would take to play back. Shown in pages; it can be written to a file.
// The text carries the renderer's colour tags: headings blue, fighters at 0 HP red.
class LogUIPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    // Seconds of playback added to the estimate.
    static constexpr float NORMAL_ATTACK_TIME = 3.0F;
    static constexpr float SP_ATTACK_TIME = 4.0F;
    static constexpr float SSP_ATTACK_TIME = 7.0F;
    static constexpr float DEAD_TIME = 1.0F;
    // UTF-16 units counted before a page may end at a line feed.
    static constexpr std::int32_t PAGE_LENGTH = 10000;

    static constexpr const char* LOG_FOLDER = "./Log";
    static constexpr const char* LOG_FILE = "/AttackResultLog.txt";
    static constexpr const char* NO_LOG = "ログがありません";
    static constexpr const char* NO_FOLDER = "フォルダがありません";

    // The panel's running picture of one fighter.
    struct LogFighterData {
        std::string PositionText;
        std::int32_t Hp = 0;
        std::int32_t MaxHp = 0;
        std::string Name;
        std::int32_t Id = 0;
        std::int32_t SspPoint = 0;
    };

    using FighterMap = Platform::OrderedMap<Domain::Fight::Position::IType,
                                            std::shared_ptr<const Domain::Fighter::IFighter>>;
    using RunHandler = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Text* logText = nullptr;
        Platform::UI::Text* pageText = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }

    // What the run button calls; the simulator adds its run handler.
    std::vector<RunHandler>& OnClickRunButtonEvent() noexcept { return m_onClickRunButtonEvent; }

    // Starts the log of a fight: the fight block and the fighter block. Shows nothing yet.
    void CreateInitLog(const FighterMap& fighterMap, const Domain::Fight::IFight& fight);
    // Adds one block per action and the closing lines, splits the log into pages and shows the
    // first. A failure holds no actions: the log gets the closing lines only.
    void CreateAttackResultLog(
        const Domain::System::IResult<std::vector<Domain::Fight::AttackResult>>& results);

    // The pages of text for a page length of count UTF-16 units: a page ends before the first
    // line feed at or after count units, which begins the next page.
    static std::vector<std::string> Split(std::string_view text, std::int32_t count);
    // Whole seconds of the estimate as the log writes them: "hh:mm:ss", days in front from a day on.
    static std::string FormatElapsed(float seconds);
    // The log as the file holds it: the colour tags taken out.
    static std::string StripColorTags(std::string_view log);

    // Empties the log, the shown text and the fighter entries, and the estimate; the pages stay.
    // Refused (and logged) while a started log waits for its actions.
    void Clear();

    void OnClickRunButton();
    void OnClickTextLogClearButton();
    void OnClickLeftButton();
    void OnClickRightButton();
    void OnClickLogTextOutputButton();
    void OnClickOpenJsonFolderButton();

    // The fixture folder the folder button opens.
    void SetFixtureFolder(std::string folder) { m_fixtureFolder = std::move(folder); }

    const std::string& LogStr() const noexcept { return m_logStr; }
    const std::vector<std::string>& LogTextList() const noexcept { return m_logTextList; }
    std::int32_t CurrentPageIndex() const noexcept { return m_currentPageIndex; }
    float Time() const noexcept { return m_time; }
    // Between CreateInitLog and CreateAttackResultLog.
    bool IsAwaitingAttackResults() const noexcept { return m_awaitingAttackResults; }
    const Platform::OrderedMap<std::int32_t, LogFighterData>& LogFighterMap() const noexcept {
        return m_logFighterMap;
    }

private:
    void ShowPage();

    Parts m_parts;
    std::string m_logStr;
    std::int32_t m_currentPageIndex = 0;
    std::int32_t m_maxPageIndex = 0;
    float m_time = 0;
    std::vector<std::string> m_logTextList;
    Platform::OrderedMap<std::int32_t, LogFighterData> m_logFighterMap;
    std::vector<RunHandler> m_onClickRunButtonEvent;
    std::string m_fixtureFolder;
    bool m_awaitingAttackResults = false;
};

}  // namespace VRDA::UI::Scene::Test_Fight::UI
