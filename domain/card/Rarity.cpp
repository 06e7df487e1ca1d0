/*
 * Looks up a rarity's display name in a table indexed by the member's number.
 */
#include "domain/card/Rarity.h"

namespace VRDA::Domain::Card {

const Rarity::Name& Rarity::NameOf(IType member) {
    static const std::array<Rarity::Name, 4> names{Rarity::Name("N"), Rarity::Name("R"), Rarity::Name("SR"),
                                                   Rarity::Name("SSR")};
    switch (member) {
        case N:
        case R:
        case SR:
        case SSR:
            // Members start at 1, so the index is one less: SR is 3 and reads names[2].
            return names[static_cast<std::size_t>(Value(member) - 1)];
        default:
            ValueObject::Enumeration::Unknown();
    }
}

}  // namespace VRDA::Domain::Card
