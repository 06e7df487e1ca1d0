#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/DownloadInfo.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
}

namespace VRDA::UI::Scene::Download::DOW001 {

class ISnsPanelManager;
namespace UI {
class DownloadMainPanel;
}

// The download screen: fetches the game data the player agreed to, logs in again on the fresh
// data, fetches today's login bonuses and moves on to the login bonus screen or the home screen.
// When a step fails and the error policy keeps the screen, or when there is no agreed download to
// fetch, it asks the player whether to try that step again or to go back to the title.
class SceneManager : public Scene::SceneBase {
public:
    // The screen's steps, in the order they run.
    enum class Step {
        // Asking the player for the download: only when the screen came without an agreed one.
        Agreement,
        Download,
        Login,
        LoginBonus,
    };

    static constexpr const char* RETRY_BUTTON_TEXT = "もう一度試す";
    static constexpr const char* TITLE_BUTTON_TEXT = "タイトルへ";

    struct Parts {
        UI::DownloadMainPanel* downloadMainPanel = nullptr;
        // None until the messenger exists: the screen then runs without it.
        ISnsPanelManager* snsPanelManager = nullptr;
    };

    SceneManager();
    ~SceneManager() override;

    // Called by the template builder before the scene awakens.
    void SetSceneParts(const Parts& parts) noexcept {
        m_downloadMainPanel = parts.downloadMainPanel;
        m_snsPanelManager = parts.snsPanelManager;
    }

    UI::DownloadMainPanel* DownloadMainPanel() const noexcept { return m_downloadMainPanel; }
    // The dialog that asks whether to try again, while it is shown.
    Common::Dialog::DoubleButtonDialog* RetryDialog() const noexcept { return m_retryDialog.Get(); }
    // What the dialog says for the step that did not go through.
    static std::string RetryMessage(Step step);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;
    void OnDestroy() override;

private:
    enum class Outcome { Next, Failed, Left };

    Platform::Engine::OwnedTask<void> Run(bool askFirst);
    Platform::Task<Outcome> RunStep(Step step);
    Platform::Engine::OwnedTask<Outcome> Agree();
    Platform::Engine::OwnedTask<Outcome> DownloadGameData();
    Platform::Engine::OwnedTask<Outcome> Login();
    Platform::Engine::OwnedTask<Outcome> FetchLoginBonus();
    // True to try the failed step again, false to go to the title; none when the dialog went
    // without an answer.
    Platform::Engine::OwnedTask<std::optional<bool>> AskRetry(Step failed);

    UI::DownloadMainPanel* m_downloadMainPanel = nullptr;
    ISnsPanelManager* m_snsPanelManager = nullptr;
    // The download the player agreed to; kept for another try after the hand-over cache is cleared.
    std::shared_ptr<const Project::DownloadInfo> m_downloadInfo;
    Step m_step = Step::Agreement;
    Platform::Engine::WeakRef<Common::Dialog::DoubleButtonDialog> m_retryDialog;
};

}  // namespace VRDA::UI::Scene::Download::DOW001
