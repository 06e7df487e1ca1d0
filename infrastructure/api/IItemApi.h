/*
 * Abstract asynchronous reads of the player's items; nothing here consumes an item, and the
 * recoveries themselves are calls of IUserApi.
 */
#pragma once

#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/PointRecoveryItemInfoData.h"
#include "infrastructure/data/item/TabItemData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The player's items: the item screen's tabs and the TP and FP recovery offers.
class IItemApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~IItemApi() = default;

    virtual Platform::Task<Response<Data::List<Data::Item::TabItemData>>> GetTabDisplayItemList() = 0;
    // The TP and FP offers share one payload type, so a caller that passes the record on must
    // remember which gauge it asked about.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Item::PointRecoveryItemInfoData>>>
    GetTpRecoveryItemInfo() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Item::PointRecoveryItemInfoData>>>
    GetFpRecoveryItemInfo() = 0;
};

}  // namespace VRDA::Infrastructure::Api
