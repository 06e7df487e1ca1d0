#pragma once

#include <span>

#include "domain/fight/statuseffect/Buff.h"

namespace VRDA::Domain::Fight::StatusEffect::BuffExt {

// The sum of the buffs, left to right, normalised. There is no sum of nothing: an empty
// sequence raises an invalid-operation error.
Buff Aggregate(std::span<const Buff> buffs);

}  // namespace VRDA::Domain::Fight::StatusEffect::BuffExt
