#pragma once

#include <cstdint>

#include "domain/card/Attribute.h"
#include "domain/card/Category.h"
#include "domain/card/Rarity.h"
#include "domain/mycard/Awakening.h"
#include "domain/mycard/LimitBreakState.h"
#include "infrastructure/data/card/CardData.h"

namespace VRDA::Infrastructure::Data::Card {

// Card values of the domain as the card records show them.
struct CardExt {
    // Unknown values give None.
    static CardData::Category Convert(Domain::Card::Category category) noexcept;
    static CardData::Rarity Convert(Domain::Card::Rarity::IType rarity) noexcept;
    static CardData::Attribute Convert(Domain::Card::Attribute::IType attribute) noexcept;
    // The limit breaks done, 0 to 2; any other state raises an invalid-operation error.
    static std::int32_t Convert(Domain::MyCard::LimitBreakState state);
    // The awakening stage, 0 to 3; any other stage raises an invalid-operation error.
    static std::int32_t Convert(Domain::MyCard::Awakening::IType awakening);
};

}  // namespace VRDA::Infrastructure::Data::Card
