#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// One present item of the present menu with its count. It takes pointer presses (doing nothing with
// them) so that the menu knows which item a drag began on.
class FighterPresentItem final : public Platform::Engine::Component,
                                 public Platform::Engine::IPointerDownHandler {
public:
    struct Parts {
        Platform::UI::Image* itemIcon = nullptr;
        Platform::UI::Text* numberText = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };

    explicit FighterPresentItem(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // With no image the template's picture stays.
    void Initialize(std::shared_ptr<Platform::Assets::Sprite> image, std::int32_t itemId,
                    std::int32_t quantity, bool isBlocksRaycasts);
    void SetQuantity(std::int32_t addQuantity);
    std::int32_t GetItemId() const noexcept { return m_itemId; }
    std::shared_ptr<Platform::Assets::Sprite> GetImage() const;
    std::int32_t GetQuantity() const noexcept { return m_quantity; }

    void OnPointerDown(Platform::Engine::PointerEventData&) override {}

private:
    Parts m_parts;
    std::int32_t m_itemId = 0;
    std::int32_t m_quantity = 0;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
