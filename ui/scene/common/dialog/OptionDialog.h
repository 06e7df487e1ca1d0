#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/FrameDialogs.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/shell/project/SceneConstant.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Common::Dialog {

// The menu of further functions the footer opens: four entries leave for another scene (albums,
// music, items, exchange), one goes to the shop, and six open a dialog or a process over the menu
// (the profile twice, the settings, the data linking, the voice download, the support pages).
// Every dialog it opens is its child, so it goes at the latest with the menu. Its one button is
// the close button, whose work the owner registers.
class OptionDialog : public SingleButtonDialog, public IOptionDialog {
public:
    using NextSceneCallback = IOptionDialog::NextSceneCallback;

    // The templates of the dialogs the menu opens, by name, as the menu's template sets them.
    struct Templates {
        std::string supportDialogTemplate{};
        std::string settingDialogTemplate{};
        std::string playerProfileDialogTemplate{};
        std::string accountCooperationDialogTemplate{};
    };

    void SetTemplates(Templates templates) { m_templates = std::move(templates); }
    const Templates& GetTemplates() const noexcept { return m_templates; }

    void Initialize() override;
    void RegisterNextSceneCallback(NextSceneCallback callback) override {
        m_NextSceneCallback = std::move(callback);
    }

    // The entries, bound to the menu's buttons on its template.
    void OnClickAlbum();
    void OnClickMusic();
    void OnClickItem();
    void OnClickExchange();
    void OnClickPlayer();
    // The profile over a dimmed backdrop; offered for binding, the menu's own entry is OnClickPlayer.
    void OpenPlayerProfile();
    void OnClickSetting();
    void OnClickShop();
    void OnClickAccountCooperation();
    void OnClickVoiceDownload();
    void OnClickSupport();

    template <class T>
    T& CreateDialog(const std::string& dialogTemplate) {
        return InstantiateChildDialog<T>(dialogTemplate, GetGameObject());
    }

    // Closes the menu, then asks the owner to change to type (nothing more without a callback).
    Platform::Engine::OwnedTask<void> NextScene(Defines::SceneConstant::Type type);
    Platform::Engine::OwnedTask<void> ProcVoiceDownload();

private:
    Platform::Engine::OwnedTask<void> OpenProfile(bool isOption);
    Platform::Engine::OwnedTask<void> OpenAccountCooperation();
    Platform::Engine::OwnedTask<void> GoToShop();

    Templates m_templates;
    NextSceneCallback m_NextSceneCallback;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
