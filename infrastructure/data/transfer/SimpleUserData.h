#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Transfer {

// The account already linked to the external login the player is about to link.
class SimpleUserData final {
public:
    SimpleUserData(std::string playerName, std::int32_t rank)
        : m_playerName(std::move(playerName)), m_rank(rank) {}

    const std::string& PlayerName() const noexcept { return m_playerName; }
    std::int32_t Rank() const noexcept { return m_rank; }

private:
    std::string m_playerName;
    std::int32_t m_rank;
};

}  // namespace VRDA::Infrastructure::Data::Transfer
