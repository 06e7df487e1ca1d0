#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/training/ResultFighterData.h"
#include "infrastructure/data/training/ResultPlayerData.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {

// One rank status: the rank and the experience numbers that place the player or a fighter in it.
class GaugeStatus final {
public:
    using PlayerData = Infrastructure::Data::Training::ResultPlayerData;
    using FighterData = Infrastructure::Data::Training::ResultFighterData;
    using Pair = std::pair<GaugeStatus, GaugeStatus>;

    GaugeStatus() = default;
    GaugeStatus(std::int32_t rank, std::int64_t nextExp, std::int64_t minExp, std::int64_t maxExp) noexcept
        : m_rank(rank), m_nextExp(nextExp), m_minExp(minExp), m_maxExp(maxExp) {}

    std::int32_t Rank() const noexcept { return m_rank; }
    std::int64_t NextExp() const noexcept { return m_nextExp; }
    std::int64_t MinExp() const noexcept { return m_minExp; }
    std::int64_t MaxExp() const noexcept { return m_maxExp; }

    // A missing status converts to rank 0 with no experience.
    static GaugeStatus Convert(const PlayerData::Status* status) noexcept;
    static GaugeStatus Convert(const FighterData::Status* status) noexcept;
    // (before, after) of a whole record.
    static Pair Convert(const PlayerData& data) noexcept;
    static Pair Convert(const FighterData& data) noexcept;

private:
    std::int32_t m_rank = 0;
    std::int64_t m_nextExp = 0;
    std::int64_t m_minExp = 0;
    std::int64_t m_maxExp = 0;
};

// The gauge arithmetic of a rank widget, in single precision as the bar runs it.
struct GaugePlan {
    float startFill = 0;             // the bar's fill before the gain
    float finalFill = 0;             // its fill after the gain
    float addGauge = 0;              // whole bars to add, one per rank
    std::int32_t addRank = 0;        // ranks gained
    bool isSetNewLevelZero = false;  // the status after sits exactly at the start of its rank

    // The fill of status within its rank: 0 at the rank limit, and 0 for a rank of no span (a
    // record that would otherwise divide by zero and flash a rank-up that never happened).
    static float Fill(const GaugeStatus& status, std::int32_t rankMax) noexcept;
    static GaugePlan Make(const GaugeStatus& before, const GaugeStatus& after, std::int32_t rankMax) noexcept;
    // The count-up time: a second per bar and 0.2 s per flash, as long as the bar takes.
    float CountUpTime() const noexcept;
};

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
