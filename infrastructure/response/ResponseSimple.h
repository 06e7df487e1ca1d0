#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "infrastructure/response/ResponseBase.h"

namespace VRDA::Infrastructure::Response {

// The answer of an operation without data.
class ResponseSimple final : public ResponseBase {
public:
    ResponseSimple() = default;
    // The outcome of any response without its data: what the error policy reads of a failure.
    explicit ResponseSimple(const ResponseBase& outcome) : ResponseBase(outcome) {}

    static ResponseSimple Success() {
        ResponseSimple response;
        response.Complete();
        return response;
    }

    // A code-style failure.
    static ResponseSimple Failure(HandlingType errorType, std::int32_t errorCode,
                                  std::optional<std::string> errorMessage) {
        ResponseSimple response;
        response.Error(errorType, errorCode, std::move(errorMessage));
        return response;
    }
};

}  // namespace VRDA::Infrastructure::Response
