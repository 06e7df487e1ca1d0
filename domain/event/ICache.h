/*
 * Interface for storing an intruder fight and loading it back as a shared read-only object; both
 * calls are tasks that yield the fight wrapped in a result.
 */
#pragma once

#include <memory>

#include "domain/event/IOutbreakFight.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Event {

// The intruder fight last started.
class ICache {
public:
    virtual ~ICache() = default;

    virtual Platform::Task<System::IResult<std::shared_ptr<const IOutbreakFight>>> RegisterOutbreakFight(
        std::shared_ptr<const IOutbreakFight> outbreakFight) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IOutbreakFight>>> LoadOutbreakFight() = 0;
};

}  // namespace VRDA::Domain::Event
