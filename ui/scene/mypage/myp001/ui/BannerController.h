#pragma once

#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/BannerData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

class BannerListScroll;

// The home screen's two banner strips: drop-event and intruder-event banners on the event strip,
// gacha and campaign banners on the campaign strip. A tapped banner goes, as its own kind, to the
// handler registered for that kind.
class BannerController : public Platform::Engine::Component {
public:
    static constexpr float AUTO_SCROLL_DURATION = 5;

    using BannerList = Infrastructure::Data::List<Infrastructure::Data::Mypage::BannerData>;
    template <class T>
    using Handler = std::function<Platform::Task<void>(std::shared_ptr<const T>)>;
    using GachaHandler = Handler<Infrastructure::Data::Mypage::GachaBannerData>;
    using CampaignHandler = Handler<Infrastructure::Data::Mypage::CampaignBannerData>;
    using DropEventHandler = Handler<Infrastructure::Data::Mypage::DropEventBannerData>;
    using IntrusionEventHandler = Handler<Infrastructure::Data::Mypage::IntrusionEventBannerData>;

    struct Parts {
        BannerListScroll* campaignBannerListScroll = nullptr;
        BannerListScroll* eventBannerListScroll = nullptr;
        // The registered templates of one banner of each strip.
        std::string campaignBanner{};
        std::string eventBanner{};
    };

    explicit BannerController(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Init(BannerList bannerList);
    Platform::Engine::OwnedTask<void> InitScroll(BannerListScroll* scroll, std::string bannerObj,
                                                 BannerList bannerList);

    void RegisterClickGachaBannerCallback(GachaHandler action) {
        m_onClickGachaBannerCallback = std::move(action);
    }
    void RegisterClickCampaignBannerCallback(CampaignHandler action) {
        m_onClickCanpaignBannerCallback = std::move(action);
    }
    void RegisterClickDropEventBannerCallback(DropEventHandler action) {
        m_onClickDropEventBannerCallback = std::move(action);
    }
    void RegisterClickIntrusionEventBannerCallback(IntrusionEventHandler action) {
        m_onClickIntrusionEventBannerCallback = std::move(action);
    }

    // The tap of a banner: the handler of its kind, read now.
    Platform::Engine::OwnedTask<void> Dispatch(
        Infrastructure::Data::Shared<Infrastructure::Data::Mypage::BannerData> record);

private:
    Parts m_parts;
    GachaHandler m_onClickGachaBannerCallback;
    CampaignHandler m_onClickCanpaignBannerCallback;
    DropEventHandler m_onClickDropEventBannerCallback;
    IntrusionEventHandler m_onClickIntrusionEventBannerCallback;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
