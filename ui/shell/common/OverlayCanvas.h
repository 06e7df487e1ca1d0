#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Common {

class TransitionBase;
class TouchMask;
class LoadingAnimation;
class TapEffectGenerator;

// The screen overlay kept across scene changes: the transition cover, the touch mask, the
// loading indicator, the tap effect and the parents of the dialogs shown above every screen.
class OverlayCanvas : public Platform::Engine::Component {
public:
    struct Parts {
        TransitionBase* transition = nullptr;
        Common::TouchMask* touchMask = nullptr;
        Common::LoadingAnimation* loadingAnimation = nullptr;
        TapEffectGenerator* tapEffectGenerator = nullptr;
        Platform::Engine::GameObject* overlayDialogRoot = nullptr;
        Platform::Engine::GameObject* errorDialogRoot = nullptr;
        Platform::Engine::GameObject* downloadDialogRoot = nullptr;
    };

    explicit OverlayCanvas(Parts parts) : m_parts(parts) {}

    TransitionBase* Transition() const noexcept { return m_parts.transition; }
    Common::TouchMask* TouchMask() const noexcept { return m_parts.touchMask; }
    Common::LoadingAnimation* LoadingAnimation() const noexcept { return m_parts.loadingAnimation; }
    TapEffectGenerator* TapEffect() const noexcept { return m_parts.tapEffectGenerator; }
    Platform::Engine::GameObject* OverlayDialogRoot() const noexcept { return m_parts.overlayDialogRoot; }
    Platform::Engine::GameObject* ErrorDialogRoot() const noexcept { return m_parts.errorDialogRoot; }
    Platform::Engine::GameObject* DownloadDialogRoot() const noexcept { return m_parts.downloadDialogRoot; }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Common
