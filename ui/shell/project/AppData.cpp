/*
 * Holds the state that screens share: the current settings and a set of caches built on demand.
 * Loading and saving settings follow one pattern: call the setting API, store the returned
 * settings, apply their volumes, then let the error policy decide whether to go round again. The
 * API and the volume receiver can each be supplied from outside; otherwise both come from the
 * scene root, which must exist by then.
 */
#include "ui/shell/project/AppData.h"

#include <string>
#include <utility>

#include "infrastructure/api/ISettingApi.h"
#include "infrastructure/data/setting/SettingData.h"
#include "infrastructure/repository/device/IPushTopics.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/core/Exceptions.h"
#include "ui/api/ApiLinks.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/cache/CardListCache.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/cache/TeamCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Project {

namespace {

using Defines::GameConfig;
using StoredSettings = Infrastructure::Data::Setting::SettingData;
using Infrastructure::Repository::Device::PushTopics;
using Infrastructure::Response::ResponseSimple;

constexpr const char* PUSH_TOPIC = "all";

// Creates the object when the holder is empty and returns the same one afterwards. The holder
// keeps ownership; callers get a reference.
template <class T>
T& Lazy(std::unique_ptr<T>& holder) {
    if (!holder) {
        holder = std::make_unique<T>();
    }
    return *holder;
}

// The settings keep whole levels 0..10; the sound manager takes 0..1.
float ToVolume(std::int32_t level) {
    // The float division keeps the fraction: level 5 gives 0.5.
    return static_cast<float>(level) / 10.0f;
}

}  // namespace

// Starts from the default settings, so there is something to read before the first load.
AppData::AppData()
    : m_settingData(std::make_shared<const StoredSettings>(
          GameConfig::DEFAULT_BGM_VOLUME, GameConfig::DEFAULT_SE_VOLUME, GameConfig::DEFAULT_VOICE_VOLUME,
          GameConfig::DEFAULT_ENABLED_PUSH_NOTIFICATIONS)) {}

// Defined where the cache types are complete, which the unique_ptr holders need to delete them.
AppData::~AppData() = default;

Cache::ExchangeCache& AppData::ExchangeCache() {
    return Lazy(m_exchangeCache);
}
Cache::StoryCache& AppData::StoryCache() {
    return Lazy(m_storyCache);
}
Cache::FightCache& AppData::FightCache() {
    return Lazy(m_fightCache);
}
Cache::GachaCache& AppData::GachaCache() {
    return Lazy(m_gachaCache);
}
Cache::DownloadCache& AppData::DownloadCache() {
    return Lazy(m_downloadCache);
}
Cache::TrespassingFightCache& AppData::TrespassingFightCache() {
    return Lazy(m_trespassingFightCache);
}
Cache::TrespassingEventCache& AppData::TrespassingEventCache() {
    return Lazy(m_trespassingEventCache);
}
Cache::LoginBonusCache& AppData::LoginBonusCache() {
    return Lazy(m_loginBonusCache);
}
Cache::TrainingCache& AppData::TrainingCache() {
    return Lazy(m_trainingCache);
}
Cache::TeamCache& AppData::TeamCache() {
    return Lazy(m_teamCache);
}
Cache::CardListCache& AppData::CardListCache() {
    return Lazy(m_cardListCache);
}

void AppData::SetSettingData(SettingDataPtr value) {
    if (!value) {
        // Refusing null keeps the stored settings readable without a check. A new value only
        // replaces the old one; volumes and the push topic are left alone.
        throw Platform::ArgumentException("the settings cannot be none");
    }
    m_settingData = std::move(value);
}

Platform::Engine::OwnedTask<void> AppData::LoadSettingData() {
    bool retry = true;
    while (retry) {
        auto loading = SettingApi().Load();
        const auto response = co_await loading;
        // A success without data changes nothing: the earlier settings stay. The policy below is
        // asked in either case, and its answer alone repeats the load.
        if (response.IsSuccess() && response.Data()) {
            m_settingData = response.Data();
            ApplyVolumes(*m_settingData);
            auto& topics = PushTopics::Instance();
            // The subscription follows the loaded flag, and the change is awaited before the
            // policy is asked.
            auto change = m_settingData->IsEnabledPushNotifications() ? topics.Subscribe(PUSH_TOPIC)
                                                                      : topics.Unsubscribe(PUSH_TOPIC);
            co_await change;
        }
        auto policy = Api::ApiLinks::ErrorPolicy().ProcError(ResponseSimple(response));
        retry = co_await policy;
    }
}

Platform::Engine::OwnedTask<void> AppData::SaveSettingData(std::int32_t bgmVolume, std::int32_t seVolume,
                                                           std::int32_t voiceVolume,
                                                           bool isEnabledPushNotifications) {
    bool retry = true;
    while (retry) {
        auto saving = SettingApi().Save(bgmVolume, seVolume, voiceVolume, isEnabledPushNotifications);
        const auto response = co_await saving;
        if (response.IsSuccess() && response.Data()) {
            // Stores what the API returned, not the arguments, so a failed save leaves settings
            // and volumes as they were. A retry sends the same four values again.
            m_settingData = response.Data();
            ApplyVolumes(*m_settingData);
        }
        auto policy = Api::ApiLinks::ErrorPolicy().ProcError(ResponseSimple(response));
        retry = co_await policy;
    }
}

Infrastructure::Api::ISettingApi& AppData::SettingApi() const {
    // A supplied source takes precedence, so the scene root is needed only without one.
    if (m_settingApiSource) {
        return m_settingApiSource();
    }
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr || root->Api() == nullptr) {
        throw Platform::InvalidOperationException("the app data finds no scene root with an API manager");
    }
    return root->Api()->SettingApi();
}

void AppData::ApplyVolumes(const StoredSettings& setting) const {
    const float bgm = ToVolume(setting.BgmVolume());
    const float se = ToVolume(setting.SeVolume());
    const float voice = ToVolume(setting.VoiceVolume());
    // A supplied target replaces the sound manager, and the scene root isn't consulted. Levels 10,
    // 5 and 0 reach either one as 1, 0.5 and 0.
    if (m_volumeTarget) {
        m_volumeTarget(bgm, se, voice);
        return;
    }
    SceneRoot* root = SceneRoot::I();
    SoundManager* sound = root ? root->Sound() : nullptr;
    if (sound == nullptr) {
        throw Platform::InvalidOperationException("the app data finds no scene root with a sound manager");
    }
    sound->SetBgmVolume(bgm);
    sound->SetSeVolume(se);
    sound->SetVoiceVolume(voice);
}

}  // namespace VRDA::UI::Project
