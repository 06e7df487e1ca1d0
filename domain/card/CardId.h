#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// The id of a master card. Never equal to an owned card's id (MyCard::CardId).
struct CardId final : ValueObject::OneValue<CardId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
