/*
 * Gives each item group its Japanese display name. The names are function-local statics, so the
 * returned references stay usable after the call.
 */
#include "domain/item/ItemGroup.h"

namespace VRDA::Domain::Item {

const ItemGroup::Name& ItemGroup::NameOf(IType group) {
    switch (group) {
        case All: {
            // Built when this case is first reached and reused by later calls.
            static const Name name("全アイテム");
            return name;
        }
        case Consumption: {
            static const Name name("消費");
            return name;
        }
        case Enhancement: {
            static const Name name("強化");
            return name;
        }
        case Present: {
            static const Name name("プレゼント");
            return name;
        }
        case TpRecover: {
            static const Name name("TP回復");
            return name;
        }
        case FpRecover: {
            static const Name name("FP回復");
            return name;
        }
        case Ticket: {
            static const Name name("チケット");
            return name;
        }
        case Dumbbell: {
            static const Name name("ダンベル");
            return name;
        }
        case GrowthCard: {
            static const Name name("カード育成");
            return name;
        }
        // Reached by a value outside the listed cases, such as 10 cast to IType. A new group needs
        // a case above, or asking for its name ends here.
        default:
            ValueObject::Enumeration::Unknown<Platform::InvalidOperationException>();
    }
}

}  // namespace VRDA::Domain::Item
