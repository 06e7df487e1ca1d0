#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Platform::UI {
class Button;
class Image;
class Outline;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Button {

// Swaps a button's sprite, label colour and label outline colour whenever the button becomes
// interactable or not. The enabled look is the one the button had when this component woke.
class IntaractableButtonChanger : public Platform::Engine::Component {
public:
    static constexpr Platform::UI::Color32 DISABLE_TEXT_COLOR{188, 188, 188, 255};
    static constexpr Platform::UI::Color32 DISABLE_OUTLINE_COLOR{58, 58, 58, 255};

    struct Parts {
        Platform::UI::Image* image = nullptr;
        Platform::UI::Button* button = nullptr;
        Platform::UI::Text* text = nullptr;        // optional
        Platform::UI::Outline* outline = nullptr;  // optional, the label's
        std::shared_ptr<Platform::Assets::Sprite> disableSprite{};
    };

    explicit IntaractableButtonChanger(Parts parts) : m_parts(std::move(parts)) {}

protected:
    void Awake() override;
    void Update() override;

private:
    Parts m_parts;
    std::shared_ptr<Platform::Assets::Sprite> m_normalSprite;
    Platform::UI::Color m_normalTextColor;
    Platform::UI::Color m_normalOutlineColor;
    bool m_isInteractable = true;
};

}  // namespace VRDA::UI::Component::Button
