#pragma once

#include "domain/item/UseEffect.h"
#include "infrastructure/db/master/ItemUseEffect.h"

namespace VRDA::Infrastructure::DB::Master {

class UseEffectExt {
public:
    UseEffectExt() = delete;

    // The domain's use effect of an effect_process_pattern (1 to 5); any other throws
    // KeyNotFoundException.
    static Domain::Item::UseEffect GetUseEffect(const ItemUseEffect& itemUseEffect);
};

}  // namespace VRDA::Infrastructure::DB::Master
