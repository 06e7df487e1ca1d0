/*
 * Saves and loads the sound volumes and the push notification switch. Each operation hands
 * FacadeFrame::Run a factory for its use case, the protocol to run it with and a converter for the
 * result. Both share one converter, so a save and a load answer in the same shape.
 */
#include "infrastructure/api/SettingApi.h"

#include <memory>

#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/repository/NotificationRepository.h"
#include "infrastructure/repository/SettingRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/settings/SettingsUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Repository::NotificationRepository;
using Repository::SettingRepository;

// Reads the volumes out of their domain values in the order BGM, SE, voice, the same order Save
// takes them in.
std::shared_ptr<const Data::Setting::SettingData> ConvertToSettingData(
    const std::shared_ptr<const Domain::Settings::ISettings>& settings) {
    // Without this check the reads below would dereference a null pointer.
    if (!settings) {
        throw Platform::InvalidOperationException("the settings answer holds no settings");
    }
    return std::make_shared<const Data::Setting::SettingData>(
        settings->BGM().Value(), settings->SE().Value(), settings->Voice().Value(), settings->IsNotified());
}

}  // namespace

Platform::Task<ISettingApi::Response<std::shared_ptr<const Data::Setting::SettingData>>> SettingApi::Save(
    std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,
    bool isEnabledPushNotifications) {
    return FacadeFrame::Run(
        [] {
            // Saving needs the notification repository besides the setting repository; loading
            // gets by with the latter alone.
            return std::make_unique<UseCase::Settings::SaveSettingUseCase>(
                SettingRepository::Instance(), NotificationRepository::Instance());
        },
        UseCase::Settings::SaveSettingProtocol::Create(bgmVolume, seVolume, voiceVolume,
                                                       isEnabledPushNotifications),
        &ConvertToSettingData);
}

Platform::Task<ISettingApi::Response<std::shared_ptr<const Data::Setting::SettingData>>> SettingApi::Load() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Settings::LoadSettingsUseCase>(SettingRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToSettingData);
}

}  // namespace VRDA::Infrastructure::Api
