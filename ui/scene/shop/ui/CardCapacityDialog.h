/*
 * Declares the dialog that holds the purchase quantity and the template's widgets.
 * SetCapacityParts hands over the widgets, Initialize brings the shop data and draws the first
 * state, and the click handlers then change the quantity, which the opener reads back through
 * ICardCapacityDialog. The parts have to be set before Initialize, since it draws into whatever
 * parts are there at that moment and setting them later redraws nothing.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"
#include "platform/assets/Sprite.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/shop/ui/ICardCapacityDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Shop::UI {

// The card-frame shop's chooser: plus and minus pick how many units to buy, the texts show the
// stock, capacity and crystals before and after.
class CardCapacityDialog final : public Common::Dialog::DoubleButtonDialog, public ICardCapacityDialog {
public:
    static constexpr const char* TITLE = "カード所持枠追加";

    // What the template sets.
    struct Parts {
        // The raw pointers are borrowed and must stay valid while the dialog can still draw; null
        // means the template lacks that widget.
        Platform::UI::Text* beforeChangeNumber = nullptr;
        Platform::UI::Text* aftreChangeNumber = nullptr;
        Platform::UI::Text* beforeCardCapacity = nullptr;
        Platform::UI::Text* aftreCardCapacity = nullptr;
        Platform::UI::Text* necessaryCrystal = nullptr;
        Platform::UI::Text* beforePossessionCrystal = nullptr;
        Platform::UI::Text* aftrePossessionCrystal = nullptr;
        Platform::Engine::GameObject* warningMessage = nullptr;
        // Faces of the confirm button, chosen by whether the quantity can be confirmed.
        std::shared_ptr<Platform::Assets::Sprite> buttonActive{};
        std::shared_ptr<Platform::Assets::Sprite> buttonDeActive{};
        Platform::UI::Image* minusImage = nullptr;
        Platform::UI::Image* plusImage = nullptr;
        Platform::UI::Button* minusButton = nullptr;
        Platform::UI::Button* plusButton = nullptr;
        // Plus and minus have images of their own in this struct, so their pictures are set
        // directly and not through a "root" child.
        std::shared_ptr<Platform::Assets::Sprite> minusButtonOff{};
        std::shared_ptr<Platform::Assets::Sprite> minusButtonOn{};
        std::shared_ptr<Platform::Assets::Sprite> plusButtonOff{};
        std::shared_ptr<Platform::Assets::Sprite> plusButtonOn{};
        Platform::Engine::GameObject* crystalConfirmation = nullptr;
        // Local y of crystalConfirmation without and with the warning; its x is left as the
        // template placed it.
        std::int32_t frameNormalPositionY = 0;
        std::int32_t frameWaringPositionY = 0;
    };

    void SetCapacityParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& CapacityParts() const noexcept { return m_parts; }

    void Initialize(
        std::shared_ptr<const Infrastructure::Data::Shop::CardCapacityShopInfoData> data) override;
    // The current quantity, 0 before the first plus; it is not a sign that the purchase was
    // confirmed.
    std::int32_t GetPurchaseQuantity() const override { return m_purchaseQuantity; }

    void OnClickPlusButton();
    void OnClickMinusButton();
    // Changes texts alone; the quantity and the buttons stay as they are.
    void UpdataText(std::int32_t quantity);
    // The picture of the object's child "root", where the face of a button is drawn.
    static void SetButtonSprite(Platform::Engine::GameObject* object,
                                const std::shared_ptr<Platform::Assets::Sprite>& sprite);

protected:
    void OnInit() override;

private:
    // Buttons, notice and frame height for the current quantity.
    void ApplyState();

    Parts m_parts;
    std::int32_t m_freeCrystal = 0;
    std::int32_t m_paidCrystal = 0;
    // Kept at 0 or above by the minus handler, and raised only while CanAddAnother allows one unit
    // more.
    std::int32_t m_purchaseQuantity = 0;
    std::int32_t m_addCapacity = 0;
    // Null until Initialize receives data; shared and const, so the dialog keeps it alive but
    // cannot alter it.
    std::shared_ptr<const Infrastructure::Data::Shop::CardCapacityShopInfoData> m_cardCapacityShopInfoData;
};

}  // namespace VRDA::UI::Scene::Shop::UI
