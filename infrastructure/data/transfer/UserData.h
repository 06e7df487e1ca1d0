/*
 * Describes an account found for a take-over, with its id, name, rank and two crystal balances,
 * fixed at construction. Unlike SimpleUserData, it also carries the id and the balances.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Transfer {

// The account found for a take-over.
class UserData final {
public:
    // Paid crystals come before free ones; both are plain integers, so a swap would compile
    // unnoticed.
    UserData(std::string playerId, std::string playerName, std::int32_t rank, std::int32_t paidCrystal,
             std::int32_t freeCrystal)
        : m_playerId(std::move(playerId)),
          m_playerName(std::move(playerName)),
          m_rank(rank),
          m_paidCrystal(paidCrystal),
          m_freeCrystal(freeCrystal) {}

    // The found account's user id hash.
    const std::string& PlayerID() const noexcept { return m_playerId; }
    const std::string& PlayerName() const noexcept { return m_playerName; }
    std::int32_t Rank() const noexcept { return m_rank; }
    // The paid and free balances are kept apart, with no total offered here.
    std::int32_t PaidCrystal() const noexcept { return m_paidCrystal; }
    std::int32_t FreeCrystal() const noexcept { return m_freeCrystal; }

private:
    std::string m_playerId;
    std::string m_playerName;
    std::int32_t m_rank;
    std::int32_t m_paidCrystal;
    std::int32_t m_freeCrystal;
};

}  // namespace VRDA::Infrastructure::Data::Transfer
