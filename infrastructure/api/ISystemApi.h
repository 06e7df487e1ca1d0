#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The client's data layer and the facts of the build and the device.
class ISystemApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    virtual ~ISystemApi() = default;

    virtual Platform::Task<ResponseSimple> Init() = 0;
    virtual Platform::Task<Response<std::string>> GetVersion() = 0;
    // The charge in percent, 1 to 100; no value when the device cannot tell.
    virtual Platform::Task<Response<std::optional<std::int32_t>>> GetBattery() = 0;
    virtual Platform::Task<ResponseSimple> ClearCache(std::string path) = 0;
};

}  // namespace VRDA::Infrastructure::Api
