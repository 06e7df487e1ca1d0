/*
 * Abstract asynchronous steps of an exchange, narrowing from the list of exchanges to the items of
 * one and then to a single transaction. The exchange id is needed just for the item list.
 */
#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeItemListInfoData.h"
#include "infrastructure/data/exchange/ExchangeListInfoData.h"
#include "infrastructure/data/exchange/ResultData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The exchange of points for items: the menu of exchanges, the items of one, and an exchange.
class IExchangeApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~IExchangeApi() = default;

    virtual Platform::Task<Response<Data::Shared<Data::Exchange::ExchangeListInfoData>>>
    GetExchangeListInfo() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::Exchange::ExchangeItemListInfoData>>>
    GetExchangeItemListInfo(std::int32_t exchangeId) = 0;
    // Takes the id of an item, not the exchange id of the previous call; both are std::int32_t, so
    // a mix-up compiles. The signed quantity admits zero and negative values as far as the type
    // goes.
    virtual Platform::Task<Response<Data::Shared<Data::Exchange::ResultData>>> ExchangeItem(
        std::int32_t exchangeItemId, std::int32_t quantity) = 0;
};

}  // namespace VRDA::Infrastructure::Api
