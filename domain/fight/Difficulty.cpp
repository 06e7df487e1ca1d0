/*
 * Turns a difficulty into its display text by using the member's number as an index into a fixed
 * table.
 */
#include "domain/fight/Difficulty.h"

namespace VRDA::Domain::Fight {

const Difficulty::Name& Difficulty::NameOf(IType member) {
    // Entries must stay in the order of the IType values: Hard is 2, so it reads the third.
    static const std::array<Difficulty::Name, 4> names{Difficulty::Name("EASY"), Difficulty::Name("NORMAL"),
                                                       Difficulty::Name("HARD"), Difficulty::Name("EXPART")};
    switch (member) {
        case Easy:
        case Normal:
        case Hard:
        case Expart:
            return names[static_cast<std::size_t>(Value(member))];
        default:
            ValueObject::Enumeration::Unknown();
    }
}

}  // namespace VRDA::Domain::Fight
