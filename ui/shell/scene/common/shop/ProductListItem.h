#pragma once

#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/shop/ProductData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Shop {

// One product row of the crystal shop.
class ProductListItem : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;
    using IconLoader = std::function<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>(std::string)>;

    // What the template sets.
    struct Parts {
        Platform::UI::Button* button = nullptr;
        Platform::UI::Text* quantityText = nullptr;
        Platform::UI::Text* balloonText = nullptr;
        Platform::UI::Text* priceText = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Image* bgImage = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> normalBgImage{};
        std::shared_ptr<Platform::Assets::Sprite> specialBgImage{};
        Platform::UI::CanvasGroup* balloon = nullptr;
    };

    // The price prefix, a yen sign in the fonts the shop is drawn with.
    static constexpr const char* PRICE_PREFIX = "\\";

    explicit ProductListItem(Parts parts) : m_parts(std::move(parts)) {}

    // Where the product icon comes from; without one the row keeps its template's picture.
    void SetIconLoader(IconLoader loader) { m_iconLoader = std::move(loader); }
    // Fills the row at once; the icon follows when it has loaded.
    Platform::Task<void> Init(std::shared_ptr<const Infrastructure::Data::Shop::ProductData> product);
    // Adds a listener to the row's button that runs the callback and awaits it.
    void RegisterClickButtonCallback(ClickCallback callback);

    const Parts& GetParts() const noexcept { return m_parts; }

private:
    Parts m_parts;
    IconLoader m_iconLoader;
};

}  // namespace VRDA::UI::Scene::Common::Shop
