#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::MyCard {

// The server's id of an owned card. Never equal to a master card's id (Card::CardId).
struct CardId final : ValueObject::OneValue<CardId, std::int64_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::MyCard
