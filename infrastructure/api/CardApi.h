#pragma once

#include "infrastructure/api/ICardApi.h"

namespace VRDA::Infrastructure::Api {

// Reads fault the task when a card lacks its thumbnail rows, a passive skill its icon row or a
// fighter its voice row. The operations that change a card on the server (level-up, limit break,
// awakening, sale, lock) answer success once the server has accepted the change: a display row or
// a read after the change that is missing leaves its asset names empty, and the screen's next read
// shows the card whole.
class CardApi final : public ICardApi {
public:
    Answer<Data::Card::ListInfoData> GetCardListInfoData() override;
    Answer<Data::Card::DetailData> GetCardDetailData(std::int64_t cardUid) override;
    // The card as the master data defines it, whether the player owns it or not.
    Answer<Data::Card::DetailData> GetDefaultCardDetailData(std::int32_t cardId) override;
    // Every level from the current one to the cap, with its power and its cumulative cost.
    Answer<Data::Card::StrengtheningInfoData> GetCardStrengtheningInfoData(std::int64_t cardUid) override;
    Answer<Data::Card::StrengtheningResultData> Strengthening(std::int64_t cardUid,
                                                              std::int32_t level) override;
    Answer<Data::Card::LimitBreakInfoData> GetCardLimitBreakInfoData(std::int64_t cardUid) override;
    Answer<Data::Card::LimitBreakResultData> LimitBreak(std::int64_t cardUid) override;
    Answer<Data::Card::AwakeningInfoData> GetCardAwakeningInfoData(std::int64_t cardUid) override;
    Answer<Data::Card::AwakeningResultData> AwakeningByCard(std::int64_t cardUid,
                                                            std::int64_t materialCardUid) override;
    Answer<Data::Card::AwakeningResultData> AwakeningByItem(std::int64_t cardUid,
                                                            std::int32_t itemId) override;
    // What the player holds now and would hold after selling these cards.
    Answer<Data::Card::SellPriceData> GetSellPrice(std::vector<std::int64_t> cardUidList) override;
    // The holdings before and after, and the player's cards as read again after the sale.
    Answer<Data::Card::SellResultData> Sell(std::vector<std::int64_t> cardUidList) override;
    Answer<Data::Card::CardData> Lock(std::int64_t cardUid) override;
    Answer<Data::Card::CardData> Unlock(std::int64_t cardUid) override;
};

}  // namespace VRDA::Infrastructure::Api
