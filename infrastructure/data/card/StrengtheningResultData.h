/*
 * Extends the common result of a card change with the fight-star balance after a level-up. Card,
 * detail and voice are moved on to ResultData, whose protected constructor lets it be built only
 * as part of a derived result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/card/ResultData.h"

namespace VRDA::Infrastructure::Data::Card {

class StrengtheningResultData final : public ResultData {
public:
    StrengtheningResultData(Shared<Card::CardData> cardData, Shared<Card::DetailData> detailData,
                            std::string voiceId, std::int32_t fightStar)
        : ResultData(std::move(cardData), std::move(detailData), std::move(voiceId)),
          m_fightStar(fightStar) {}

    // The fight stars the player holds after the level-up.
    std::int32_t FightStar() const noexcept { return m_fightStar; }

private:
    std::int32_t m_fightStar;
};

}  // namespace VRDA::Infrastructure::Data::Card
