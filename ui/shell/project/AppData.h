#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace VRDA::Infrastructure::Api {
class ISettingApi;
}
namespace VRDA::Infrastructure::Data::Setting {
class SettingData;
}

namespace VRDA::UI::Cache {
class ExchangeCache;
class StoryCache;
class FightCache;
class GachaCache;
class DownloadCache;
class TrespassingFightCache;
class TrespassingEventCache;
class LoginBonusCache;
class TrainingCache;
class TeamCache;
class CardListCache;
}  // namespace VRDA::UI::Cache

namespace VRDA::UI::Project {

// The client state that outlives every screen: the hand-over caches through which a screen leaves
// data for the next one, and the current settings. A child of the scene root.
class AppData final : public Platform::Engine::Component {
public:
    using SettingDataPtr = std::shared_ptr<const Infrastructure::Data::Setting::SettingData>;
    // Where the settings load and save find the setting facade, and what receives the volumes on the
    // sound manager's 0..1 scale; read afresh at every use. Unset, they are the scene root's API
    // manager and its sound manager.
    using SettingApiSource = std::function<Infrastructure::Api::ISettingApi&()>;
    using VolumeTarget = std::function<void(float bgmVolume, float seVolume, float voiceVolume)>;

    AppData();
    ~AppData() override;

    // Each cache is made on its first read and kept for the life of the process.
    Cache::ExchangeCache& ExchangeCache();
    Cache::StoryCache& StoryCache();
    Cache::FightCache& FightCache();
    Cache::GachaCache& GachaCache();
    Cache::DownloadCache& DownloadCache();
    Cache::TrespassingFightCache& TrespassingFightCache();
    Cache::TrespassingEventCache& TrespassingEventCache();
    Cache::LoginBonusCache& LoginBonusCache();
    Cache::TrainingCache& TrainingCache();
    Cache::TeamCache& TeamCache();
    Cache::CardListCache& CardListCache();

    // Levels 0..10 and the push flag; the defaults (5, 5, 5, on) until a load or save succeeds.
    const SettingDataPtr& SettingData() const noexcept { return m_settingData; }
    void SetSettingData(SettingDataPtr value);

    // Empty puts back the scene root's.
    void SetSettingApiSource(SettingApiSource source) { m_settingApiSource = std::move(source); }
    void SetVolumeTarget(VolumeTarget target) { m_volumeTarget = std::move(target); }

    // Reads the stored settings and applies them: the volumes, and the push topic "all" subscribed
    // or unsubscribed by the flag. A failure goes to the error policy and leaves the settings and
    // volumes as they were; the load repeats while the policy answers true. Both end with the app
    // data: an answer that comes once it has gone (the shell is torn down as the client exits, and
    // the sound manager with it) applies nothing.
    Platform::Engine::OwnedTask<void> LoadSettingData();
    // Stores the settings (the facade changes the push topic itself) and applies the volumes of
    // what was stored; failures as for the load.
    Platform::Engine::OwnedTask<void> SaveSettingData(std::int32_t bgmVolume, std::int32_t seVolume,
                                                      std::int32_t voiceVolume,
                                                      bool isEnabledPushNotifications);

private:
    Infrastructure::Api::ISettingApi& SettingApi() const;
    void ApplyVolumes(const Infrastructure::Data::Setting::SettingData& setting) const;

    std::unique_ptr<Cache::ExchangeCache> m_exchangeCache;
    std::unique_ptr<Cache::StoryCache> m_storyCache;
    std::unique_ptr<Cache::FightCache> m_fightCache;
    std::unique_ptr<Cache::GachaCache> m_gachaCache;
    std::unique_ptr<Cache::DownloadCache> m_downloadCache;
    std::unique_ptr<Cache::TrespassingFightCache> m_trespassingFightCache;
    std::unique_ptr<Cache::TrespassingEventCache> m_trespassingEventCache;
    std::unique_ptr<Cache::LoginBonusCache> m_loginBonusCache;
    std::unique_ptr<Cache::TrainingCache> m_trainingCache;
    std::unique_ptr<Cache::TeamCache> m_teamCache;
    std::unique_ptr<Cache::CardListCache> m_cardListCache;
    SettingDataPtr m_settingData;
    SettingApiSource m_settingApiSource;
    VolumeTarget m_volumeTarget;
};

}  // namespace VRDA::UI::Project
