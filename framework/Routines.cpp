/*
 * Wraps engine routines in coroutines that catch what a wrapped routine throws, log it, and then
 * go on or pass the error to a callback.
 */
#include "framework/Routines.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using Platform::Engine::Routine;

Routine CombineCoroutines(std::vector<Routine> routines) {
    for (auto& routine : routines) {
        // Declared inside the loop, so one routine's error is not reported again after the next.
        std::exception_ptr error;
        try {
            co_yield std::move(routine);
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            Platform::Log::Error("framework routine failed: " + Platform::DescribeException(error));
        }
    }
}

Routine RunWithRecovery(Routine routine, std::function<void(std::exception_ptr)> recover) {
    std::exception_ptr error;
    try {
        co_yield std::move(routine);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        Platform::Log::Error("framework routine failed: " + Platform::DescribeException(error));
        // Calling an empty std::function would throw, so recover may be left empty.
        if (recover) {
            recover(error);
        }
    }
}

}  // namespace KestroFramework
