#pragma once

#include <memory>

#include "domain/settings/ISettings.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Settings {

// The settings as the device save file keeps them.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Stores the settings and answers them as stored.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ISettings>>> Save(
        std::shared_ptr<const ISettings> settings) = 0;
    // The stored settings; Setting::Default() when the device has no save file.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ISettings>>> Load() = 0;
};

}  // namespace VRDA::Domain::Settings
