#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/tutorial/HowToPlayType.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::SaveData {

// What the device keeps between runs: the credentials, the sound settings, a few flags, the help
// topics already shown and the home screen's notice read-state. A value record: copied when passed.
// A default-constructed Data is the zero value the reader starts from, not a new player's record.
struct Data {
    struct VolumeSetting {
        std::int32_t BGM = 0;
        std::int32_t SE = 0;
        std::int32_t Voice = 0;
        bool operator==(const VolumeSetting&) const = default;
    };

    struct MypageNewsData {
        Platform::DateTime UpdateAt = Platform::DateTime::MinValue();
        std::optional<std::vector<std::int64_t>> NewsIds;
        bool operator==(const MypageNewsData&) const = default;
    };

    using TutorialType = Domain::Tutorial::HowToPlayType;

    Data() = default;
    // A record as user creation and the tutorial repository build it: the volumes are the default
    // settings, and no list of help topics is an empty one.
    Data(std::optional<std::string> userHash, std::optional<std::string> authKey,
         std::optional<std::vector<TutorialType>> tutorial, bool isFightFaster, bool isTrainingFaster,
         bool isEnabledPushNotifications, std::optional<std::string> assetBundleVersion,
         Platform::DateTime mypageNewsUpdateAt, std::optional<std::vector<std::int64_t>> mypageNewsIds);

    std::optional<std::string> UserHash;
    std::optional<std::string> AuthKey;
    VolumeSetting Volume;
    bool IsEnabledPushNotifications = false;
    bool IsFightFaster = false;
    bool IsTrainingFaster = false;
    std::optional<std::vector<TutorialType>> Tutorial;
    MypageNewsData MypageNews;

    // "0000.00.00.00" while no version text is stored.
    std::string AssetBundleVersion() const;
    void SetAssetBundleVersion(std::optional<std::string> version) {
        m_assetBundleVersion = std::move(version);
    }

    bool operator==(const Data&) const = default;

private:
    std::optional<std::string> m_assetBundleVersion;
};

}  // namespace VRDA::Infrastructure::SaveData
