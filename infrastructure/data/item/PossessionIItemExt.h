#pragma once

#include "domain/possessionitem/IItem.h"
#include "infrastructure/data/item/TabItemData.h"

namespace VRDA::Infrastructure::Data::Item {

struct PossessionIItemExt {
    // What using the item does, as the item screens show it: a recovery of more than 99 counts as full.
    static TabItemData::UseEffect GetTabItemDataUseEffect(const Domain::PossessionItem::IItem& item);
};

}  // namespace VRDA::Infrastructure::Data::Item
