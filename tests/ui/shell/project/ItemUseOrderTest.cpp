/*
 * Checks how RecoveryItemOrder splits the received items into those that expire and those that
 * last, and how it sorts each group. Item builds an item from the few properties that decide the
 * order, and Ids reduces a result to its ids, so one comparison checks both membership and order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/shell/project/RecoveryItemOrder.h"

namespace VRDA::UI::Project {
namespace {

using Infrastructure::Data::Item::PointRecoveryItemData;

// Each expiring item gets the same date, so the expected orders can't depend on which one runs out
// sooner.
std::shared_ptr<const PointRecoveryItemData> Item(int id, bool expires, int effect, bool all) {
    if (expires) {
        return std::make_shared<const PointRecoveryItemData>(id, "item", "", 1,
                                                             Platform::DateTime(2027, 1, 1), "", effect, all);
    }
    return std::make_shared<const PointRecoveryItemData>(id, "item", "", 1, "", effect, all);
}

std::vector<int> Ids(const RecoveryItemOrder::Items& items) {
    std::vector<int> ids;
    for (const auto& item : items) {
        ids.push_back(item->ID());
    }
    return ids;
}

TEST(ItemUseOrderTest, ExpiringItemsComeFirstFullRecoveriesAheadThenTheStrongest) {
    enum { A = 1, B, C, D, E };
    const RecoveryItemOrder::Items received = {Item(A, true, 0, true), Item(B, false, 3, false),
                                               Item(C, true, 1, false), Item(D, true, 5, false),
                                               Item(E, false, 0, true)};
    // A leads although its effect is 0, because it recovers in full; D with 5 then beats C with 1.
    EXPECT_EQ(Ids(RecoveryItemOrder::Expiring(received)), (std::vector<int>{A, D, C}));
    EXPECT_EQ(Ids(RecoveryItemOrder::Lasting(received)), (std::vector<int>{E, B}));
}

TEST(ItemUseOrderTest, EqualEffectsAndFullRecoveriesKeepTheOrderReceived) {
    const RecoveryItemOrder::Items received = {Item(7, true, 2, false), Item(3, true, 0, true),
                                               Item(5, true, 2, false), Item(9, true, 4, true),
                                               Item(1, true, 2, false)};
    // 9's effect of 4 does not lift it over 3, since both are full recoveries; 7, 5 and 1 tie at
    // 2.
    EXPECT_EQ(Ids(RecoveryItemOrder::Expiring(received)), (std::vector<int>{3, 9, 7, 5, 1}));
    EXPECT_TRUE(RecoveryItemOrder::Lasting(received).empty());
}

}  // namespace
}  // namespace VRDA::UI::Project
