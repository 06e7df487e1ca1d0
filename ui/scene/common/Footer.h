#pragma once

#include <functional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/scene/common/HeaderFooterController.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
}
namespace VRDA::Infrastructure::Data::User {
class FooterData;
}
namespace VRDA::UI::Component::Button {
class ToggleButtonGroup;
}

namespace VRDA::UI::Scene::Common {

// The bottom menu of a menu screen: the main footer with the feature buttons and the etc button,
// and above it one sub-footer with the story or the management buttons. Both slide up from below
// while fading in and carry the notification badges. Where each button leads is the
// controller's.
class Footer final : public Platform::Engine::Component {
public:
    using SubFooterType = HeaderFooterController::SubFooterType;
    using Callback = std::function<void()>;

    struct Parts {
        Platform::Engine::GameObject* mainFooterObect = nullptr;
        // At least 3: story, training campaign, fight campaign.
        std::vector<Platform::Engine::GameObject*> mainFooterBadgeList;
        Platform::Engine::GameObject* subFooterObect = nullptr;
        // At least 4: main, side, event, card story.
        std::vector<Platform::Engine::GameObject*> subFooterBadgeList;
        Platform::Engine::GameObject* subFooterStoryManagementObect = nullptr;
        Platform::Engine::GameObject* subFooterManagementObect = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
    };

    const Platform::Engine::Vector3 HIDE_STATE_ROOT_OBJECT_POSITION{0, -360, 0};

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Task<void> OpenFooter(bool isSimple, const Infrastructure::Data::User::FooterData* footerData);
    Platform::Task<void> CloseFooter();
    void SetFooterBadge(const Infrastructure::Data::User::FooterData* footerData);
    Platform::Task<void> ChangeMainFooter();
    // Started, not awaited; the task is for those who wait on it.
    Platform::Task<void> ChangeSubFooter(SubFooterType type);
    Platform::Task<void> CloseSubFooter();
    bool IsMainFooterMove() const noexcept { return m_isMainFooterMove; }
    bool IsSubFooterMove() const noexcept { return m_isSubFooterMove; }
    bool IsSubFooterChange(SubFooterType subFooterType) const noexcept {
        return m_subFooterType != SubFooterType::None && m_subFooterType != subFooterType;
    }
    SubFooterType CurrentSubFooterType() const noexcept { return m_subFooterType; }
    void RegisterOnClickEtcButtonCallBack(Callback callback) {
        m_onClickEtcButtonCallBack = std::move(callback);
    }
    void CloseEtcDialog();
    void OnClickEtcButton();

    Platform::Task<void> Show();
    Platform::Task<void> Hide();
    Platform::Task<void> ShowSubFooter(SubFooterType type);
    Platform::Task<void> HideSubFooter(SubFooterType type);
    // One slide-and-fade; unlike the header's it also moves an inactive object.
    Platform::Task<void> Move_UI(Platform::Engine::GameObject* baseObject,
                                 Platform::UI::CanvasGroup* canvasGroup, float time,
                                 Platform::Engine::Vector3 basePos, Platform::Engine::Vector3 targetPos,
                                 bool isShow);

protected:
    void Awake() override;

private:
    Platform::Engine::OwnedTask<void> ShowExec();
    Platform::Engine::OwnedTask<void> HideExec();
    Platform::Engine::OwnedTask<void> ShowSubFooterExec(SubFooterType type);
    Platform::Engine::OwnedTask<void> HideSubFooterExec(SubFooterType type);
    Platform::Engine::OwnedTask<void> ChangeSubFooterExec(SubFooterType type);
    Platform::Engine::OwnedTask<void> OpenFooterExec(bool isSimple);
    Platform::Engine::GameObject* ContentOf(SubFooterType type) const;
    void AllTogglesOff();

    Parts m_parts;
    bool m_isMainFooterMove = false;
    bool m_isSubFooterMove = false;
    SubFooterType m_subFooterType = SubFooterType::None;
    Callback m_onClickEtcButtonCallBack;
};

}  // namespace VRDA::UI::Scene::Common
