#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/BannerData.h"
#include "infrastructure/data/mypage/FavoriteCardData.h"

namespace VRDA::Infrastructure::Data::Mypage {

// Everything the home screen needs on opening.
class MypageInfoData final {
public:
    // The longest remaining period, in days, that still raises the present-expiry warning.
    static constexpr std::int32_t PRESENT_RECIEVELIMIT_COUNT = 3;
    // A pop-up notice: its id and the address of its page.
    using PopupInformation = std::pair<std::int64_t, std::string>;

    MypageInfoData(std::int32_t presentRecieveLimit, std::string informationUrl, List<BannerData> bannerList,
                   List<FavoriteCardData> fighterList, std::vector<PopupInformation> popupInformationList,
                   std::int32_t missionBadgeCount, std::int32_t presentBadgeCount, bool isJustCleardMission,
                   std::int32_t snsBadgeCount)
        : m_isDisplayPresentCaution(presentRecieveLimit >= 1 &&
                                    presentRecieveLimit <= PRESENT_RECIEVELIMIT_COUNT),
          m_presentRecieveLimit(presentRecieveLimit),
          m_informationUrl(std::move(informationUrl)),
          m_bannerList(std::move(bannerList)),
          m_fighterList(std::move(fighterList)),
          m_popupInformationList(std::move(popupInformationList)),
          m_missionBadgeCount(missionBadgeCount),
          m_presentBadgeCount(presentBadgeCount),
          m_isJustCleardMission(isJustCleardMission),
          m_snsBadgeCount(snsBadgeCount) {}

    // Fixed at construction: a present expires within 1 to PRESENT_RECIEVELIMIT_COUNT days.
    bool IsDisplayPresentCaution() const noexcept { return m_isDisplayPresentCaution; }
    // Days within which the soonest-expiring present expires; 0 when no expiry notice is asked for.
    std::int32_t PresentRecieveLimit() const noexcept { return m_presentRecieveLimit; }
    // The news page of the web-content server.
    const std::string& InformationURL() const noexcept { return m_informationUrl; }
    const List<BannerData>& BannerList() const noexcept { return m_bannerList; }
    // The favourite cards the home screen cycles through.
    const List<FavoriteCardData>& FighterList() const noexcept { return m_fighterList; }
    // The notices to open one after another on opening.
    const std::vector<PopupInformation>& PopupInformationList() const noexcept {
        return m_popupInformationList;
    }
    std::int32_t MissionBadgeCount() const noexcept { return m_missionBadgeCount; }
    std::int32_t PresentBadgeCount() const noexcept { return m_presentBadgeCount; }
    // A completed mission is to be announced.
    bool IsJustCleardMission() const noexcept { return m_isJustCleardMission; }
    std::int32_t SnsBadgeCount() const noexcept { return m_snsBadgeCount; }

    // The one change a home record allows: the fighters' lines change with the time of day, so the home
    // screen swaps in the favourite cards it fetched again. Records are shared as const, so the screen does
    // this on its own copy.
    void UpdateVoiceList(List<FavoriteCardData> fighterList) { m_fighterList = std::move(fighterList); }

private:
    bool m_isDisplayPresentCaution;
    std::int32_t m_presentRecieveLimit;
    std::string m_informationUrl;
    List<BannerData> m_bannerList;
    List<FavoriteCardData> m_fighterList;
    std::vector<PopupInformation> m_popupInformationList;
    std::int32_t m_missionBadgeCount;
    std::int32_t m_presentBadgeCount;
    bool m_isJustCleardMission;
    std::int32_t m_snsBadgeCount;
};

}  // namespace VRDA::Infrastructure::Data::Mypage
