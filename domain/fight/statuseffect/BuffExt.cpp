/*
 * Folds buffs into one and normalises only the final sum: attack rates 100 and -30 give 70, where
 * normalising each first would give 100.
 */
#include "domain/fight/statuseffect/BuffExt.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fight::StatusEffect::BuffExt {

Buff Aggregate(std::span<const Buff> buffs) {
    if (buffs.empty()) {
        throw Platform::InvalidOperationException();
    }
    Buff sum = buffs.front();
    for (const Buff& buff : buffs.subspan(1)) {
        sum = sum + buff;
    }
    return sum.Normalize();
}

}  // namespace VRDA::Domain::Fight::StatusEffect::BuffExt
