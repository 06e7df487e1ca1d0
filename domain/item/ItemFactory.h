/*
 * A static-only factory for master items, handed out as shared pointers to const IItem. Its two
 * overloads differ only in the expiry argument, which is left out for an item without a time
 * limit.
 */
#pragma once

#include <memory>

#include "domain/item/IItem.h"

namespace VRDA::Domain::Item {

class ItemFactory {
public:
    ItemFactory() = delete;

    // An item that never expires.
    static std::shared_ptr<const IItem> Create(ItemId id, IItem::GroupMap types, Domain::Item::Name name,
                                               Domain::Item::Description description,
                                               Domain::Item::UseEffect useEffect,
                                               Domain::Item::EffectValue effectValue,
                                               Domain::ResourceCode resourceCode);
    // Takes an expiry made by ExpirationAt. The item shares ownership of it, so one expiry object
    // can serve several items and lives as long as the last of them.
    static std::shared_ptr<const IItem> Create(ItemId id, IItem::GroupMap types, Domain::Item::Name name,
                                               Domain::Item::Description description,
                                               std::shared_ptr<const IExpirationAt> expirationAt,
                                               Domain::Item::UseEffect useEffect,
                                               Domain::Item::EffectValue effectValue,
                                               Domain::ResourceCode resourceCode);

private:
    class ItemImpl;
};

}  // namespace VRDA::Domain::Item
