/*
 * Builds the paged stamp buttons, slides their area in and out, and turns a tapped stamp into a
 * sent one. CreateStampList fetches the stamp records and makes a button for each. A tap on a
 * button leads through SetSendStampButton to an enlarged copy on the select layer, and a tap on
 * that copy closes the layer, slides the area away and calls the registered callback.
 * m_stampAreaStatus ties the steps together: the in/out button acts only while the area rests in
 * InWait or OutWait, so a running slide or a pending send cannot be interrupted by it.
 */
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"

#include <algorithm>

#include "infrastructure/api/ISnsApi.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/FrameMotion.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/mypage/myp001/ui/PagerControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsViews.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

using Platform::Assets::Sprite;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::UI::Color;

namespace {

constexpr Color ORIGIN{1, 1, 1, 1};
// White at half opacity: the stamps behind the enlarged one.
constexpr Color GRAY_OUT{1, 1, 1, 0.5f};
// Full opacity with halved colour, so an unusable stamp looks dark, while a grayed-out one looks
// translucent.
constexpr Color UNUSABLE{0.5f, 0.5f, 0.5f, 1};

// Needs a live scene root, because the pointer is dereferenced without a check.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

void PlayTap() {
    if (Project::SoundManager* sound = Root().Sound())
        sound->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
}

// Alpha and raycast blocking change together: a layer that was invisible but still blocking would
// swallow the taps meant for the stamps beneath it.
void SetLayer(Platform::UI::CanvasGroup* layer, bool shown) {
    if (layer == nullptr)
        return;
    layer->SetAlpha(shown ? 1.0f : 0.0f);
    layer->SetBlocksRaycasts(shown);
}

}  // namespace

// Parks the area at the home screen's hidden position, as the screen is not known yet;
// CreateStampList moves it once it is.
void SnsStampAreaControl::Awake() {
    SetLayer(m_parts.stampSelectCanvasGroup, false);
    m_stampAreaStatus = StampAreaStatus::OutWait;
    if (m_parts.snsStampAreaObject)
        m_parts.snsStampAreaObject->GetTransform().SetLocalPosition(HIDE_STATE_SNS_STAMP_OBJECT_POSITION);
}

Vector3 SnsStampAreaControl::HidePosition() const {
    return m_isDownloadScreen ? HIDE_STATE_SNS_STAMP_OBJECT_POSITION_DOWNLOAD
                              : HIDE_STATE_SNS_STAMP_OBJECT_POSITION;
}

// The home screen's area rests at the origin when shown, the download screen's at y 58.
Vector3 SnsStampAreaControl::ShowPosition() const {
    return m_isDownloadScreen ? SHOW_STATE_SNS_STAMP_OBJECT_POSITION_DOWNLOAD : Vector3{0, 0, 0};
}

Platform::UI::Image* SnsStampAreaControl::StampImage(GameObject& stamp) {
    return stamp.GetComponentInChildren<Platform::UI::Image>(true);
}

