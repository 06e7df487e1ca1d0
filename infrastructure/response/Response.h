#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "infrastructure/response/ResponseBase.h"

namespace VRDA::Infrastructure::Response {

// The answer of an operation with data: T is a view record (a shared pointer, null when absent) or
// a plain number, flag or text. A failure's Data is T's default value.
template <class T>
class Response final : public ResponseBase {
public:
    Response() = default;
    explicit Response(T data) : m_data(std::move(data)) {}

    const T& Data() const noexcept { return m_data; }
    void SetData(T value) { m_data = std::move(value); }

    static Response Success(T data) {
        Response response(std::move(data));
        response.Complete();
        return response;
    }

    // A title-style failure.
    static Response Failure(::VRDA::Infrastructure::Response::ErrorType errorType,
                            std::optional<std::string> errorTitle, std::optional<std::string> errorMessage) {
        Response response;
        response.Error(errorType, std::move(errorTitle), std::move(errorMessage));
        return response;
    }

    // A code-style failure.
    static Response Failure(HandlingType errorType, std::int32_t errorCode,
                            std::optional<std::string> errorMessage) {
        Response response;
        response.Error(errorType, errorCode, std::move(errorMessage));
        return response;
    }

private:
    T m_data{};
};

}  // namespace VRDA::Infrastructure::Response
