#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common {

// The active or inactive look of a header button (home, menu) and whether it takes taps. It sits
// on the button's own object.
class ButtonActiveControl final : public Platform::Engine::Component {
public:
    struct Parts {
        std::shared_ptr<Platform::Assets::Sprite> activeSprite{};
        std::shared_ptr<Platform::Assets::Sprite> deActiveoffSprite{};
        Platform::UI::Image* buttonImage = nullptr;
        // May be absent.
        Platform::UI::Text* font = nullptr;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    void ChangeActive(bool isActive);
    void SetInteractable(bool isInteractable);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common
