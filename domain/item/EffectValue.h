#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Item {

// The strength of an item's use effect: the points restored, or the card-lot id of a select ticket.
struct EffectValue final : ValueObject::OneValue<EffectValue, std::int32_t> {
    using OneValue::OneValue;

    // The shared effect value 0.
    static const EffectValue& DefaultEffect() {
        static const EffectValue effect(0);
        return effect;
    }
};

}  // namespace VRDA::Domain::Item
