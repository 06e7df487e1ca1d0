/*
 * Builds a new save record from its parts and answers the asset bundle version with a default in
 * place of a missing one. The volumes are not among the constructor's parameters; they come from
 * the default settings.
 */
#include "infrastructure/savedata/Data.h"

#include "domain/settings/ISettings.h"

namespace VRDA::Infrastructure::SaveData {

Data::Data(std::optional<std::string> userHash, std::optional<std::string> authKey,
           std::optional<std::vector<TutorialType>> tutorial, bool isFightFaster, bool isTrainingFaster,
           bool isEnabledPushNotifications, std::optional<std::string> assetBundleVersion,
           Platform::DateTime mypageNewsUpdateAt, std::optional<std::vector<std::int64_t>> mypageNewsIds)
    : UserHash(std::move(userHash)),
      AuthKey(std::move(authKey)),
      IsEnabledPushNotifications(isEnabledPushNotifications),
      IsFightFaster(isFightFaster),
      IsTrainingFaster(isTrainingFaster),
      Tutorial(tutorial ? std::move(tutorial) : std::vector<TutorialType>{}),
      MypageNews{mypageNewsUpdateAt, std::move(mypageNewsIds)},
      m_assetBundleVersion(std::move(assetBundleVersion)) {
    // Volume is filled in the body because its three numbers come from one look at the default
    // settings.
    const auto& defaults = Domain::Settings::Setting::Default();
    Volume = {defaults->BGM().Value(), defaults->SE().Value(), defaults->Voice().Value()};
}

std::string Data::AssetBundleVersion() const {
    // Absent and empty are treated alike. DataFormatter saves this answer, so a record without a
    // version comes back from a file with the default text stored.
    if (!m_assetBundleVersion || m_assetBundleVersion->empty()) {
        return "0000.00.00.00";
    }
    return *m_assetBundleVersion;
}

}  // namespace VRDA::Infrastructure::SaveData
