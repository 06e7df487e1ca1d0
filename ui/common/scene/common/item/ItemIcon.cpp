/*
 * Fills an item tile's picture, scale and quantity through whichever parts the template supplied.
 * The two SetItemIcon variants share SetPicture, then each writes its own quantity text, shows or
 * hides its own frame and hides the other's, so a tile can switch between the two uses without
 * showing both frames.
 */
#include "ui/common/scene/common/item/ItemIcon.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Common::Item {

const Platform::Engine::Vector3 ItemIcon::TP_FP_SCALE{0.86f, 0.86f, 0.0f};
const Platform::Engine::Vector3 ItemIcon::ITEMLIST_SCALE{0.72f, 0.72f, 0.0f};
const Platform::Engine::Vector3 ItemIcon::EXCHANGE_ITEMLIST_SCALE{0.65f, 0.65f, 0.0f};

namespace {

// With grouped set, 12345 is written "12,345", otherwise "12345".
void SetNumber(Platform::UI::Text* text, std::int32_t value, bool grouped = false) {
    if (text) {
        text->SetText(grouped ? ::VRDA::UI::Utility::StringUtility::ConvertNumToCommaSeparatedNum(value)
                              : std::to_string(value));
    }
}

void Show(Platform::Engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void ItemIcon::SetPicture(std::shared_ptr<Platform::Assets::Sprite> picture,
                          Platform::Engine::Vector3 scale) {
    // The scale is applied even when the picture is null, so a tile can be resized while it keeps
    // its picture.
    if (m_parts.root) {
        m_parts.root->GetTransform().SetLocalScale(scale);
    }
    if (picture && m_parts.icon) {
        m_parts.icon->SetSprite(std::move(picture));
    }
}

void ItemIcon::SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity,
                           Platform::Engine::Vector3 scale, bool isQuantity) {
    SetPicture(std::move(picture), scale);
    // The number is written even when isQuantity hides its frame.
    SetNumber(m_parts.quantity, quantity, m_quantityGrouped);
    Show(m_parts.quantityFrame, isQuantity);
    Show(m_parts.quantityExChangeFrame, false);
}

void ItemIcon::SetItemIconExChange(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity,
                                   Platform::Engine::Vector3 scale, bool isQuantity) {
    SetPicture(std::move(picture), scale);
    // The exchange quantity ignores m_quantityGrouped and is always in plain digits.
    SetNumber(m_parts.quantityExChange, quantity);
    Show(m_parts.quantityExChangeFrame, isQuantity);
    Show(m_parts.quantityFrame, false);
}

// Leaves both frames as they are. SetQuantityGrouped only stores its flag, so a change of grouping
// shows after this or SetItemIcon writes the number again.
void ItemIcon::SetQuantity(std::int32_t quantity) {
    SetNumber(m_parts.quantity, quantity, m_quantityGrouped);
}

}  // namespace VRDA::UI::Scene::Common::Item
