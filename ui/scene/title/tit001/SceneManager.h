#pragma once

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
class SupportDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Title::TIT001 {

namespace UI {
class AgreementDialog;
class NameInputDialog;
class TitleMainPanel;
class TitleMenuDialog;
}  // namespace UI

// The title screen: it shows the title picture with the version and player id, plays the title
// music and waits for a tap. A tap plays a title call and decides where the player goes: a new
// player agrees to the terms and names the heroine, an existing one logs in and goes on to the
// tutorial, the game-data download, the login bonuses or the home screen.
class SceneManager final : public Scene::SceneBase {
public:
    // The template's values.
    struct Parts {
        Platform::UI::Image* bgImage = nullptr;
        Platform::Engine::GameObject* dialogTransform = nullptr;
        UI::TitleMainPanel* mainPanel = nullptr;
        UI::TitleMenuDialog* titleMenuDialog = nullptr;
        UI::AgreementDialog* agreementDialog = nullptr;
        UI::NameInputDialog* nameInputDialog = nullptr;
        Common::Dialog::SupportDialog* supportDialog = nullptr;
        // The data-linking dialog is made anew for each opening, from this template.
        std::string accountCooperationDialogTemplate{};
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The tap on the title.
    Platform::Engine::OwnedTask<void> TouchScreen();
    // Where the player goes from the title.
    Platform::Engine::OwnedTask<void> CheckMakeUser();

    const std::vector<std::string>& TitleVoices() const noexcept { return m_titleVoices; }
    bool IsTitleCallEnd() const noexcept { return isTitleCallEnd; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<void> LoadResource();
    Platform::Engine::Routine TitleCall();
    // Each answers whether the chain goes on with the next check.
    Platform::Engine::OwnedTask<bool> CheckUserLogin();
    Platform::Engine::OwnedTask<bool> CheckTutorial();
    Platform::Engine::OwnedTask<bool> CheckDownload();
    // Completes once the title call has ended.
    Platform::Engine::OwnedTask<void> WaitTitleCallEnd();
    Platform::Engine::OwnedTask<void> OnEntryResult(bool isSuccess);
    Platform::Task<void> OpenNameInput();

    void RegisterMenuHandlers();
    void OpenCacheClear();
    Platform::Engine::OwnedTask<void> OpenAccountCooperation();
    // The saved account's id, read again into the panel.
    Platform::Engine::OwnedTask<void> ShowPlayerId();
    Platform::Engine::OwnedTask<void> RunCacheClear(
        Platform::Engine::WeakRef<Common::Dialog::DoubleButtonDialog> confirm);

    Parts m_parts;
    std::vector<std::string> m_titleVoices;
    bool isTitleCallEnd = true;
    Platform::Engine::RoutineHandle m_titleCall;
};

}  // namespace VRDA::UI::Scene::Title::TIT001