Platform::Engine::OwnedTask<bool> SnsStampAreaControl::CreateStampList(bool isDownloadScreen) {
    m_isDownloadScreen = isDownloadScreen;
    // A rebuild ends the wait for an earlier send, so the in/out button works again even if the
    // fetch below fails.
    CancelWait();
    auto fetching = SnsApiOf(isDownloadScreen).GetSnsStampDataList();
    const auto response = co_await fetching;
    // Leaves before the lists are touched, so the stamps of the previous build stay usable after a
    // failed fetch.
    if (!response.IsSuccess())
        co_return false;
    if (m_parts.snsStampAreaObject)
        m_parts.snsStampAreaObject->GetTransform().SetLocalPosition(HidePosition());
    m_snsStampDataList = response.Data();
    const auto count = static_cast<std::int32_t>(m_snsStampDataList.size());
    // Rounds up and gives at least one page: 0 or 1 stamps make 1 page, 8 make (8 - 1) / 8 + 1 =
    // 1, and 9 make (9 - 1) / 8 + 1 = 2.
    const std::int32_t pages = count < 2 ? 1 : (count - 1) / STAMP_NUM + 1;
    // Emptied before the awaits below, so a ChangeStampGrayOut that runs between them meets only
    // buttons of this build.
    m_stamps.clear();
    if (m_parts.pagerControl) {
        Platform::Task<std::vector<GameObject*>> paging = m_parts.pagerControl->CreatePage(pages, 1);
        m_stampAreaList = co_await paging;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const auto& stamp = m_snsStampDataList[static_cast<std::size_t>(i)];
        // Integer division fills the pages in order: stamps 0 to 7 go to page 0, stamp 8 opens
        // page 1.
        const auto page = static_cast<std::size_t>(i / STAMP_NUM);
        GameObject* container = page < m_stampAreaList.size() ? m_stampAreaList[page] : nullptr;
        GameObject* button = AddPanel(m_parts.stampTemplate, container);
        if (button == nullptr)
            co_return false;
        m_stamps.push_back(button);
        // On the download screen only indices 0 to 4 get a listener; the later stamps are shown
        // but do not react.
        const bool usable = !isDownloadScreen || i < DOWNLOAD_USABLE_STAMP_NUM;
        if (auto* tap = button->GetComponent<Platform::UI::Button>(); tap != nullptr && usable) {
            const std::int32_t id = stamp->ID();
            // Captures the id by value, since a later build replaces the records. The position is
            // read at tap time, because paging may have moved the button since it was made.
            tap->OnClick().AddListener([this, id, button] {
                Platform::Task<void> choosing = OnClickStampButton(id, button->GetTransform().Position());
                (void)choosing;
            });
        }
        Platform::Task<std::shared_ptr<Sprite>> loading =
            Root().Asset()->LoadSnsStamp(stamp->StampResourceID());
        // Each picture is awaited before the next button is made, so m_stamps keeps the order of
        // the list. A missing picture ends the build with false and leaves the buttons made so
        // far.
        std::shared_ptr<Sprite> picture = co_await loading;
        if (!picture)
            co_return false;
        if (Platform::UI::Image* image = StampImage(*button)) {
            image->SetSprite(picture);
            image->SetColor(usable ? ORIGIN : UNUSABLE);
        }
    }
    co_return true;
}

// ResponseWait and OutWait both describe a hidden area, so changing one into the other needs no
// movement. In any other state this does nothing.
void SnsStampAreaControl::CancelWait() {
    if (m_stampAreaStatus == StampAreaStatus::ResponseWait)
        m_stampAreaStatus = StampAreaStatus::OutWait;
}

void SnsStampAreaControl::SetArrows(bool up) {
    if (m_parts.stampAreaArrow == nullptr)
        return;
    if (GameObject* upArrow = m_parts.stampAreaArrow->FindChild("UpArrow"))
        upArrow->SetActive(up);
    if (GameObject* downArrow = m_parts.stampAreaArrow->FindChild("DownArrow"))
        downArrow->SetActive(!up);
}

// While the area moves or a send is pending, the tap sound plays but nothing else happens.
Platform::Engine::OwnedTask<void> SnsStampAreaControl::OnClickStampInOutButton() {
    PlayTap();
    if (m_stampAreaStatus == StampAreaStatus::InWait) {
        Platform::Task<void> hiding = HideStampArea(StampAreaStatus::OutWait);
        co_await hiding;
    } else if (m_stampAreaStatus == StampAreaStatus::OutWait) {
        Platform::Task<void> showing = ShowStampArea();
        co_await showing;
    }
}

Platform::Engine::OwnedTask<void> SnsStampAreaControl::ShowStampArea() {
    // Set before the slide is awaited, so a second tap during the movement finds neither resting
    // state and is ignored.
    m_stampAreaStatus = StampAreaStatus::InMove;
    SetArrows(false);
    // The download screen's two positions lie on opposite sides of the origin; the slerp then
    // turns through depth, which keeps the slide a straight vertical one on screen.
    Platform::Task<void> slide = Common::RunFrameMotion(
        *this,
        {.transform = m_parts.snsStampAreaObject ? &m_parts.snsStampAreaObject->GetTransform() : nullptr,
         .basePos = HidePosition(),
         .targetPos = ShowPosition(),
         .time = Common::HeaderFooterController::HEADER_FOOTER_MOVE_TIME});
    co_await slide;
    m_stampAreaStatus = StampAreaStatus::InWait;
}

// nextStatus decides what the in/out button can do afterwards: OutWait lets it open the area
// again, ResponseWait keeps it inert until CancelWait or SetStatus changes the state.
Platform::Engine::OwnedTask<void> SnsStampAreaControl::HideStampArea(StampAreaStatus nextStatus) {
    m_stampAreaStatus = StampAreaStatus::OutMove;
    SetArrows(true);
    Platform::Task<void> slide = Common::RunFrameMotion(
        *this,
        {.transform = m_parts.snsStampAreaObject ? &m_parts.snsStampAreaObject->GetTransform() : nullptr,
         .basePos = {0, 0, 0},
         .targetPos = HidePosition(),
         .time = Common::HeaderFooterController::HEADER_FOOTER_MOVE_TIME});
    co_await slide;
    m_stampAreaStatus = nextStatus;
}

