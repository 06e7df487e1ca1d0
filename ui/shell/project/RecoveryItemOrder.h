#pragma once

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/PointRecoveryItemData.h"

namespace VRDA::UI::Project {

// The order of the recovery list: items that expire before those that do not; within each group the
// full recoveries as received, then the others by effect, highest first, equal effects as received.
struct RecoveryItemOrder {
    using Items = Infrastructure::Data::List<Infrastructure::Data::Item::PointRecoveryItemData>;

    static Items Expiring(const Items& items);
    static Items Lasting(const Items& items);
};

}  // namespace VRDA::UI::Project
