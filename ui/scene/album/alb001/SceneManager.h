#pragma once

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class SingleButtonDialog;
}

namespace VRDA::UI::Scene::Album::ALB001 {

namespace UI {
class AlbumUIPanel;
}

// The album menu: the doors to the still, card and voice albums, with a badge on each album that
// holds something new; its back button leads home.
class SceneManager : public Scene::SceneBase {
public:
    struct Parts {
        UI::AlbumUIPanel* albumUIPanel = nullptr;
        Common::Dialog::SingleButtonDialog* singleButtonDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    UI::AlbumUIPanel* AlbumUIPanel() const noexcept { return m_parts.albumUIPanel; }

    Platform::Task<void> OnClickStillAlbum();
    Platform::Task<void> OnClickCardAlbum();
    Platform::Task<void> OnClickVoiceAlbum();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Album::ALB001
