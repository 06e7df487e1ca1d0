#pragma once

#include "infrastructure/api/ISystemApi.h"

namespace VRDA::Infrastructure::Api {

class SystemApi final : public ISystemApi {
public:
    // Empties every cached master query and memory cache, then opens the master and resource
    // databases from the local files. Databases that cannot be opened answer a Fatal failure: no
    // screen can work without them.
    Platform::Task<ResponseSimple> Init() override;
    Platform::Task<Response<std::string>> GetVersion() override;
    // A device without a battery (or one that cannot tell) answers success with no level, so the
    // header's poll raises no error.
    Platform::Task<Response<std::optional<std::int32_t>>> GetBattery() override;
    // Deletes the downloaded packages; only the client's own package-cache folder is accepted. A
    // folder that was not deleted answers a failure.
    Platform::Task<ResponseSimple> ClearCache(std::string path) override;
};

}  // namespace VRDA::Infrastructure::Api
