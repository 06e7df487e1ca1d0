#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaInfoData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The gacha: the top screen's groups and tickets, a draw, and the exchange of a select ticket.
class IGachaApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~IGachaApi() = default;

    virtual Platform::Task<Response<Data::Shared<Data::Gacha::GachaInfoData>>> GetGachaInfoData() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::Gacha::ResultData>>> PlayGacha(
        std::int32_t gachaId) = 0;
    virtual Platform::Task<Response<Data::Shared<Data::Gacha::ResultData>>> PlayGachaBySelectTicket(
        std::int32_t itemId, std::int32_t cardId) = 0;
};

}  // namespace VRDA::Infrastructure::Api
