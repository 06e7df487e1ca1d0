/*
 * Splits the home screen's banner records into an event strip and a campaign strip, fills each
 * strip with banner objects made from a template, and sends a tap back to the handler registered
 * for the record's kind. Init sorts the list and runs InitScroll once per strip. InitScroll gives
 * each banner it adds a callback holding that banner's record, and the callback leads to Dispatch.
 * Dispatch looks the handler up at the moment of the tap, so handlers may be registered or
 * replaced after Init.
 */
#include "ui/scene/mypage/myp001/ui/BannerController.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/scene/mypage/myp001/ui/Banner.h"
#include "ui/scene/mypage/myp001/ui/BannerListScroll.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

using namespace Infrastructure::Data::Mypage;
using Type = BannerData::BannerType;

namespace {

// Hands the record on as the kind its type names; a record of another class is not handed on.
template <class T>
Platform::Task<void> Forward(const BannerController::Handler<T>& handler,
                             const Infrastructure::Data::Shared<BannerData>& record) {
    auto typed = std::dynamic_pointer_cast<const T>(record);
    // Calling an empty std::function would throw, so a kind without a handler yields a finished
    // task that the caller can await like any other.
    if (!handler || !typed)
        return Platform::Tasks::CompletedTask();
    return handler(std::move(typed));
}

}  // namespace

Platform::Engine::OwnedTask<void> BannerController::Init(BannerList bannerList) {
    BannerList events;
    BannerList campaigns;
    // Each strip keeps the order of the incoming list. Null records and records of other types
    // reach neither strip.
    for (const auto& banner : bannerList) {
        if (!banner)
            continue;
        if (banner->Type() == Type::DropEvent || banner->Type() == Type::IntrusionEvent)
            events.push_back(banner);
        else if (banner->Type() == Type::Gacha || banner->Type() == Type::Campaign)
            campaigns.push_back(banner);
    }
    // Both strips are started before either is awaited, so one strip's loading does not hold up
    // the other's.
    Platform::Task<void> eventStrip =
        InitScroll(m_parts.eventBannerListScroll, m_parts.eventBanner, std::move(events));
    Platform::Task<void> campaignStrip =
        InitScroll(m_parts.campaignBannerListScroll, m_parts.campaignBanner, std::move(campaigns));
    co_await eventStrip;
    co_await campaignStrip;
}

Platform::Engine::OwnedTask<void> BannerController::InitScroll(BannerListScroll* scroll,
                                                               std::string bannerObj, BannerList bannerList) {
    if (scroll == nullptr)
        co_return;
    if (bannerList.empty()) {
        scroll->GetGameObject().SetActive(false);
        co_return;
    }
    // This clears the carousel, so it has to come before the first Add.
    scroll->Init(AUTO_SCROLL_DURATION);
    std::vector<Platform::Task<void>> loads;
    for (const auto& record : bannerList) {
        Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(bannerObj);
        Banner* banner = object ? object->GetComponent<Banner>() : nullptr;
        // A template that cannot be instantiated or has no Banner component costs only its own
        // entry; the loop goes on.
        if (banner == nullptr)
            continue;
        loads.push_back(banner->Init(record));
        scroll->Add(object);
        // The record is captured by value and stays alive as long as the callback does. The
        // controller is captured as a plain pointer and must outlive the banners.
        banner->RegisterClickButtonCallback(
            [this, record] { return Platform::Task<void>(Dispatch(record)); });
    }
    for (const Platform::Task<void>& load : loads)
        co_await load;
    // One record needs no page dots, so the pager is hidden; three records give InitPage(3).
    if (bannerList.size() < 2)
        scroll->HidePage();
    else
        scroll->InitPage(static_cast<std::int32_t>(bannerList.size()));
}

Platform::Engine::OwnedTask<void> BannerController::Dispatch(
    Infrastructure::Data::Shared<BannerData> record) {
    if (!record)
        co_return;
    Platform::Task<void> handled;
    switch (record->Type()) {
        case Type::Campaign:
            handled = Forward(m_onClickCanpaignBannerCallback, record);
            break;
        case Type::Gacha:
            handled = Forward(m_onClickGachaBannerCallback, record);
            break;
        case Type::DropEvent:
            handled = Forward(m_onClickDropEventBannerCallback, record);
            break;
        case Type::IntrusionEvent:
            handled = Forward(m_onClickIntrusionEventBannerCallback, record);
            break;
        // Leaves before the await, because no task was assigned for such a type.
        default:
            co_return;
    }
    co_await handled;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
