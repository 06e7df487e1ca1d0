/*
 * Abstract asynchronous saving and loading of the settings as one unit; both directions answer
 * with the same SettingData.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/setting/SettingData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The sound volumes and the push flag, kept on the device.
class ISettingApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~ISettingApi() = default;

    // Takes the whole set at once, so changing one volume means passing the other values again.
    // The order is music, effects, voice.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Setting::SettingData>>> Save(
        std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,
        bool isEnabledPushNotifications) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Setting::SettingData>>> Load() = 0;
};

}  // namespace VRDA::Infrastructure::Api
