#pragma once

#include <memory>

#include "domain/fight/IFight.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Fight {

// Keeps the one fight being played.
class ICache {
public:
    virtual ~ICache() = default;

    // Keeps the fight, replacing any earlier one, and answers it.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IFight>>> Register(
        std::shared_ptr<const IFight> fight) = 0;
    // The kept fight.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IFight>>> Load() = 0;
};

}  // namespace VRDA::Domain::Fight
