#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "infrastructure/api/IExchangeApi.h"

namespace VRDA::Infrastructure::Api {

// The built-in exchange: three exchanges of twelve items and the two point balances, held in
// memory for the life of the instance and never saved; no server is asked. Every answer comes after
// one second of game time on the frame loop, so a frame loop must run.
//
// State changes happen at the call, before the wait: a call made during another's wait already
// sees them. Calls out of order (items or an exchange before the list, an unknown exchange or item,
// an exchange before one is opened) fault the task and change nothing.
class ExchangeApiMock final : public IExchangeApi {
public:
    struct FullExchangeData {
        Data::Shared<Data::Exchange::ExchangeData> Exchange;
        Data::List<Data::Exchange::ExchangeItemData> ItemList;
    };

    static constexpr std::int32_t InitialFightStar = 15000;
    static constexpr std::int32_t InitialEventPoint = 15050;

    // The exchanges, built on the first call with the game clock of that moment; later calls answer
    // them as exchanged since.
    Platform::Task<Response<Data::Shared<Data::Exchange::ExchangeListInfoData>>> GetExchangeListInfo()
        override;
    // The items and the balance of an exchange, which becomes the current one.
    Platform::Task<Response<Data::Shared<Data::Exchange::ExchangeItemListInfoData>>> GetExchangeItemListInfo(
        std::int32_t exchangeId) override;
    // Exchanges an item of the current exchange quantity times: the balance pays the price that
    // often and a limited item's stock goes down by quantity; the items given per exchange stay as
    // they are. A quantity below 1, more than the stock of a limited item or more than the balance
    // pays is refused with a failed response, and nothing changes.
    Platform::Task<Response<Data::Shared<Data::Exchange::ResultData>>> ExchangeItem(
        std::int32_t exchangeItemId, std::int32_t quantity) override;

private:
    FullExchangeData& Stored(std::int32_t exchangeId);
    std::int32_t& BalanceOf(const Data::Exchange::ExchangeData& exchange);

    std::optional<std::vector<FullExchangeData>> m_exchangeDataList;
    // Index into m_exchangeDataList of the exchange last opened.
    std::optional<std::size_t> m_exchangeData;
    std::int32_t m_fightStar = InitialFightStar;
    std::int32_t m_eventPoint = InitialEventPoint;
};

}  // namespace VRDA::Infrastructure::Api
