#pragma once

#include <cstdint>
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Item {

// An item tile: the picture, scaled as a whole, with either the plain quantity frame or the exchange
// list's quantity frame.
class ItemIcon : public Platform::Engine::Component {
public:
    // The shared scales; z is 0, as the tiles are flat.
    static const Platform::Engine::Vector3 TP_FP_SCALE;
    static const Platform::Engine::Vector3 ITEMLIST_SCALE;
    static const Platform::Engine::Vector3 EXCHANGE_ITEMLIST_SCALE;

    // What the template sets; a missing part is left alone.
    struct Parts {
        Platform::Engine::GameObject* root = nullptr;
        Platform::UI::Image* icon = nullptr;
        Platform::Engine::GameObject* quantityFrame = nullptr;
        Platform::UI::Text* quantity = nullptr;
        Platform::Engine::GameObject* quantityExChangeFrame = nullptr;
        Platform::UI::Text* quantityExChange = nullptr;
    };

    explicit ItemIcon(Parts parts) : m_parts(parts) {}

    // A null picture keeps the current one.
    void SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity,
                     Platform::Engine::Vector3 scale, bool isQuantity);
    void SetItemIconExChange(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity,
                             Platform::Engine::Vector3 scale, bool isQuantity);
    void SetQuantity(std::int32_t quantity);
    // The plain quantity is written in plain digits, or, for a count of crystals, with thousands
    // separators as every other crystal count is written.
    void SetQuantityGrouped(bool grouped) noexcept { m_quantityGrouped = grouped; }

    const Parts& GetParts() const noexcept { return m_parts; }

private:
    void SetPicture(std::shared_ptr<Platform::Assets::Sprite> picture, Platform::Engine::Vector3 scale);

    Parts m_parts;
    bool m_quantityGrouped = false;
};

}  // namespace VRDA::UI::Scene::Common::Item
