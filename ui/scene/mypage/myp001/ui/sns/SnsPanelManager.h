#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/download/dow001/ISnsPanelManager.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

class SnsContactControl;
class SnsFighterListControl;
class SnsStampAreaControl;

// The messenger layer: the fighter list, the conversation and the stamp area wired together,
// opened and closed with a fade of its background and a slide of its two roots. The home screen
// talks to the game server, the download screen to the device's own answers.
class SnsPanelManager : public Platform::Engine::Component, public Download::DOW001::ISnsPanelManager {
public:
    static constexpr Platform::Engine::Vector3 HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION{-1920, 0, 0};
    static constexpr Platform::Engine::Vector3 HIDE_STATE_SNS_ROOT_OBJECT_POSITION{0, -1080, 0};
    // The pause between the background's fade and the roots' slide.
    static constexpr std::int32_t SHOW_HIDE_INTERVAL = 250;

    struct Parts {
        Platform::UI::CanvasGroup* bgCanvasGroup = nullptr;
        Platform::Engine::GameObject* navigationObject = nullptr;
        Platform::Engine::GameObject* snsObject = nullptr;
        SnsFighterListControl* snsFighterListControl = nullptr;
        SnsStampAreaControl* snsStampAreaControl = nullptr;
        SnsContactControl* snsContactControl = nullptr;
        Platform::Engine::GameObject* backButton = nullptr;
        Platform::Engine::GameObject* overlay = nullptr;
    };

    explicit SnsPanelManager(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Task<void> OpenSns(bool isDownLoadScreen) override;
    void CancelContact() override;
    Platform::Engine::OwnedTask<void> CloseSns();
    Platform::Engine::OwnedTask<void> OnClickBackButton();
    Platform::Engine::OwnedTask<void> ShowBg();
    Platform::Engine::OwnedTask<void> HideBg();
    Platform::Engine::OwnedTask<void> ShowUI();
    Platform::Engine::OwnedTask<void> HideUI();
    Platform::Engine::OwnedTask<void> SendStamp(std::int32_t stampId, std::string resourcesId);
    Platform::Engine::OwnedTask<void> ChangeCharacter(std::int32_t fighterId,
                                                      std::shared_ptr<Platform::Assets::Sprite> icon,
                                                      std::string name);
    Platform::Engine::OwnedTask<void> ContactEnd();

    bool IsDownloadScreen() const noexcept { return m_isDownloadScreen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Engine::OwnedTask<void> Open(bool isDownLoadScreen);
    Platform::Engine::OwnedTask<void> Slide(bool show);

    Parts m_parts;
    bool m_isDownloadScreen = false;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
