#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "domain/system/IResult.h"
#include "platform/async/Task.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase {

// A read that follows a change the server has already committed (a draw, a level-up, a sale, a
// present received). Its failure must not turn the committed change into a failed call, which
// would invite the player to repeat it: the value when the read succeeded, else nothing, and the
// caller answers the change with that part left absent. An exception of the read is a broken
// invariant and is logged like one.
template <class T>
Platform::Task<std::optional<T>> ReadAfterCommit(Platform::Task<Domain::System::IResult<T>> read) {
    try {
        const Domain::System::IResult<T> result = co_await read;
        if (const auto* success = result.AsSuccess()) {
            co_return success->Result();
        }
    } catch (...) {
        detail::LogUnexpected(std::current_exception());
    }
    co_return std::nullopt;
}

}  // namespace VRDA::UseCase
