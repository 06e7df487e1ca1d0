#pragma once

#include <exception>
#include <string>
#include <vector>

namespace Platform {

// The exception kinds the system's behaviour names. Each carries an optional message; a
// default-constructed one has none, which is how "a plain error without a message" is raised.
class Exception : public std::exception {
public:
    Exception() = default;
    explicit Exception(std::string message) : m_message(std::move(message)), m_hasMessage(true) {}

    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return m_message; }
    bool HasMessage() const noexcept { return m_hasMessage; }
    // A short name of the kind, for logs.
    virtual const char* KindName() const noexcept { return "Exception"; }

private:
    std::string m_message;
    bool m_hasMessage = false;
};

#define PLATFORM_DECLARE_EXCEPTION(Name, Base)                           \
    class Name : public Base {                                           \
    public:                                                              \
        using Base::Base;                                                \
        const char* KindName() const noexcept override { return #Name; } \
    };

PLATFORM_DECLARE_EXCEPTION(SystemException, Exception)
PLATFORM_DECLARE_EXCEPTION(NullReferenceException, SystemException)
PLATFORM_DECLARE_EXCEPTION(InvalidOperationException, SystemException)
PLATFORM_DECLARE_EXCEPTION(NotSupportedException, SystemException)
PLATFORM_DECLARE_EXCEPTION(NotImplementedException, SystemException)
PLATFORM_DECLARE_EXCEPTION(ArgumentException, SystemException)
PLATFORM_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException)
PLATFORM_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
PLATFORM_DECLARE_EXCEPTION(KeyNotFoundException, SystemException)
PLATFORM_DECLARE_EXCEPTION(FormatException, SystemException)
PLATFORM_DECLARE_EXCEPTION(OverflowException, SystemException)
PLATFORM_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException)
PLATFORM_DECLARE_EXCEPTION(TimeoutException, SystemException)
PLATFORM_DECLARE_EXCEPTION(IOException, SystemException)
PLATFORM_DECLARE_EXCEPTION(OperationCanceledException, SystemException)
PLATFORM_DECLARE_EXCEPTION(TaskCanceledException, OperationCanceledException)

#undef PLATFORM_DECLARE_EXCEPTION

// Holds the errors of a faulted task (or of several), in the order they happened.
class AggregateException : public Exception {
public:
    AggregateException() = default;
    explicit AggregateException(std::vector<std::exception_ptr> inner);
    explicit AggregateException(std::exception_ptr inner) : AggregateException(std::vector{inner}) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return m_inner; }
    // The first inner error, or null when there is none.
    std::exception_ptr InnerException() const noexcept { return m_inner.empty() ? nullptr : m_inner.front(); }
    const char* KindName() const noexcept override { return "AggregateException"; }

private:
    std::vector<std::exception_ptr> m_inner;
};

// A readable one-line description of any exception, for logs and test messages.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace Platform
