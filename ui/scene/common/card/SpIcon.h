#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Common::Card {

// The mark of a card under special effects. It blinks with the canvas group it is given: every
// frame it copies that group's alpha, so every mark of a screen blinks in step with one source.
// The source belongs to the screen and may go first, so it is held by a weak handle. A state set
// before the mark's first activation (a tile filled while its list is hidden) is kept through it.
class SpecialIcon final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* iconObject = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };

    explicit SpecialIcon(Parts parts) : m_parts(parts) {}

    void SetActive(bool isActive);
    void SetCanvasGroup(Platform::UI::CanvasGroup* canvasGroup) { m_targetCanvasGroup = canvasGroup; }

    const Parts& GetParts() const noexcept { return m_parts; }

protected:
    void Awake() override { SetActive(m_isActive); }
    // After every Update, so the copy shows the alpha the source animation set this frame.
    void LateUpdate() override;

private:
    Parts m_parts;
    bool m_isActive = false;
    Platform::Engine::WeakRef<Platform::UI::CanvasGroup> m_targetCanvasGroup;
};

}  // namespace VRDA::UI::Scene::Common::Card
