/*
 * Turns the settings screen's numbers into domain settings and saves them. Saving has two paths,
 * chosen by the notification flag: straight to the store, or cancelling first and storing
 * afterwards.
 */
#include "usecase/settings/SettingsUseCases.h"

#include "domain/settings/Volume.h"
#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Settings {

Domain::System::IResult<std::shared_ptr<const Domain::Settings::ISettings>>
SaveSettingProtocol::Impl::ToUseCaseProtocol() const {
    // Create kept the plain numbers, so a volume such as 11 first meets the Volume type here, not
    // when the protocol is built.
    return Domain::System::Result::Success(Domain::Settings::Setting::Create(
        Domain::Settings::Volume(m_bgmVolume), Domain::Settings::Volume(m_seVolume),
        Domain::Settings::Volume(m_voiceVolume), m_isEnabledPushNotifications));
}

::Platform::Task<SaveSettingUseCase::Answer> SaveSettingUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::Settings::ISettings> settings) {
    // With notifications on, pending ones are left alone and the pointer can be moved, as nothing
    // uses it afterwards.
    if (Required(settings)->IsNotified()) {
        return m_settingsRepository.Save(std::move(settings));
    }
    auto& store = m_settingsRepository;
    // The lambda runs after this method has returned, so it holds its own copy of the settings
    // pointer. The store is captured by reference and must live until then. The bool carries
    // nothing the save needs.
    return Domain::System::ResultExt::FlatMapAsync(m_notificationRepository.CancelAll(),
                                                   [&store, settings](bool) { return store.Save(settings); });
}

}  // namespace VRDA::UseCase::Settings

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Settings::SaveSettingUseCase::InstanceResult,
                                        ::VRDA::UseCase::Settings::SaveSettingUseCase::InstanceProtocol>;

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Settings::LoadSettingsUseCase::InstanceResult,
                                        ::VRDA::UseCase::Settings::LoadSettingsUseCase::InstanceProtocol>;
