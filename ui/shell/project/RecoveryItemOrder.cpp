/*
 * Filters recovery items by whether they have an end date and orders the kept ones; both public
 * methods share one helper and differ only in its flag.
 */
#include "ui/shell/project/RecoveryItemOrder.h"

#include <algorithm>

namespace VRDA::UI::Project {
namespace {

RecoveryItemOrder::Items Group(const RecoveryItemOrder::Items& items, bool expiring) {
    RecoveryItemOrder::Items full;
    RecoveryItemOrder::Items partial;
    for (const auto& item : items) {
        // Null entries are dropped here, so the comparator below can dereference without a check.
        if (!item || item->ExistsEndDate() != expiring) {
            continue;
        }
        (item->IsAllRecovery() ? full : partial).push_back(item);
    }
    // Effects 10, 30, 10 become 30, 10, 10, with the tens in received order.
    std::stable_sort(partial.begin(), partial.end(),
                     [](const auto& a, const auto& b) { return a->EffectValue() > b->EffectValue(); });
    full.insert(full.end(), partial.begin(), partial.end());
    return full;
}

}  // namespace

RecoveryItemOrder::Items RecoveryItemOrder::Expiring(const Items& items) {
    return Group(items, true);
}

RecoveryItemOrder::Items RecoveryItemOrder::Lasting(const Items& items) {
    return Group(items, false);
}

}  // namespace VRDA::UI::Project
