/*
 * Reduces the interactable, pressed and hovered flags to one selection state and lays that state's
 * tint or sprite on the target graphic. Setters and pointer handlers change a flag or setting,
 * then call ApplyLook, which does nothing while the state it last applied still holds. Setters
 * that change what a state looks like clear m_lookApplied first, so the same state is laid on
 * again. LateUpdate repeats the call, so a change in a canvas group above shows without any event.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Platform::UI {

void Selectable::Awake() {
    if (!m_targetGraphic) {
        m_targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::SetInteractable(bool value) {
    m_interactable = value;
    if (!value) {
        // Drops a press still held, so switching the control back on does not bring back its
        // pressed look.
        m_pressed = false;
    }
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    // The remembered sprite came from the old graphic; the next sprite swap reads it from the new
    // one.
    m_normalSpriteKnown = false;
    m_lookApplied = false;
    ApplyLook();
}

void Selectable::AddTintedGraphic(Graphic* graphic) {
    if (graphic != nullptr) {
        m_tintedGraphics.push_back(graphic);
        m_lookApplied = false;
        ApplyLook();
    }
}

void Selectable::SetTransition(Transition transition) {
    m_transition = transition;
    m_lookApplied = false;
    ApplyLook();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    m_lookApplied = false;
    ApplyLook();
}

void Selectable::SetSprites(SpriteState sprites) {
    m_sprites = std::move(sprites);
    m_lookApplied = false;
    ApplyLook();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The first match wins: pressed and hovered together read as Pressed, and Disabled hides both.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_pressed)
        return SelectionState::Pressed;
    if (m_hovered)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyLook() {
    const SelectionState state = CurrentSelectionState();
    if (m_lookApplied && state == m_appliedState) {
        return;
    }
    m_appliedState = state;
    m_lookApplied = true;
    if (!m_targetGraphic || m_targetGraphic->IsDestroyed()) {
        return;
    }
    if (m_transition == Transition::ColorTint) {
        // Indexed by SelectionState, so the order must match the enum: Pressed is 2 and picks
        // pressedColor.
        const Color colors[] = {m_colors.normalColor, m_colors.highlightedColor, m_colors.pressedColor,
                                m_colors.disabledColor};
        const Color tint = colors[static_cast<int>(state)] * m_colors.colorMultiplier;
        m_targetGraphic->SetTint(tint);
        for (Graphic* graphic : m_tintedGraphics) {
            if (!graphic->IsDestroyed()) {
                graphic->SetTint(tint);
            }
        }
    } else if (m_transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(m_targetGraphic);
        if (!image)
            return;
        // Read once, before the first swap; a later read could take a swapped-in sprite for the
        // normal one.
        if (!m_normalSpriteKnown) {
            m_normalSprite = image->GetSprite();
            m_normalSpriteKnown = true;
        }
        const std::shared_ptr<Assets::Sprite> sprites[] = {m_normalSprite, m_sprites.highlightedSprite,
                                                           m_sprites.pressedSprite, m_sprites.disabledSprite};
        const auto& chosen = sprites[static_cast<int>(state)];
        // A state with no sprite of its own shows the normal one.
        image->SetSprite(chosen ? chosen : m_normalSprite);
    }
}

void Selectable::OnEnable() {
    ApplyLook();
}

void Selectable::OnDisable() {
    m_pressed = false;
    m_hovered = false;
    ApplyLook();
}

void Selectable::LateUpdate() {
    ApplyLook();
}

void Selectable::OnPointerDown(Engine::PointerEventData&) {
    if (!IsInteractable())
        return;
    m_pressed = true;
    ApplyLook();
}

void Selectable::OnPointerUp(Engine::PointerEventData&) {
    // Not guarded by IsInteractable, so a release ends the press even if a group was blocked
    // meanwhile.
    m_pressed = false;
    ApplyLook();
}

void Selectable::OnPointerEnter(Engine::PointerEventData&) {
    m_hovered = true;
    ApplyLook();
}

void Selectable::OnPointerExit(Engine::PointerEventData&) {
    m_hovered = false;
    ApplyLook();
}

}  // namespace Platform::UI
