/*
 * Extends the common result record with two picture ids, so a screen can show the card on both
 * sides of its awakening. The base keeps the card, its detail and the voice id.
 */
#pragma once

#include <string>
#include <utility>

#include "infrastructure/data/card/ResultData.h"

namespace VRDA::Infrastructure::Data::Card {

class AwakeningResultData final : public ResultData {
public:
    // The last three parameters are all strings, so a swapped pair still compiles: voice first,
    // then before, then after.
    AwakeningResultData(Shared<Card::CardData> cardData, Shared<Card::DetailData> detailData,
                        std::string voiceId, std::string beforeAwakeningFighterImageId,
                        std::string afterAwakeningFighterImageId)
        : ResultData(std::move(cardData), std::move(detailData), std::move(voiceId)),
          m_beforeAwakeningFighterImageId(std::move(beforeAwakeningFighterImageId)),
          m_afterAwakeningFighterImageId(std::move(afterAwakeningFighterImageId)) {}

    // The card's cut-out pictures before and after awakening, for the awakening presentation.
    const std::string& BeforeAwakeningFighterImageID() const noexcept {
        return m_beforeAwakeningFighterImageId;
    }
    const std::string& AfterAwakeningFighterImageID() const noexcept {
        return m_afterAwakeningFighterImageId;
    }

private:
    // The accessors return references into these fields, valid only while the record lives.
    std::string m_beforeAwakeningFighterImageId;
    std::string m_afterAwakeningFighterImageId;
};

}  // namespace VRDA::Infrastructure::Data::Card
