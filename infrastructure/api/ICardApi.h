/*
 * An abstract interface of asynchronous calls on cards, each answering with a task for a response
 * that holds one record. Level-up, limit break, awakening and sale each pair a call for the
 * information or price with calls that carry out the change and give a result record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "infrastructure/data/card/AwakeningInfoData.h"
#include "infrastructure/data/card/AwakeningResultData.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/LimitBreakInfoData.h"
#include "infrastructure/data/card/LimitBreakResultData.h"
#include "infrastructure/data/card/ListInfoData.h"
#include "infrastructure/data/card/SellPriceData.h"
#include "infrastructure/data/card/SellResultData.h"
#include "infrastructure/data/card/StrengtheningInfoData.h"
#include "infrastructure/data/card/StrengtheningResultData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The player's cards: the list and details, level-up, limit break, awakening, sale and lock. Every
// 64-bit id is an owned card's id, every 32-bit card id a master card's.
class ICardApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    // The record is shared and const, so several holders can keep the same answer and none can
    // alter it through this pointer.
    template <class T>
    using Answer = Platform::Task<Response<std::shared_ptr<const T>>>;

    virtual ~ICardApi() = default;

    virtual Answer<Data::Card::ListInfoData> GetCardListInfoData() = 0;
    // A 32-bit master card id converts to 64 bits without an error, so a mix-up with the next
    // method compiles and asks for the wrong card.
    virtual Answer<Data::Card::DetailData> GetCardDetailData(std::int64_t cardUid) = 0;
    virtual Answer<Data::Card::DetailData> GetDefaultCardDetailData(std::int32_t cardId) = 0;
    virtual Answer<Data::Card::StrengtheningInfoData> GetCardStrengtheningInfoData(std::int64_t cardUid) = 0;
    virtual Answer<Data::Card::StrengtheningResultData> Strengthening(std::int64_t cardUid,
                                                                      std::int32_t level) = 0;
    virtual Answer<Data::Card::LimitBreakInfoData> GetCardLimitBreakInfoData(std::int64_t cardUid) = 0;
    virtual Answer<Data::Card::LimitBreakResultData> LimitBreak(std::int64_t cardUid) = 0;
    virtual Answer<Data::Card::AwakeningInfoData> GetCardAwakeningInfoData(std::int64_t cardUid) = 0;
    // The card to awaken comes first and the one given as material second. Both are 64-bit ids, so
    // an exchange of the two compiles.
    virtual Answer<Data::Card::AwakeningResultData> AwakeningByCard(std::int64_t cardUid,
                                                                    std::int64_t materialCardUid) = 0;
    virtual Answer<Data::Card::AwakeningResultData> AwakeningByItem(std::int64_t cardUid,
                                                                    std::int32_t itemId) = 0;
    // The list is taken by value, so the call has its own copy and the caller may change or drop
    // its list while the task runs.
    virtual Answer<Data::Card::SellPriceData> GetSellPrice(std::vector<std::int64_t> cardUidList) = 0;
    virtual Answer<Data::Card::SellResultData> Sell(std::vector<std::int64_t> cardUidList) = 0;
    virtual Answer<Data::Card::CardData> Lock(std::int64_t cardUid) = 0;
    virtual Answer<Data::Card::CardData> Unlock(std::int64_t cardUid) = 0;
};

}  // namespace VRDA::Infrastructure::Api
