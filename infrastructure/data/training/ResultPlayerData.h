#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Training {

// The player's experience and rank on a fight or training result.
class ResultPlayerData final {
public:
    // A rank state. The result gauge fills by (MaxExp - MinExp - NextExp) / (MaxExp - MinExp).
    class Status final {
    public:
        Status(std::int32_t rank, std::int64_t nextExp, std::int64_t minExp, std::int64_t maxExp,
               std::int32_t tpMax)
            : m_rank(rank), m_nextExp(nextExp), m_minExp(minExp), m_maxExp(maxExp), m_tpMax(tpMax) {}

        std::int32_t Rank() const noexcept { return m_rank; }
        // The experience still needed for the next rank.
        std::int64_t NextExp() const noexcept { return m_nextExp; }
        // The total experience at which the rank begins, and at which the next one begins.
        std::int64_t MinExp() const noexcept { return m_minExp; }
        std::int64_t MaxExp() const noexcept { return m_maxExp; }
        // The player's TP maximum at that rank.
        std::int32_t TpMax() const noexcept { return m_tpMax; }

    private:
        std::int32_t m_rank;
        std::int64_t m_nextExp;
        std::int64_t m_minExp;
        std::int64_t m_maxExp;
        std::int32_t m_tpMax;
    };

    ResultPlayerData(std::int64_t exp, std::int64_t bonusExp, Shared<Status> beforeStatus,
                     Shared<Status> afterStatus, std::int32_t rankMax)
        : m_exp(exp),
          m_bonusExp(bonusExp),
          m_beforeStatus(std::move(beforeStatus)),
          m_afterStatus(std::move(afterStatus)),
          m_rankMax(rankMax) {}

    // The experience gained, and the bonus on top (0 at the rank limit).
    std::int64_t Exp() const noexcept { return m_exp; }
    std::int64_t BonusExp() const noexcept { return m_bonusExp; }
    const Shared<Status>& BeforeStatus() const noexcept { return m_beforeStatus; }
    const Shared<Status>& AfterStatus() const noexcept { return m_afterStatus; }
    std::int32_t RankMax() const noexcept { return m_rankMax; }

private:
    std::int64_t m_exp;
    std::int64_t m_bonusExp;
    Shared<Status> m_beforeStatus;
    Shared<Status> m_afterStatus;
    std::int32_t m_rankMax;
};

}  // namespace VRDA::Infrastructure::Data::Training
