#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "infrastructure/data/ViewRecord.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/scene/battle/bat002/FightOutcome.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::Infrastructure::Data::Fight {
class FightData;
}
namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
}

namespace VRDA::UI::Scene::Battle::BAT002 {

namespace Battle {
class BattleManager;
}
namespace Effect {
class EffectManager;
}
namespace UI {
class BattleStage;
class PauseDialog;
class UIManager;
}  // namespace UI

// The fight playback screen: preloads what the replay shows, has the device simulate the fight the
// fight cache holds, replays it and reports the simulation's outcome, then goes on to the result
// (or, after a lost trespassing fight, back to the event's trespassing screen).
class SceneManager : public Scene::SceneBase {
public:
    using FightDataPtr = Infrastructure::Data::Shared<Infrastructure::Data::Fight::FightData>;

    static constexpr float BATTLE_END_DELAY = 2.0f;
    static constexpr const char* RETIRE_CONFIRM_MESSAGE = "ファイトをリタイアします。\n\nよろしいですか？";
    static constexpr const char* RETIRE_CONFIRM_NO = "いいえ";
    static constexpr const char* RETIRE_CONFIRM_YES = "はい";
    static constexpr const char* REPORT_RETRY_MESSAGE = "ファイトの結果を送信できませんでした。";
    static constexpr const char* REPORT_RETRY_BUTTON_TEXT = "もう一度試す";
    static constexpr const char* REPORT_LEAVE_BUTTON_TEXT = "戻る";

    struct Parts {
        Battle::BattleManager* battleManager = nullptr;
        UI::UIManager* uiManager = nullptr;
        Effect::EffectManager* effectManager = nullptr;
        UI::PauseDialog* pauseDialog = nullptr;
        UI::BattleStage* battleStage = nullptr;
        Common::Dialog::DoubleButtonDialog* retireConfirmDialog = nullptr;
    };
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }

    // The controls' handlers, bound in the layout.
    void OnClickPauseButton();
    Platform::Task<void> OnClickGameSpeedButton();
    void OnClickPlayerFighter(std::int32_t buttonIdx);
    void OnClickYellButton();

    Platform::Engine::OwnedTask<bool> Preload(FightDataPtr fightData);
    Platform::Engine::OwnedTask<bool> LoadTemplate(FightDataPtr fightData);
    Platform::Engine::OwnedTask<bool> LoadSe(FightDataPtr fightData);
    Platform::Engine::OwnedTask<bool> LoadVoice(FightDataPtr fightData);
    Platform::Engine::OwnedTask<bool> LoadSprite(FightDataPtr fightData);

    // The report: sent, and the scene left, on success; a failure the error policy keeps on the
    // screen offers to send it again or to leave as a retire does.
    Platform::Engine::OwnedTask<void> EndBattle();
    // The outcome the end of the fight reports, once the replay has run.
    const std::optional<FightOutcome>& Outcome() const noexcept { return m_outcome; }
    // The end of the fight as a task, once it has begun.
    const Platform::Task<void>& EndBattleTask() const noexcept { return m_endBattle; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    void Init(bool isSpeedUp);
    void RegisterDialogCallbacks();
    Platform::Task<void> Retire();
    Platform::Engine::Routine ProcBattle();
    Platform::Engine::Routine ProcBattleStart();
    Platform::Engine::Routine ProcBattleMain();
    Platform::Engine::Routine ProcBattleFinish();
    // Sends the report once; true when the scene changed.
    Platform::Engine::OwnedTask<std::optional<bool>> SendReport();
    // The two-button retry of a report that failed; true to send again.
    Platform::Engine::OwnedTask<bool> AskReportRetry();
    Defines::SceneConstant::Type LeaveSceneType() const;

    Parts m_parts;
    std::optional<FightOutcome> m_outcome;
    std::vector<std::int32_t> m_yellMaxFighterIds;
    Platform::Task<void> m_endBattle;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002
