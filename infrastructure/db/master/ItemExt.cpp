/*
 * Builds the domain's two views of an item row, the plain item and the item as held by a player.
 * Both conversions take the use effect from EffectOf, the list positions from Groups and the
 * choice of factory overload from NeverExpires. The row must already have its ItemDispGroups and
 * ItemUseEffect filled, since nothing here queries the database.
 */
#include "infrastructure/db/master/ItemExt.h"

#include "domain/item/ExpirationAt.h"
#include "domain/item/ItemFactory.h"
#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/NonLimit.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemUseEffect.h"
#include "infrastructure/db/master/UseEffectExt.h"

namespace VRDA::Infrastructure::DB::Master {
namespace {

namespace DomainItem = Domain::Item;

DomainItem::IItem::GroupMap Groups(const Item& item) {
    DomainItem::IItem::GroupMap groups;
    // An item in no display group gives an empty map, while each pointer in the list is
    // dereferenced and so must not be null.
    for (const auto& group : item.ItemDispGroups) {
        groups.Add(DomainItem::ItemGroup::CreateBy(group->ItemDispGroupId), DomainItem::Seq(group->SortNum));
    }
    return groups;
}

struct Effect {
    DomainItem::UseEffect useEffect;
    DomainItem::EffectValue value;
};

Effect EffectOf(const Item& item) {
    // A null pointer is the normal state of an item without a use effect, so it maps to None with
    // the default value.
    if (!item.ItemUseEffect) {
        return {DomainItem::UseEffect::None, DomainItem::EffectValue::DefaultEffect()};
    }
    return {UseEffectExt::GetUseEffect(*item.ItemUseEffect),
            DomainItem::EffectValue(item.ItemUseEffect->EffectValue)};
}

// Only exact equality with the no-limit date counts; any other end_at, however far off, gives an
// item with an expiration.
bool NeverExpires(const Item& item) {
    return item.EndAt == Domain::System::NonLimit::LimitLessDate();
}

}  // namespace

std::shared_ptr<const DomainItem::IItem> ItemExt::Convert(const Item& item) {
    const Effect effect = EffectOf(item);
    // The no-limit date never reaches CreateLimited; the overload without an expiration argument
    // is chosen instead.
    if (NeverExpires(item)) {
        return DomainItem::ItemFactory::Create(
            DomainItem::ItemId(item.ItemId), Groups(item), DomainItem::Name(item.ItemName),
            DomainItem::Description(item.DisplayItemEffectDescription()), effect.useEffect, effect.value,
            Domain::ResourceCode(item.ResourceCode));
    }
    return DomainItem::ItemFactory::Create(
        DomainItem::ItemId(item.ItemId), Groups(item), DomainItem::Name(item.ItemName),
        DomainItem::Description(item.DisplayItemEffectDescription()),
        DomainItem::ExpirationAt::CreateLimited(item.EndAt), effect.useEffect, effect.value,
        Domain::ResourceCode(item.ResourceCode));
}

std::shared_ptr<const Domain::PossessionItem::IItem> ItemExt::Convert(const Item& item,
                                                                      std::int32_t quantity) {
    namespace Possession = Domain::PossessionItem;
    const Effect effect = EffectOf(item);
    if (NeverExpires(item)) {
        return Possession::ItemFactory::Create(
            DomainItem::ItemId(item.ItemId), Groups(item), DomainItem::Name(item.ItemName),
            DomainItem::Description(item.DisplayItemEffectDescription()), effect.useEffect, effect.value,
            Possession::Quantity(quantity), Domain::ResourceCode(item.ResourceCode));
    }
    // The expiration comes after the quantity here, whereas the plain item's factory takes it
    // right after the description.
    return Possession::ItemFactory::Create(
        DomainItem::ItemId(item.ItemId), Groups(item), DomainItem::Name(item.ItemName),
        DomainItem::Description(item.DisplayItemEffectDescription()), effect.useEffect, effect.value,
        Possession::Quantity(quantity), DomainItem::ExpirationAt::CreateLimited(item.EndAt),
        Domain::ResourceCode(item.ResourceCode));
}

}  // namespace VRDA::Infrastructure::DB::Master
