/*
 * Keeps the volumes and the push-notification choice in the save data record. Loading maps the
 * record to a domain setting, or answers defaults when there is no save. Saving reads the record,
 * overwrites those four values, brings the push topic in line and writes the record last.
 */
#include "infrastructure/repository/SettingRepository.h"

#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace Settings = Domain::Settings;
using Impl = SettingRepository::SettingRepositoryImpl;

Impl::Settings FromRecord(const SaveData::Data& data) {
    return Settings::Setting::Create(Settings::Volume(data.Volume.BGM), Settings::Volume(data.Volume.SE),
                                     Settings::Volume(data.Volume.Voice), data.IsEnabledPushNotifications);
}

}  // namespace

Platform::Task<IResult<Impl::Settings>> Impl::Load() {
    // Checked before loading, so a player without a save gets the defaults and nothing is read or
    // written.
    if (!SaveData::SaveDataConnection::Exists()) {
        co_return Result::Success(Domain::Settings::Setting::Default());
    }
    auto loading = m_savedataConnenction.Load();
    const SaveData::Data data = co_await loading;
    co_return Result::Success(FromRecord(data));
}

Platform::Task<IResult<Impl::Settings>> Impl::Save(Settings settings) {
    if (!settings) {
        throw Platform::ArgumentNullException("settings");
    }
    // The current record is read first so that whatever else it holds is written back unchanged.
    auto loading = m_savedataConnenction.Load();
    SaveData::Data data = co_await loading;
    data.Volume.BGM = settings->BGM().Value();
    data.Volume.SE = settings->SE().Value();
    data.Volume.Voice = settings->Voice().Value();
    data.IsEnabledPushNotifications = settings->IsNotified();

    // Awaited before the write: if the topic change throws, the record stays unsaved. NotAvailable
    // is merely logged, and the choice is still stored.
    auto changing = settings->IsNotified() ? m_pushTopics.Subscribe(SUBSCRIBE_TOPIC)
                                           : m_pushTopics.Unsubscribe(SUBSCRIBE_TOPIC);
    const Device::TopicChange change = co_await changing;
    if (change == Device::TopicChange::NotAvailable) {
        Platform::Log::Info(std::string("no push service on this device: the topic \"") + SUBSCRIBE_TOPIC +
                            "\" stays as it is");
    }
    // The answer is built from the record that the connection's Save returns, not from the
    // argument.
    co_return Result::Success(FromRecord(m_savedataConnenction.Save(data)));
}

Settings::IRepository& SettingRepository::Instance() {
    static LazyInstance<Settings::IRepository> instance("SettingRepository", [] {
        return std::make_shared<Impl>(SaveData::SaveDataConnection::Instance(),
                                      Device::PushTopics::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
