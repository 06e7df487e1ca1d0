/*
 * Maps an attribute member to its name, colour and abbreviation. The three lookups go through
 * Describe, which picks one row of a shared table, and return a reference into that row, so no
 * text is copied.
 */
#include "domain/card/Attribute.h"

namespace VRDA::Domain::Card {
namespace {

// One row per member, in member order: name, colour, abbreviation.
struct Description {
    Attribute::Name name;
    Attribute::Color color;
    Attribute::AbbreviationName abbreviation;
};

const Description& Describe(Attribute::IType member) {
    // The member's number is the row index, so the rows must stay in the order 0 to 4: Vital is 3
    // and gets the fourth row, with 緑 and V.
    static const std::array<Description, 5> table{
        Description{Attribute::Name("無"), Attribute::Color("無"), Attribute::AbbreviationName("N")},
        Description{Attribute::Name("ストライク"), Attribute::Color("赤"), Attribute::AbbreviationName("S")},
        Description{Attribute::Name("テクニカル"), Attribute::Color("青"), Attribute::AbbreviationName("T")},
        Description{Attribute::Name("バイタル"), Attribute::Color("緑"), Attribute::AbbreviationName("V")},
        Description{Attribute::Name("ブレイブ"), Attribute::Color("紫"), Attribute::AbbreviationName("B")},
    };
    // Only declared members reach the table; a number such as 7 cast to IType goes to Unknown
    // instead of indexing past the end.
    switch (member) {
        case Attribute::None:
        case Attribute::Strike:
        case Attribute::Technical:
        case Attribute::Vital:
        case Attribute::Brave:
            return table[static_cast<std::size_t>(Attribute::Value(member))];
        default:
            ValueObject::Enumeration::Unknown();
    }
}

}  // namespace

const Attribute::Name& Attribute::NameOf(IType member) {
    return Describe(member).name;
}
const Attribute::Color& Attribute::ColorOf(IType member) {
    return Describe(member).color;
}
const Attribute::AbbreviationName& Attribute::AbbreviationOf(IType member) {
    return Describe(member).abbreviation;
}

}  // namespace VRDA::Domain::Card
