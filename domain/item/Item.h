#pragma once

#include "domain/item/IItem.h"

namespace VRDA::Domain::Item {

// Group membership of an item.
struct Item {
    Item() = delete;

    static bool HasBelong(const IItem& item, ItemGroup::IType type) { return item.Types().ContainsKey(type); }
    // The item's display order in a group it belongs to; a group it is not in raises a
    // key-not-found error.
    static Seq GetSequenceInGroup(const IItem& item, ItemGroup::IType type) { return item.Types().At(type); }
};

}  // namespace VRDA::Domain::Item
