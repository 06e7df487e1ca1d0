/*
 * Creates master items. Both Create overloads end in ItemImpl, which takes its storage and getters
 * from ItemFields and adds only the equality rule.
 */
#include "domain/item/ItemFactory.h"

#include <utility>

#include "domain/item/ItemFields.h"

namespace VRDA::Domain::Item {

class ItemFactory::ItemImpl final : public detail::ItemFields<IItem> {
public:
    using ItemFields::ItemFields;

    // Only ids are compared, so items with equal ids are equal even when their names or expiry
    // differ. This agrees with GetHashCode in IItem, which hashes the id alone. operator== calls
    // Equals on its left operand, so this rule applies when a master item stands on the left.
    bool Equals(const IItem& other) const override { return other.Id() == Id(); }
};

std::shared_ptr<const IItem> ItemFactory::Create(ItemId id, IItem::GroupMap types, Domain::Item::Name name,
                                                 Domain::Item::Description description,
                                                 Domain::Item::UseEffect useEffect,
                                                 Domain::Item::EffectValue effectValue,
                                                 Domain::ResourceCode resourceCode) {
    // The added expiry argument is what selects the longer overload; without it this call would
    // resolve to the same method and recurse.
    return Create(id, std::move(types), std::move(name), std::move(description),
                  Domain::Item::ExpirationAt::Unlimited(), useEffect, effectValue, std::move(resourceCode));
}

std::shared_ptr<const IItem> ItemFactory::Create(ItemId id, IItem::GroupMap types, Domain::Item::Name name,
                                                 Domain::Item::Description description,
                                                 std::shared_ptr<const IExpirationAt> expirationAt,
                                                 Domain::Item::UseEffect useEffect,
                                                 Domain::Item::EffectValue effectValue,
                                                 Domain::ResourceCode resourceCode) {
    return std::make_shared<const ItemImpl>(id, std::move(types), std::move(name), std::move(description),
                                            std::move(expirationAt), useEffect, effectValue,
                                            std::move(resourceCode));
}

}  // namespace VRDA::Domain::Item
