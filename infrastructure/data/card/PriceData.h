/*
 * Holds amounts of fight stars, SR and SSR materials, fixed at construction; SellPriceData pairs
 * two such records.
 */
#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Card {

// A holding of the currencies a sale pays in.
class PriceData {
public:
    // The parameters share one type, so the compiler cannot catch swapped arguments: stars first,
    // then SR, then SSR.
    PriceData(std::int32_t fightStar, std::int32_t srMaterialNum, std::int32_t ssrMaterialNum)
        : m_fightStar(fightStar), m_srMaterialNum(srMaterialNum), m_ssrMaterialNum(ssrMaterialNum) {}

    std::int32_t FightStar() const noexcept { return m_fightStar; }
    std::int32_t SRMaterialNum() const noexcept { return m_srMaterialNum; }
    std::int32_t SSRMaterialNum() const noexcept { return m_ssrMaterialNum; }

private:
    std::int32_t m_fightStar;
    std::int32_t m_srMaterialNum;
    std::int32_t m_ssrMaterialNum;
};

}  // namespace VRDA::Infrastructure::Data::Card
