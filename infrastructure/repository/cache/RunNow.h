#pragma once

#include <exception>

#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Repository::Cache {

// A cache body runs at once on the caller's context; any exception it raises faults the answered
// task instead of leaving the call.
template <class T, class Body>
Platform::Task<Domain::System::IResult<T>> RunNow(Body body) {
    try {
        return Platform::Tasks::FromResult(body());
    } catch (...) {
        return Platform::Tasks::FromException<Domain::System::IResult<T>>(std::current_exception());
    }
}

}  // namespace VRDA::Infrastructure::Repository::Cache
