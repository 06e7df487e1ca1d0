#pragma once

#include <exception>

#include "platform/core/Exceptions.h"

namespace Platform {

// Whether error is an E, or an aggregate that holds one at any depth: a fault that crossed tasks
// arrives wrapped, and its kind still decides what the player is told.
template <class E>
bool HoldsException(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (const AggregateException& aggregate) {
        for (const std::exception_ptr& inner : aggregate.InnerExceptions()) {
            if (HoldsException<E>(inner)) {
                return true;
            }
        }
    } catch (...) {
    }
    return false;
}

}  // namespace Platform
