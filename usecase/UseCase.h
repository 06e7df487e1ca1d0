#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "domain/system/IProtocol.h"
#include "domain/system/IResult.h"
#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "platform/async/Task.h"

namespace VRDA::UseCase {

namespace detail {
// Writes an exception caught around a use case to the error log.
void LogUnexpected(const std::exception_ptr& error);
}  // namespace detail

// The base of every use case: converts its protocol into domain input and, on success, runs the
// use case's own step. Execute never throws and its task never faults: whatever goes wrong on
// the way (a domain value refusing a raw argument, the step throwing, the step's task faulting or
// being cancelled) is logged and answered as the unexpected failure (99999999) carrying that very
// exception. Failures that the conversion or the step answer pass through unchanged and unlogged.
//
// The use case must outlive the task Execute answers: the facades keep it until they have awaited it.
template <class ResultType, class ProtocolDomainType>
class UseCase {
public:
    using Answer = Domain::System::IResult<ResultType>;
    // The arguments, for the explicit instantiation beside each use case.
    using InstanceResult = ResultType;
    using InstanceProtocol = ProtocolDomainType;

    UseCase() = default;
    virtual ~UseCase() = default;

    // The protocol is converted within this call, so it needs to live only as long as the call.
    ::Platform::Task<Answer> Execute(const Domain::System::IProtocol<ProtocolDomainType>& protocol) {
        std::optional<Domain::System::IResult<ProtocolDomainType>> converted;
        try {
            converted.emplace(protocol.ToUseCaseProtocol());
        } catch (...) {
            return ::Platform::Tasks::FromResult(Unexpected(std::current_exception()));
        }
        return Run(std::move(*converted));
    }

protected:
    virtual ::Platform::Task<Answer> ExecuteImpl(ProtocolDomainType protocol) = 0;

private:
    ::Platform::Task<Answer> Run(Domain::System::IResult<ProtocolDomainType> converted) {
        std::exception_ptr error;
        try {
            auto chained = Domain::System::ResultExt::FlatMapAsync(
                converted, [this](const ProtocolDomainType& input) { return ExecuteImpl(input); });
            co_return co_await chained;
        } catch (...) {
            error = std::current_exception();
        }
        co_return Unexpected(error);
    }

    static Answer Unexpected(std::exception_ptr error) {
        detail::LogUnexpected(error);
        return Domain::System::Result::Unexpected<ResultType>(std::move(error));
    }
};

}  // namespace VRDA::UseCase