Platform::Engine::OwnedTask<void> SnsStampAreaControl::OnClickStampButton(std::int32_t stampId,
                                                                          Vector3 position) {
    PlayTap();
    Platform::Task<void> showing = SetSendStampButton(stampId, position);
    co_await showing;
}

Platform::Engine::OwnedTask<void> SnsStampAreaControl::SetSendStampButton(std::int32_t stampId,
                                                                          Vector3 position) {
    // Touch stays off while the picture loads, so no other stamp can be tapped and enlarged in the
    // meantime.
    Root().SetEnableTouch(false);
    m_stampId = stampId;
    GameObject* layer =
        m_parts.stampSelectCanvasGroup ? &m_parts.stampSelectCanvasGroup->GetGameObject() : nullptr;
    GameObject* enlarged = AddPanel(m_parts.stampSelectTemplate, layer);
    m_stampSelectObject = enlarged;
    const auto found = std::find_if(m_snsStampDataList.begin(), m_snsStampDataList.end(),
                                    [&](const auto& stamp) { return stamp->ID() == m_stampId; });
    std::shared_ptr<Sprite> picture;
    std::string resourceId;
    if (found != m_snsStampDataList.end()) {
        resourceId = (*found)->StampResourceID();
        Platform::Task<std::shared_ptr<Sprite>> loading = Root().Asset()->LoadSnsStamp(resourceId);
        picture = co_await loading;
    }
    if (picture && enlarged != nullptr) {
        // Uses the position taken from the tapped button's transform, so the copy appears over
        // that button although the two have different parents.
        enlarged->GetTransform().SetPosition(position);
        GameObject* face = enlarged->ChildCount() > 0 ? enlarged->GetChild(0) : nullptr;
        if (auto* image = face ? face->GetComponent<Platform::UI::Image>() : nullptr)
            image->SetSprite(picture);
        if (auto* tap = enlarged->GetComponent<Platform::UI::Button>()) {
            // Both values are captured by copy, because the listener runs after this coroutine's
            // locals are gone.
            tap->OnClick().AddListener([this, stampId, resourceId] {
                Platform::Task<void> sending = OnClickSendStampButton(stampId, resourceId);
                (void)sending;
            });
        }
        SetLayer(m_parts.stampSelectCanvasGroup, true);
        // Fades the stamps in the list so that the enlarged one stands out; CloseSelectLayer
        // restores them.
        ChangeStampGrayOut(false);
    }
    Root().SetEnableTouch(true);
}

// Shared by the filter tap and the send. It also works when no stamp is enlarged, as the weak
// reference then yields null and the rest just restores the normal look.
void SnsStampAreaControl::CloseSelectLayer() {
    if (GameObject* enlarged = m_stampSelectObject.Get())
        Platform::Engine::Destroy(enlarged);
    m_stampSelectObject.Reset();
    SetLayer(m_parts.stampSelectCanvasGroup, false);
    ChangeStampGrayOut(true);
}

void SnsStampAreaControl::OnClickStampFilterButton() {
    CloseSelectLayer();
}

// resourcesId is taken by value because CloseSelectLayer destroys the button whose listener holds
// the captured string.
Platform::Engine::OwnedTask<void> SnsStampAreaControl::OnClickSendStampButton(std::int32_t stampId,
                                                                              std::string resourcesId) {
    CloseSelectLayer();
    Platform::Task<void> hiding = HideStampArea(StampAreaStatus::ResponseWait);
    // The callback is called before the slide is awaited, so the send need not wait for the area
    // to leave the screen. The method ends when both are done.
    Platform::Task<void> sending = m_sendStampInfoCallBack
                                       ? m_sendStampInfoCallBack(stampId, std::move(resourcesId))
                                       : Platform::Tasks::CompletedTask();
    co_await hiding;
    co_await sending;
}

void SnsStampAreaControl::ChangeStampGrayOut(bool isOrigin) {
    for (std::size_t i = 0; i < m_stamps.size(); ++i) {
        // The download screen's unusable stamps keep their darker tint.
        if (m_isDownloadScreen && i >= static_cast<std::size_t>(DOWNLOAD_USABLE_STAMP_NUM))
            break;
        if (Platform::UI::Image* image = StampImage(*m_stamps[i]))
            image->SetColor(isOrigin ? ORIGIN : GRAY_OUT);
    }
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
