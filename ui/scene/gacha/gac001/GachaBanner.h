#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Gacha::GAC001 {

// One gacha group's banner in the scroller, with the cursor frame the selected one wears.
class GachaBanner final : public Platform::Engine::Component {
public:
    // How much wider and taller the cursor frame is than the banner.
    static constexpr Platform::Engine::Vector2 ADD_CURSOL_IMAGE_SIZE{4, 16};

    struct Parts {
        Platform::UI::Image* bannerImage = nullptr;
        Platform::Engine::RectTransform* bannerRectTransform = nullptr;
        Platform::UI::Text* categoryText = nullptr;
        Platform::Engine::GameObject* cursolObject = nullptr;
        Platform::Engine::RectTransform* cursolRectTransform = nullptr;
    };

    explicit GachaBanner(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Setup(std::shared_ptr<Platform::Assets::Sprite> bannerSprite);
    void SetActiveCursol(bool isActive);
    void SetSize(float size_x, float size_y);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001
