/*
 * Maps a held item's domain use effect and amount to the effect kind that the item screens show.
 */
#include "infrastructure/data/item/PossessionIItemExt.h"

namespace VRDA::Infrastructure::Data::Item {

TabItemData::UseEffect PossessionIItemExt::GetTabItemDataUseEffect(
    const Domain::PossessionItem::IItem& item) {
    using Effect = TabItemData::UseEffect;
    switch (item.UseEffect()) {
        case Domain::Item::UseEffect::TpRecovery:
            // The limit is exclusive: 99 gives TpRecovery, 100 gives TpAllRecovery.
            return item.EffectValue().Value() > 99 ? Effect::TpAllRecovery : Effect::TpRecovery;
        case Domain::Item::UseEffect::FpRecovery:
            return item.EffectValue().Value() > 99 ? Effect::FpAllRecovery : Effect::FpRecovery;
        // Every effect other than TP and FP recovery ends up here, whatever its amount.
        default:
            return Effect::None;
    }
}

}  // namespace VRDA::Infrastructure::Data::Item
