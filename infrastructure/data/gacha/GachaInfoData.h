#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaGroupData.h"

namespace VRDA::Infrastructure::Data::Gacha {

// The gacha top screen.
class GachaInfoData final {
public:
    GachaInfoData(std::int32_t freeCrystal, std::int32_t paidCrystal, List<GachaGroupData> gachaGroupList)
        : m_freeCrystal(freeCrystal),
          m_paidCrystal(paidCrystal),
          m_gachaGroupList(std::move(gachaGroupList)) {}

    std::int32_t FreeCrystal() const noexcept { return m_freeCrystal; }
    std::int32_t PaidCrystal() const noexcept { return m_paidCrystal; }
    // In display order: the normal and step-up groups, then the ticket group.
    const List<GachaGroupData>& GachaGroupList() const noexcept { return m_gachaGroupList; }

private:
    std::int32_t m_freeCrystal;
    std::int32_t m_paidCrystal;
    List<GachaGroupData> m_gachaGroupList;
};

}  // namespace VRDA::Infrastructure::Data::Gacha
