/*
 * Logs the text DescribeException makes of a caught exception, so the use-case templates need no
 * logger.
 */
#include "usecase/UseCase.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace VRDA::UseCase::detail {

void LogUnexpected(const std::exception_ptr& error) {
    ::Platform::Log::Error(::Platform::DescribeException(error));
}

}  // namespace VRDA::UseCase::detail
