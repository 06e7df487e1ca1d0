/*
 * Groups four plain numbers and two shared stamina gauges into one object without setters, so new
 * values arrive as a new object.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/user/PointData.h"

namespace VRDA::Infrastructure::Data::User {

// The player's numbers in the header.
class HeaderData final {
public:
    // The numbers share one type and the gauges another, so a swap within either group still
    // compiles: fpData goes before tpData, and paidCrystal before freeCrystal.
    HeaderData(std::int32_t rank, Shared<PointData> fpData, Shared<PointData> tpData, std::int32_t fightStar,
               std::int32_t paidCrystal, std::int32_t freeCrystal)
        : m_rank(rank),
          m_fpData(std::move(fpData)),
          m_tpData(std::move(tpData)),
          m_fightStar(fightStar),
          m_paidCrystal(paidCrystal),
          m_freeCrystal(freeCrystal) {}

    std::int32_t Rank() const noexcept { return m_rank; }
    // Fight stamina.
    const Shared<PointData>& FpData() const noexcept { return m_fpData; }
    // Training stamina.
    const Shared<PointData>& TpData() const noexcept { return m_tpData; }
    std::int32_t FightStar() const noexcept { return m_fightStar; }
    // Premium currency bought with money.
    std::int32_t PaidCrystal() const noexcept { return m_paidCrystal; }
    std::int32_t FreeCrystal() const noexcept { return m_freeCrystal; }

private:
    std::int32_t m_rank;
    // Stored as passed, with no null check. The getter returns a reference to this member, valid
    // as long as the HeaderData itself.
    Shared<PointData> m_fpData;
    Shared<PointData> m_tpData;
    std::int32_t m_fightStar;
    std::int32_t m_paidCrystal;
    std::int32_t m_freeCrystal;
};

}  // namespace VRDA::Infrastructure::Data::User
