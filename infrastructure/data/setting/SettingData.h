/*
 * Holds three volumes and the push notification switch as one read-only set of values; a changed
 * setting therefore means building a new record.
 */
#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Setting {

// The stored sound and notification settings.
class SettingData final {
public:
    // Values are stored as given, so keeping each volume within 0 to 10 is up to the caller. The
    // three volumes share one type: mind the order BGM, SE, voice.
    SettingData(std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,
                bool isEnabledPushNotifications)
        : m_bgmVolume(bgmVolume),
          m_seVolume(seVolume),
          m_voiceVolume(voiceVolume),
          m_isEnabledPushNotifications(isEnabledPushNotifications) {}

    // Each volume 0 to 10.
    std::int32_t BgmVolume() const noexcept { return m_bgmVolume; }
    std::int32_t SeVolume() const noexcept { return m_seVolume; }
    std::int32_t VoiceVolume() const noexcept { return m_voiceVolume; }
    bool IsEnabledPushNotifications() const noexcept { return m_isEnabledPushNotifications; }

private:
    std::int32_t m_bgmVolume;
    std::int32_t m_seVolume;
    std::int32_t m_voiceVolume;
    bool m_isEnabledPushNotifications;
};

}  // namespace VRDA::Infrastructure::Data::Setting
