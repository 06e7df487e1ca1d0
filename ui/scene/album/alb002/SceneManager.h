#pragma once

#include <cstdint>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class CardFilterDialog;
}

namespace VRDA::UI::Scene::Album::ALB002 {

namespace UI {
class StillAlbumUIPanel;
}

// The still album: the three still lists loaded one after the other, the fighter filter through the
// card filter dialog locked to fighters, the back button to the album menu.
class SceneManager : public Scene::SceneBase {
public:
    struct Parts {
        UI::StillAlbumUIPanel* stillAlbumUIPanel = nullptr;
        Common::Dialog::CardFilterDialog* cardFilterDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    UI::StillAlbumUIPanel* StillAlbumUIPanel() const noexcept { return m_parts.stillAlbumUIPanel; }
    Common::Dialog::CardFilterDialog* CardFilterDialog() const noexcept { return m_parts.cardFilterDialog; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Task<void> OpenFighterFilter(std::vector<std::int32_t> fighters);

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Album::ALB002
