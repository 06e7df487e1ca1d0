/*
 * Translates domain card values into what the card records hold, with the overload of Convert
 * chosen by argument type. The three enumeration overloads answer None for a value they do not
 * know. The two that return a number throw instead, because 0 is already a real answer there.
 */
#include "infrastructure/data/card/CardExt.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Data::Card {

CardData::Category CardExt::Convert(Domain::Card::Category category) noexcept {
    // Mapped name by name, so the two enumerations may be numbered differently.
    switch (category) {
        case Domain::Card::Category::Normal:
            return CardData::Category::Normal;
        case Domain::Card::Category::Memorial:
            return CardData::Category::Memorial;
        default:
            return CardData::Category::None;
    }
}

CardData::Rarity CardExt::Convert(Domain::Card::Rarity::IType rarity) noexcept {
    using Domain::Card::Rarity;
    // Inside this function the bare name Rarity is the domain's type; the record's own needs the
    // CardData:: prefix.
    switch (rarity) {
        case Rarity::N:
            return CardData::Rarity::N;
        case Rarity::R:
            return CardData::Rarity::R;
        case Rarity::SR:
            return CardData::Rarity::SR;
        case Rarity::SSR:
            return CardData::Rarity::SSR;
        default:
            return CardData::Rarity::None;
    }
}

CardData::Attribute CardExt::Convert(Domain::Card::Attribute::IType attribute) noexcept {
    using Domain::Card::Attribute;
    switch (attribute) {
        case Attribute::Strike:
            return CardData::Attribute::Strike;
        case Attribute::Technical:
            return CardData::Attribute::Technical;
        case Attribute::Vital:
            return CardData::Attribute::Vital;
        case Attribute::Brave:
            return CardData::Attribute::Brave;
        default:
            return CardData::Attribute::None;
    }
}

std::int32_t CardExt::Convert(Domain::MyCard::LimitBreakState state) {
    switch (state) {
        case Domain::MyCard::LimitBreakState::None:
        case Domain::MyCard::LimitBreakState::First:
        case Domain::MyCard::LimitBreakState::Second:
            // The cast hands on the domain's own numbering, so the result is right only while
            // None, First and Second are 0, 1 and 2 there.
            return static_cast<std::int32_t>(state);
        default:
            throw Platform::InvalidOperationException();
    }
}

std::int32_t CardExt::Convert(Domain::MyCard::Awakening::IType awakening) {
    using Domain::MyCard::Awakening;
    switch (awakening) {
        case Awakening::None:
            // These numbers are written out and do not depend on the domain's numbering.
            // CardData::IsAwaken tests for a count above 0, so None must stay 0.
            return 0;
        case Awakening::First:
            return 1;
        case Awakening::Second:
            return 2;
        case Awakening::Third:
            return 3;
        default:
            throw Platform::InvalidOperationException();
    }
}

}  // namespace VRDA::Infrastructure::Data::Card
