#pragma once

#include <memory>

#include "domain/item/IItem.h"
#include "domain/possessionitem/Quantity.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::PossessionItem {

// An item together with how many of it the player holds.
class IItem : public Item::IItem {
public:
    virtual PossessionItem::Quantity Quantity() const = 0;

    // A copy holding specifiedQuantity fewer. An expired item fails with 21000000 (checked first),
    // one holding fewer than asked with 31000002; the item itself never changes.
    virtual System::IResult<std::shared_ptr<const IItem>> UseSpecifiedQuantity(
        PossessionItem::Quantity specifiedQuantity) const = 0;
};

}  // namespace VRDA::Domain::PossessionItem
