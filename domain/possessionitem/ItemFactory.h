/*
 * Declares two overloads that build possessed items and hand them out as shared pointers to const,
 * so callers work through IItem alone and cannot alter an item after its creation.
 */
#pragma once

#include <memory>

#include "domain/possessionitem/IItem.h"

namespace VRDA::Domain::PossessionItem {

class ItemFactory {
public:
    ItemFactory() = delete;

    // A possessed item that never expires.
    static std::shared_ptr<const IItem> Create(Item::ItemId id, Item::IItem::GroupMap types, Item::Name name,
                                               Item::Description description, Item::UseEffect useEffect,
                                               Item::EffectValue effectValue,
                                               PossessionItem::Quantity quantity,
                                               Domain::ResourceCode resourceCode);
    // The expiration sits before the resource code, and the argument count alone picks the
    // overload: eight without an expiration, nine with one.
    static std::shared_ptr<const IItem> Create(Item::ItemId id, Item::IItem::GroupMap types, Item::Name name,
                                               Item::Description description, Item::UseEffect useEffect,
                                               Item::EffectValue effectValue,
                                               PossessionItem::Quantity quantity,
                                               std::shared_ptr<const Item::IExpirationAt> expirationAt,
                                               Domain::ResourceCode resourceCode);

private:
    // Declared but not defined here, so its fields can change without touching code that includes
    // this header.
    class ItemImpl;
};

}  // namespace VRDA::Domain::PossessionItem
