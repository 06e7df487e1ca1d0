#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace VRDA::Infrastructure::Data::Fighter {
class ProfileData;
}
namespace VRDA::UI::Component::Scroll {
class InfiniteScroll;
}

namespace VRDA::UI::Scene::Download::DOW001::UI {

class FighterProfilePage;

// The fighter profiles of the download screen: a looping pager with one page per profile, and one
// promotional voice per page that the arrows play as they turn the pages.
class DownloadMainPanel : public VRDA::UI::Common::UIPanelBase {
public:
    using ProfileDataList = Infrastructure::Data::List<Infrastructure::Data::Fighter::ProfileData>;

    struct ProfileParts {
        // The template every page is made from; each page carries a FighterProfilePage.
        std::string fighterProfileObject{};
        VRDA::UI::Component::Scroll::InfiniteScroll* infiniteScroll = nullptr;
    };

    DownloadMainPanel();

    // Called by the template builder before the panel awakens.
    void SetProfileParts(ProfileParts parts) { m_profileParts = std::move(parts); }

    // One page per profile, in list order, then back to the first page.
    Platform::Engine::OwnedTask<void> Initialize(ProfileDataList profileDataList);

    void OnClickLeftArrow();
    void OnClickRightArrow();

    const std::vector<std::string>& FighterVoiceList() const noexcept { return m_FighterVoiceList; }
    const ProfileDataList& ProfileList() const noexcept { return m_profileDataList; }
    std::int32_t PageIndex() const noexcept { return m_pageIndex; }
    const std::vector<FighterProfilePage*>& Pages() const noexcept { return m_pages; }

private:
    Platform::Task<void> SetProfile(std::int32_t pageNum, FighterProfilePage* page);
    void PlayVoice(std::int32_t pageNum);

    const std::vector<std::string> m_FighterVoiceList;
    ProfileParts m_profileParts;
    ProfileDataList m_profileDataList;
    std::vector<FighterProfilePage*> m_pages;
    std::int32_t m_pageIndex = 0;
};

}  // namespace VRDA::UI::Scene::Download::DOW001::UI
