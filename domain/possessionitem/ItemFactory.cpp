/*
 * Builds possessed items: the shared item fields plus a held quantity. Both Create overloads end
 * in the one private implementation, the shorter by supplying an unlimited expiration. Using up
 * some of an item goes through the expiry and quantity checks and then yields a changed copy, so
 * the caller has to keep the returned item to see the new count.
 */
#include "domain/possessionitem/ItemFactory.h"

#include <utility>

#include "domain/item/ItemFields.h"
#include "domain/possessionitem/QuantityExt.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"

namespace VRDA::Domain::PossessionItem {

// The fields common to items live in the ItemFields base, instantiated with this namespace's
// IItem; this class adds the quantity and the behaviour that depends on it.
class ItemFactory::ItemImpl final : public Item::detail::ItemFields<IItem> {
public:
    ItemImpl(Item::ItemId id, Item::IItem::GroupMap types, Item::Name name, Item::Description description,
             std::shared_ptr<const Item::IExpirationAt> expirationAt, Item::UseEffect useEffect,
             Item::EffectValue effectValue, PossessionItem::Quantity quantity,
             Domain::ResourceCode resourceCode)
        : ItemFields(id, std::move(types), std::move(name), std::move(description), std::move(expirationAt),
                     useEffect, effectValue, std::move(resourceCode)),
          m_quantity(quantity) {}

    PossessionItem::Quantity Quantity() const override { return m_quantity; }

    System::IResult<std::shared_ptr<const IItem>> UseSpecifiedQuantity(
        PossessionItem::Quantity specifiedQuantity) const override {
        using System::Handling::ErrorCode;
        // Expiry comes before the quantity, so an expired item that also holds too few reports the
        // expiry.
        if (ExpirationAt()->IsExpired()) {
            return System::Result::Failure<std::shared_ptr<const IItem>>(ErrorCode::E21000000);
        }
        // Tested before the subtraction so that the quantity cannot go below 0. The comparison is
        // strict: of 5 held, using 5 succeeds and leaves 0, while using 6 fails.
        if (m_quantity < specifiedQuantity) {
            return System::Result::Failure<std::shared_ptr<const IItem>>(ErrorCode::E31000002);
        }
        // A non-const copy, so that its quantity can be set before it is returned as const. Using
        // 2 of 5 yields a copy with 3, and this item still holds 5.
        auto used = std::make_shared<ItemImpl>(*this);
        used->m_quantity = m_quantity - specifiedQuantity;
        return System::Result::Success(std::shared_ptr<const IItem>(std::move(used)));
    }

    // Equal means a possessed item with the same id; the quantity is ignored, so 5 and 3 of one
    // item are equal. A plain item with that id is not, because the pointer cast gives null for it
    // instead of throwing.
    bool Equals(const Item::IItem& other) const override {
        return dynamic_cast<const IItem*>(&other) != nullptr && other.Id() == Id();
    }

private:
    PossessionItem::Quantity m_quantity;
};

std::shared_ptr<const IItem> ItemFactory::Create(Item::ItemId id, Item::IItem::GroupMap types,
                                                 Item::Name name, Item::Description description,
                                                 Item::UseEffect useEffect, Item::EffectValue effectValue,
                                                 PossessionItem::Quantity quantity,
                                                 Domain::ResourceCode resourceCode) {
    return Create(id, std::move(types), std::move(name), std::move(description), useEffect, effectValue,
                  quantity, Item::ExpirationAt::Unlimited(), std::move(resourceCode));
}

// expirationAt must not be null, because UseSpecifiedQuantity calls through it. It sits next to
// last here but follows the description in the constructor.
std::shared_ptr<const IItem> ItemFactory::Create(Item::ItemId id, Item::IItem::GroupMap types,
                                                 Item::Name name, Item::Description description,
                                                 Item::UseEffect useEffect, Item::EffectValue effectValue,
                                                 PossessionItem::Quantity quantity,
                                                 std::shared_ptr<const Item::IExpirationAt> expirationAt,
                                                 Domain::ResourceCode resourceCode) {
    return std::make_shared<const ItemImpl>(id, std::move(types), std::move(name), std::move(description),
                                            std::move(expirationAt), useEffect, effectValue, quantity,
                                            std::move(resourceCode));
}

}  // namespace VRDA::Domain::PossessionItem
