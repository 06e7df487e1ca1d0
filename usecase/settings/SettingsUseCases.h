#pragma once

#include <cstdint>
#include <memory>

#include "domain/notification/IRepository.h"
#include "domain/settings/IRepository.h"
#include "domain/settings/ISettings.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Settings {

// The settings screen's values: three volumes of 0 to 10 (another value fails the save before
// anything is stored) and whether push notifications are wanted.
class SaveSettingProtocol {
    struct Impl final : Domain::System::IProtocol<std::shared_ptr<const Domain::Settings::ISettings>> {
        Impl(std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,
             bool isEnabledPushNotifications)
            : m_bgmVolume(bgmVolume),
              m_seVolume(seVolume),
              m_voiceVolume(voiceVolume),
              m_isEnabledPushNotifications(isEnabledPushNotifications) {}
        Domain::System::IResult<std::shared_ptr<const Domain::Settings::ISettings>> ToUseCaseProtocol()
            const override;

        std::int32_t m_bgmVolume;
        std::int32_t m_seVolume;
        std::int32_t m_voiceVolume;
        bool m_isEnabledPushNotifications;
    };

public:
    SaveSettingProtocol() = delete;
    static Impl Create(std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,
                       bool isEnabledPushNotifications) {
        return Impl(bgmVolume, seVolume, voiceVolume, isEnabledPushNotifications);
    }
};

// The stored settings (the defaults on a device without a save file).
class LoadSettingsUseCase final : public UseCase<std::shared_ptr<const Domain::Settings::ISettings>,
                                                 std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit LoadSettingsUseCase(Domain::Settings::IRepository& settingsRepository)
        : m_settingsRepository(settingsRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_settingsRepository.Load();
    }

private:
    Domain::Settings::IRepository& m_settingsRepository;
};

// Stores the settings and answers them as stored. Switching push notifications off first cancels
// every pending local notification (the gauges' full notifications among them), whatever the stored
// flag was; while the flag is off none is scheduled again.
class SaveSettingUseCase final : public UseCase<std::shared_ptr<const Domain::Settings::ISettings>,
                                                std::shared_ptr<const Domain::Settings::ISettings>> {
public:
    SaveSettingUseCase(Domain::Settings::IRepository& settingsRepository,
                       Domain::Notification::IRepository& notificationRepository)
        : m_settingsRepository(settingsRepository), m_notificationRepository(notificationRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(
        std::shared_ptr<const Domain::Settings::ISettings> settings) override;

private:
    Domain::Settings::IRepository& m_settingsRepository;
    Domain::Notification::IRepository& m_notificationRepository;
};

}  // namespace VRDA::UseCase::Settings

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Settings::SaveSettingUseCase::InstanceResult,
    ::VRDA::UseCase::Settings::SaveSettingUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Settings::LoadSettingsUseCase::InstanceResult,
    ::VRDA::UseCase::Settings::LoadSettingsUseCase::InstanceProtocol>;
