#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"

namespace Platform::UI {

// Opacity and input for a whole subtree. Nested groups multiply their alpha; a group that is
// not interactable makes every selectable below it non-interactable whatever inner groups say;
// a group that does not block raycasts lets pointer hits on its subtree fall through to what
// lies below.
class CanvasGroup : public Engine::Component, public Engine::IRaycastFilter {
public:
    float Alpha() const noexcept { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool value) noexcept { m_interactable = value; }
    bool BlocksRaycasts() const noexcept { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) noexcept { m_blocksRaycasts = value; }

    bool IsRaycastLocationValid(Engine::Vector2 position) const override;

    // The product of the enabled groups' alpha on the object and its parents.
    static float AlphaOf(const Engine::GameObject& object);
    // False when an enabled group on the object or a parent is not interactable.
    static bool AllowsInteraction(const Engine::GameObject& object);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace Platform::UI
