#pragma once

#include "infrastructure/api/IItemApi.h"

namespace VRDA::Infrastructure::Api {

class ItemApi final : public IItemApi {
public:
    // Held items with an icon row, each under the first of its consumable, strengthening and present
    // groups, ordered by their number in that group across all tabs (equal numbers keep the server's
    // order). An item in none of the three faults the task; one without an icon row is left out.
    Platform::Task<Response<Data::List<Data::Item::TabItemData>>> GetTabDisplayItemList() override;
    // The held recovery items of the gauge, the crystals and the crystal price. An item without an
    // icon row, or a price missing from the configuration or not a number, faults the task.
    Platform::Task<Response<std::shared_ptr<const Data::Item::PointRecoveryItemInfoData>>>
    GetTpRecoveryItemInfo() override;
    Platform::Task<Response<std::shared_ptr<const Data::Item::PointRecoveryItemInfoData>>>
    GetFpRecoveryItemInfo() override;
};

}  // namespace VRDA::Infrastructure::Api
