#pragma once

#include <memory>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"
#include "platform/ui/Color.h"

namespace Platform::UI {

class Graphic;
class Image;

// The base of the controls a finger presses: interactable or not (a canvas group above that is
// not interactable wins), and a look per state laid on its target graphic, either as a colour
// tint or as a sprite swap. The pointer handlers are virtual so controls can take over a press.
class Selectable : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerEnterHandler,
                   public Engine::IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
        float colorMultiplier = 1;
    };
    struct SpriteState {
        std::shared_ptr<Assets::Sprite> highlightedSprite;
        std::shared_ptr<Assets::Sprite> pressedSprite;
        std::shared_ptr<Assets::Sprite> disabledSprite;
    };

    bool Interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool value);
    // Interactable itself and under no canvas group that forbids it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const noexcept { return m_targetGraphic; }
    void SetTargetGraphic(Graphic* graphic);
    // Further graphics that take the colour tint of each state with the target (a button's label,
    // so a disabled button's text dims with its face).
    void AddTintedGraphic(Graphic* graphic);
    Transition GetTransition() const noexcept { return m_transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const noexcept { return m_colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const noexcept { return m_sprites; }
    void SetSprites(SpriteState sprites);

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const noexcept { return m_pressed; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the look in step with interactable changes made from above (canvas groups).
    void LateUpdate() override;
    void ApplyLook();

private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    Graphic* m_targetGraphic = nullptr;
    std::vector<Graphic*> m_tintedGraphics;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_sprites;
    std::shared_ptr<Assets::Sprite> m_normalSprite;
    bool m_normalSpriteKnown = false;
    SelectionState m_appliedState = SelectionState::Normal;
    bool m_lookApplied = false;
};

}  // namespace Platform::UI
