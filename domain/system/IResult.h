#pragma once

#include <exception>
#include <memory>
#include <type_traits>

#include "domain/system/handling/Code.h"
#include "domain/system/handling/Message.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::System {

template <class ResultType>
class Success;
template <class ResultType>
class Failure;

namespace detail {

// What a result handle points at: exactly one of Success or Failure.
template <class ResultType>
class ResultObject {
public:
    virtual ~ResultObject() = default;
    virtual bool IsSuccess() const noexcept = 0;
};

}  // namespace detail

// A success: holds the operation's value.
template <class ResultType>
class Success : public detail::ResultObject<ResultType> {
public:
    virtual const ResultType& Result() const noexcept = 0;
    bool IsSuccess() const noexcept final { return true; }
};

// A failure: an error code, an exception (only when an unexpected error made it) and a message
// (only on the maintenance path).
template <class ResultType>
class Failure : public detail::ResultObject<ResultType> {
public:
    virtual Handling::Code ErrorCode() const noexcept = 0;
    virtual const std::exception_ptr& Exception() const noexcept = 0;
    virtual const Handling::Message& Message() const noexcept = 0;
    bool IsSuccess() const noexcept final { return false; }
};

// The answer of every domain, repository and use-case operation: a shared, immutable handle
// on a Success or a Failure. It always points at one of the two, so an absent result cannot
// be made. It is also a sequence of zero or one value: a loop over it runs once, with the
// value, for a success and never for a failure.
template <class ResultType>
class IResult {
public:
    using ValueType = ResultType;

    explicit IResult(std::shared_ptr<const detail::ResultObject<ResultType>> object)
        : m_object(std::move(object)) {
        if (!m_object) {
            throw ::Platform::NullReferenceException("a result must be a success or a failure");
        }
    }

    // Covariance: a result of an implementation pointer read as a result of its interface.
    // It answers a new result of the same kind and the same contents.
    template <class Derived>
    requires(
        !std::is_same_v<std::shared_ptr<Derived>, ResultType> &&
        std::is_convertible_v<std::shared_ptr<Derived>,
                              ResultType>) explicit IResult(const IResult<std::shared_ptr<Derived>>& other);

    bool IsSuccess() const noexcept { return m_object->IsSuccess(); }
    bool IsFailure() const noexcept { return !IsSuccess(); }

    // The kind tests: null when the result is of the other kind.
    const Success<ResultType>* AsSuccess() const noexcept {
        return IsSuccess() ? static_cast<const Success<ResultType>*>(m_object.get()) : nullptr;
    }
    const Failure<ResultType>* AsFailure() const noexcept {
        return IsSuccess() ? nullptr : static_cast<const Failure<ResultType>*>(m_object.get());
    }

    const ResultType* begin() const noexcept {
        const auto* success = AsSuccess();
        return success ? &success->Result() : nullptr;
    }
    const ResultType* end() const noexcept {
        const auto* first = begin();
        return first ? first + 1 : nullptr;
    }

    // Results have no equality of their own; this tells whether two handles share one object.
    bool SameObject(const IResult& other) const noexcept { return m_object == other.m_object; }

private:
    std::shared_ptr<const detail::ResultObject<ResultType>> m_object;
};

}  // namespace VRDA::Domain::System
