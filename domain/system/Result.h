/*
 * Builds the objects behind IResult handles. Success and Failure each allocate one immutable
 * object of a private class and wrap it in a shared handle, and Unexpected goes through Failure.
 * The converting constructor of IResult is defined at the end because it needs these factories, so
 * code that converts a result to its interface type must include this header, not IResult.h alone.
 */
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "domain/system/IResult.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::System {

// Makes every result of the system.
class Result {
public:
    Result() = delete;

    template <class ResultType>
    static IResult<std::decay_t<ResultType>> Success(ResultType&& result) {
        using T = std::decay_t<ResultType>;
        // A temporary is moved in and a named value is copied. Decay drops references and const,
        // and it turns a string literal into const char*, so pass a std::string to get a result
        // that owns its text.
        return IResult<T>(std::make_shared<const SuccessImpl<T>>(std::forward<ResultType>(result)));
    }

    template <class ResultType>
    static IResult<ResultType> Failure(Handling::Code errorCode, std::exception_ptr exception = nullptr,
                                       Handling::Message message = {}) {
        return IResult<ResultType>(std::make_shared<const FailureImpl<ResultType>>(
            errorCode, std::move(exception), std::move(message)));
    }

    // Passes a failure on under another result type: same code, same exception object, same message.
    template <class ResultType, class BeforResultType>
    static IResult<ResultType> Failure(const System::Failure<BeforResultType>& failure) {
        return Failure<ResultType>(failure.ErrorCode(), failure.Exception(), failure.Message());
    }

    // An exception caught around an operation, or a case no specific code covers.
    // The failure always carries an exception: a new plain one when none is given.
    template <class ResultType>
    static IResult<ResultType> Unexpected(std::exception_ptr exception = nullptr) {
        if (!exception) {
            exception = std::make_exception_ptr(::Platform::Exception());
        }
        return Failure<ResultType>(Handling::ErrorCode::E99999999, std::move(exception), Handling::Message());
    }

private:
    // Inside Result the bare names Success and Failure mean its static methods, so the base
    // classes are written with System::.
    template <class ResultType>
    class SuccessImpl final : public System::Success<ResultType> {
    public:
        template <class U>
        explicit SuccessImpl(U&& result) : m_result(std::forward<U>(result)) {}
        const ResultType& Result() const noexcept override { return m_result; }

    private:
        ResultType m_result;
    };

    template <class ResultType>
    class FailureImpl final : public System::Failure<ResultType> {
    public:
        FailureImpl(Handling::Code errorCode, std::exception_ptr exception, Handling::Message message)
            : m_errorCode(errorCode), m_exception(std::move(exception)), m_message(std::move(message)) {}
        Handling::Code ErrorCode() const noexcept override { return m_errorCode; }
        // Null when the failure was made from a code alone, so test it before rethrowing.
        const std::exception_ptr& Exception() const noexcept override { return m_exception; }
        const Handling::Message& Message() const noexcept override { return m_message; }

    private:
        Handling::Code m_errorCode;
        std::exception_ptr m_exception;
        Handling::Message m_message;
    };
};

// A success becomes a new success whose converted pointer shares ownership of the same object, and
// a null pointer stays a successful null. A failure keeps its code, exception and message.
template <class ResultType>
template <class Derived>
requires(!std::is_same_v<std::shared_ptr<Derived>, ResultType> &&
         std::is_convertible_v<std::shared_ptr<Derived>, ResultType>)
    IResult<ResultType>::IResult(const IResult<std::shared_ptr<Derived>>& other)
    : IResult(other.IsSuccess() ? Result::Success(ResultType(other.AsSuccess()->Result()))
                                : Result::Failure<ResultType>(*other.AsFailure())) {}

}  // namespace VRDA::Domain::System
