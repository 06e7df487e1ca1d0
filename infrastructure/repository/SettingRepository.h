#pragma once

#include <memory>

#include "domain/settings/IRepository.h"
#include "infrastructure/repository/device/IPushTopics.h"
#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// The three volumes and the push flag, kept in the device save file, with the device's
// subscription to the push topic kept in line with the flag.
class SettingRepository {
public:
    SettingRepository() = delete;

    class SettingRepositoryImpl final : public Domain::Settings::IRepository {
    public:
        using Settings = std::shared_ptr<const Domain::Settings::ISettings>;

        static constexpr const char* SUBSCRIBE_TOPIC = "all";

        SettingRepositoryImpl(SaveData::ISaveDataConnection& savedataConnenction,
                              Device::IPushTopics& pushTopics)
            : m_savedataConnenction(savedataConnenction), m_pushTopics(pushTopics) {}

        // Only the volumes and the flag change; every other field is written back as loaded. The
        // topic changes first: when it fails, the file keeps its old settings. A device without a
        // push service is no failure: the settings are saved all the same.
        Platform::Task<Domain::System::IResult<Settings>> Save(Settings settings) override;
        // The default settings on a device without a save file, which stays without one.
        Platform::Task<Domain::System::IResult<Settings>> Load() override;

    private:
        SaveData::ISaveDataConnection& m_savedataConnenction;
        Device::IPushTopics& m_pushTopics;
    };

    static Domain::Settings::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
