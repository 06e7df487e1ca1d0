#pragma once

#include <cstdint>
#include <memory>

#include "domain/item/IItem.h"
#include "domain/possessionitem/IItem.h"
#include "infrastructure/db/master/Item.h"

namespace VRDA::Infrastructure::DB::Master {

// An item row of the item query as the domain's item. An item whose end_at is the no-limit date
// never expires. An unknown display group or use effect, a group listed twice, or a negative
// quantity throws.
class ItemExt {
public:
    ItemExt() = delete;

    static std::shared_ptr<const Domain::Item::IItem> Convert(const Item& item);
    // The item as the player holds it.
    static std::shared_ptr<const Domain::PossessionItem::IItem> Convert(const Item& item,
                                                                        std::int32_t quantity);
};

}  // namespace VRDA::Infrastructure::DB::Master
