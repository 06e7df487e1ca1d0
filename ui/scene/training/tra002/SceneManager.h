#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/training/TrainingStartData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
class TripleButtonDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Training::TRA002 {

namespace UI {
class TrainingMainPanel;
}

// The training run screen: takes the run over from the training hand-over, resumes it from the
// server when it was suspended, plays it on the run panel and owns every way out: the pause
// dialog (retire, suspend, resume), the result once the run is complete, and the intruder fight.
class SceneManager : public Scene::SceneBase {
public:
    static constexpr const char* PAUSE_TITLE = "一時停止";
    static constexpr const char* RETIRE_BUTTON_TEXT = "リタイア";
    static constexpr const char* SUSPEND_BUTTON_TEXT = "中断";
    static constexpr const char* RESUME_BUTTON_TEXT = "再開";
    static constexpr const char* NO_BUTTON_TEXT = "いいえ";
    static constexpr const char* YES_BUTTON_TEXT = "はい";
    static constexpr const char* RETIRE_MESSAGE = "トレーニングをリタイアします。\n\nよろしいですか？";

    struct Parts {
        Platform::Engine::GameObject* debugResultButton = nullptr;
        Platform::UI::Image* bgImage = nullptr;
        UI::TrainingMainPanel* trainingMainPanel = nullptr;
        Common::Dialog::TripleButtonDialog* trainingPauseDialog = nullptr;
        Common::Dialog::DoubleButtonDialog* retireConfirmDialog = nullptr;
    };
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> OnReturnTop();
    Platform::Engine::OwnedTask<void> ChangeResultScene();
    Platform::Task<void> OnClickResultButton();
    // The pause dialog's and the confirmation's buttons, as registered.
    Platform::Task<void> OnResume();
    Platform::Engine::OwnedTask<void> OnSuspend();
    Platform::Engine::OwnedTask<void> OnRetire();
    Platform::Engine::OwnedTask<void> OnTrespassingFight();

    std::int32_t TrainingId() const noexcept { return m_trainingId; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    bool SpeedFlag() const;

    Parts m_parts;
    std::int32_t m_trainingId = 0;
    std::shared_ptr<const Infrastructure::Data::Training::TrainingStartData> m_startData;
    // The flag Load answered; what the result stores when the panel was never set up.
    bool m_loadedSpeedUp = false;
    bool m_isPanelReady = false;
    bool m_isOpened = false;
};

}  // namespace VRDA::UI::Scene::Training::TRA002
