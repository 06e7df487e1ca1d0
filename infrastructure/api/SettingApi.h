#pragma once

#include "infrastructure/api/ISettingApi.h"

namespace VRDA::Infrastructure::Api {

class SettingApi final : public ISettingApi {
public:
    // Answers the settings as they were written, not the arguments; a volume outside 0 to 10
    // stores nothing.
    Platform::Task<Response<std::shared_ptr<const Data::Setting::SettingData>>> Save(
        std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,
        bool isEnabledPushNotifications) override;
    // The defaults (7, 3, 8, push on) on a device without a save file.
    Platform::Task<Response<std::shared_ptr<const Data::Setting::SettingData>>> Load() override;
};

}  // namespace VRDA::Infrastructure::Api
