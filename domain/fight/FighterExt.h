#pragma once

#include "domain/fighter/HPExt.h"

namespace VRDA::Domain::Fight::FighterExt {

// A fighter is knocked out once its hit points are 0 or below.
template <class TFighter>
bool IsKnockedOut(const TFighter& fighter) {
    return Domain::Fighter::IsKnockedOut(fighter.HP());
}

}  // namespace VRDA::Domain::Fight::FighterExt
