#pragma once

#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"

namespace VRDA::Infrastructure::Data::Card {

// What level-up, limit break and awakening have in common: the card afterwards and the voice the card
// screen plays with the result.
class ResultData {
public:
    virtual ~ResultData() = default;

    const Shared<Card::CardData>& CardData() const noexcept { return m_cardData; }
    const Shared<Card::DetailData>& DetailData() const noexcept { return m_detailData; }
    const std::string& VoiceID() const noexcept { return m_voiceId; }

protected:
    ResultData(Shared<Card::CardData> cardData, Shared<Card::DetailData> detailData, std::string voiceId)
        : m_cardData(std::move(cardData)),
          m_detailData(std::move(detailData)),
          m_voiceId(std::move(voiceId)) {}

private:
    Shared<Card::CardData> m_cardData;
    Shared<Card::DetailData> m_detailData;
    std::string m_voiceId;
};

}  // namespace VRDA::Infrastructure::Data::Card
