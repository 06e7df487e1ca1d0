#pragma once

#include "platform/ui/Color.h"
#include "ui/shell/common/TransitionBase.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common {

// The full-screen cover of a scene change. It fades in unscaled time, so a screen that speeds
// the game up still changes scenes at the usual pace.
class SceneTransition : public VRDA::UI::Common::TransitionBase {
public:
    struct Parts {
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
        Platform::UI::Image* fadeImage = nullptr;
    };

    explicit SceneTransition(Parts parts) : m_parts(parts) {}

    // Fades the cover out, then turns it black again and hides it.
    Platform::Task<void> Open(float duration) override;
    // Fades the cover in; it stays shown and opaque.
    Platform::Task<void> Close(float duration) override;
    // The cover's colour; it lasts until the next Open ends.
    void SetColor(Platform::UI::Color color);
    // Whether the cover's own object is active.
    bool IsActive() const;

    Platform::UI::CanvasGroup* CanvasGroup() const noexcept { return m_parts.canvasGroup; }
    Platform::UI::Image* FadeImage() const noexcept { return m_parts.fadeImage; }

private:
    void SetOpacity(float alpha);

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common
