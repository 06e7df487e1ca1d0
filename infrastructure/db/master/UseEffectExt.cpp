/*
 * Turns the stored effect pattern number of an item into the domain's UseEffect through a fixed
 * table, refusing numbers it doesn't know.
 */
#include "infrastructure/db/master/UseEffectExt.h"

#include <string>
#include <unordered_map>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::DB::Master {
namespace {

using Domain::Item::UseEffect;

// Built on the first call and shared afterwards, so it is ready even if called while other statics
// are still being initialised.
const std::unordered_map<std::int32_t, UseEffect>& Mapper() {
    static const std::unordered_map<std::int32_t, UseEffect> mapper{{1, UseEffect::TpRecovery},
                                                                    {2, UseEffect::FpRecovery},
                                                                    {3, UseEffect::GachaTicket},
                                                                    {4, UseEffect::SelectTicket},
                                                                    {5, UseEffect::None}};
    return mapper;
}

}  // namespace

UseEffect UseEffectExt::GetUseEffect(const ItemUseEffect& itemUseEffect) {
    const auto found = Mapper().find(itemUseEffect.EffectProcessPattern);
    // Pattern 5 is a known entry that yields None; 0 or 6 has no entry and throws, so None never
    // stands for an unknown number.
    if (found == Mapper().end()) {
        throw Platform::KeyNotFoundException("unknown effect process pattern " +
                                             std::to_string(itemUseEffect.EffectProcessPattern));
    }
    return found->second;
}

}  // namespace VRDA::Infrastructure::DB::Master
