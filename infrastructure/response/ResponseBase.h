#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domain/system/handling/Type.h"
#include "infrastructure/response/ErrorType.h"

namespace VRDA::Infrastructure::Response {

// What a facade operation answers the screens: success, or the failure as the error policy needs
// it. A failure is either code-style (handling type, eight-digit code, message) or title-style
// (error type, title, message); each leaves the other style's members as they were. A title or
// message that was never set is absent (null), which screens tell apart from an empty text.
class ResponseBase {
public:
    using HandlingType = Domain::System::Handling::Type;

    bool IsSuccess() const noexcept { return m_isSuccess; }
    void SetIsSuccess(bool value) noexcept { m_isSuccess = value; }
    ::VRDA::Infrastructure::Response::ErrorType ErrorType() const noexcept { return m_errorType; }
    void SetErrorType(::VRDA::Infrastructure::Response::ErrorType value) noexcept { m_errorType = value; }
    HandlingType ErrorHandlingType() const noexcept { return m_errorHandlingType; }
    void SetErrorHandlingType(HandlingType value) noexcept { m_errorHandlingType = value; }
    const std::optional<std::string>& ErrorTitle() const noexcept { return m_errorTitle; }
    void SetErrorTitle(std::optional<std::string> value) { m_errorTitle = std::move(value); }
    std::int32_t ErrorCode() const noexcept { return m_errorCode; }
    void SetErrorCode(std::int32_t value) noexcept { m_errorCode = value; }
    const std::optional<std::string>& ErrorMessage() const noexcept { return m_errorMessage; }
    void SetErrorMessage(std::optional<std::string> value) { m_errorMessage = std::move(value); }

    // Success: no error type, and an empty (not absent) title and message. The handling type and
    // the code stay as they are.
    void Complete() {
        m_errorType = ::VRDA::Infrastructure::Response::ErrorType::None;
        m_isSuccess = true;
        m_errorTitle = std::string();
        m_errorMessage = std::string();
    }

    // A title-style failure.
    void Error(::VRDA::Infrastructure::Response::ErrorType errorType, std::optional<std::string> errorTitle,
               std::optional<std::string> errorMessage) {
        m_isSuccess = false;
        m_errorType = errorType;
        m_errorTitle = std::move(errorTitle);
        m_errorMessage = std::move(errorMessage);
    }

    // A code-style failure.
    void Error(HandlingType errorType, std::int32_t errorCode, std::optional<std::string> errorMessage) {
        m_isSuccess = false;
        m_errorHandlingType = errorType;
        m_errorCode = errorCode;
        m_errorMessage = std::move(errorMessage);
    }

protected:
    ResponseBase() = default;
    ~ResponseBase() = default;
    ResponseBase(const ResponseBase&) = default;
    ResponseBase(ResponseBase&&) = default;
    ResponseBase& operator=(const ResponseBase&) = default;
    ResponseBase& operator=(ResponseBase&&) = default;

private:
    bool m_isSuccess = false;
    ::VRDA::Infrastructure::Response::ErrorType m_errorType =
        ::VRDA::Infrastructure::Response::ErrorType::None;
    HandlingType m_errorHandlingType = HandlingType::Fatal;
    std::optional<std::string> m_errorTitle;
    std::int32_t m_errorCode = 0;
    std::optional<std::string> m_errorMessage;
};

}  // namespace VRDA::Infrastructure::Response
