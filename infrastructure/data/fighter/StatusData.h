#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Fighter {

// A fighter's growth and combat values.
class StatusData final {
public:
    StatusData(std::int32_t rank, std::int32_t rankMax, std::int64_t nextExp, std::int64_t minExp,
               std::int64_t maxExp, std::int32_t hp, std::int32_t atk, std::int32_t agi,
               std::int64_t intimacy)
        : m_rank(rank),
          m_rankMax(rankMax),
          m_nextExp(nextExp),
          m_minExp(minExp),
          m_maxExp(maxExp),
          m_hp(hp),
          m_atk(atk),
          m_agi(agi),
          m_intimacy(intimacy) {}

    std::int32_t Rank() const noexcept { return m_rank; }
    std::int32_t RankMax() const noexcept { return m_rankMax; }
    // Experience still needed for the next rank: MaxExp minus the current experience.
    std::int64_t NextExp() const noexcept { return m_nextExp; }
    // Experience at which the current rank starts.
    std::int64_t MinExp() const noexcept { return m_minExp; }
    // Experience at which the next rank starts.
    std::int64_t MaxExp() const noexcept { return m_maxExp; }
    // Hit points, integer part.
    std::int32_t HP() const noexcept { return m_hp; }
    std::int32_t Atk() const noexcept { return m_atk; }
    std::int32_t Agi() const noexcept { return m_agi; }
    // Friendship with the player.
    std::int64_t Intimacy() const noexcept { return m_intimacy; }

private:
    std::int32_t m_rank;
    std::int32_t m_rankMax;
    std::int64_t m_nextExp;
    std::int64_t m_minExp;
    std::int64_t m_maxExp;
    std::int32_t m_hp;
    std::int32_t m_atk;
    std::int32_t m_agi;
    std::int64_t m_intimacy;
};

}  // namespace VRDA::Infrastructure::Data::Fighter
