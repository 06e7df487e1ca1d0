#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::PresentBox {

// The icon of a present.
class PresentThumbnailData final {
public:
    // There is no 2, and None is not 0.
    enum class ItemType : std::int32_t { Item = 0, Card = 1, None = 3 };

    PresentThumbnailData(ItemType type, bool isDisplayItemQuantity, std::string resourceId)
        : m_type(type), m_isDisplayItemQuantity(isDisplayItemQuantity), m_resourceId(std::move(resourceId)) {}

    // An item icon or a card icon.
    ItemType Type() const noexcept { return m_type; }
    // The icon may show the quantity.
    bool IsDisplayItemQuantity() const noexcept { return m_isDisplayItemQuantity; }
    // The item's picture or the card's icon.
    const std::string& ResourceID() const noexcept { return m_resourceId; }

private:
    ItemType m_type;
    bool m_isDisplayItemQuantity;
    std::string m_resourceId;
};

}  // namespace VRDA::Infrastructure::Data::PresentBox
