#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Platform::UI {
class Image;
class Text;
class Toggle;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

// Greys a toggle out while it cannot be used: its picture swaps to the disabled one and its
// label, when it has one, turns grey; both return to their first look once it can be used again.
class ToggleChanger final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* image = nullptr;
        Platform::UI::Toggle* toggle = nullptr;
        Platform::UI::Text* text = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> disableSprite{};
    };

    explicit ToggleChanger(Parts parts);

    const Platform::UI::Color32& DisableTextColor() const noexcept { return DISABLE_TEXT_COLOR; }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::UI::Color32 DISABLE_TEXT_COLOR;
    Parts m_parts;
    std::shared_ptr<Platform::Assets::Sprite> m_normalSprite;
    Platform::UI::Color m_normalTextColor{};
    bool m_isInteractable;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
