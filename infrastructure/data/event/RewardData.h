#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Event {

// One reward of an event.
class RewardData final {
public:
    RewardData(std::string name, std::int32_t quantity, std::string iconId)
        : m_name(std::move(name)), m_quantity(quantity), m_iconResourceId(std::move(iconId)) {}

    const std::string& Name() const noexcept { return m_name; }
    std::int32_t Quantity() const noexcept { return m_quantity; }
    // The item's picture, or the card's icon for a card.
    const std::string& IconResourceID() const noexcept { return m_iconResourceId; }

private:
    std::string m_name;
    std::int32_t m_quantity;
    std::string m_iconResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Event
