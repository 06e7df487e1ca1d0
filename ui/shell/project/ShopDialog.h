#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/shop/ProductData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Project {

// The crystal shop: the player's crystals, one row per product and the two legal notices.
class ShopDialog : public Scene::Common::Dialog::SingleButtonDialog {
public:
    using Product = std::shared_ptr<const Infrastructure::Data::Shop::ProductData>;
    using ProductCallback = std::function<Platform::Task<void>(Product)>;
    using IconLoader = std::function<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>(std::string)>;
    using PageOpener = std::function<Platform::Task<void>()>;

    // What the template sets. Rows are built from the row template, which must carry a
    // ProductListItem, and go under itemRoot.
    struct Parts {
        Platform::UI::Button* paymentServicesActButton = nullptr;
        Platform::UI::Button* specifiedCommercialTransactionsLawButton = nullptr;
        Platform::UI::Text* crystalText = nullptr;
        Platform::UI::Text* paidCrystalText = nullptr;
        Platform::UI::Text* freeCrystalText = nullptr;
        Platform::Engine::GameObject* itemRoot = nullptr;
        std::string itemTemplate{};
    };

    // What the shop service hands the dialog: the product icons and the two notice pages.
    struct Links {
        IconLoader iconLoader{};
        PageOpener openPaymentServicesAct{};
        PageOpener openSpecifiedCommercialTransactionsLaw{};
    };

    void SetShopParts(Parts parts) { m_shopParts = std::move(parts); }
    const Parts& ShopParts() const noexcept { return m_shopParts; }
    void SetLinks(Links links) { m_links = std::move(links); }

    void RegisterClickProductButtonCallback(ProductCallback callback) {
        m_productButtonEvent = std::move(callback);
    }
    void SetShopData(std::int32_t paidCrystal, std::int32_t freeCrystal,
                     const Infrastructure::Data::List<Infrastructure::Data::Shop::ProductData>& productList);
    // The three crystal counts alone; the rows stay as they are.
    void SetCrystals(std::int32_t paidCrystal, std::int32_t freeCrystal);
    void InitItemList(const Infrastructure::Data::List<Infrastructure::Data::Shop::ProductData>& productList);
    // Destroys every row at the end of the frame.
    void ClearList();

protected:
    void OnInit() override;

private:
    Platform::Task<void> RunProductButton(Product product);

    Parts m_shopParts;
    Links m_links;
    ProductCallback m_productButtonEvent;
};

}  // namespace VRDA::UI::Project
