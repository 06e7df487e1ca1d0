/*
 * Slides the main menu and the sub-menu above it in and out and lights their badges. The public
 * calls start coroutines that raise a move flag, await one slide through Move_UI and lower the
 * flag again. The toggling calls drop a tap while their flag is up and otherwise read the panel's
 * active state to choose between opening and closing, so that state must change only with the
 * slides. m_subFooterType tells the closing calls which content to turn off.
 */
#include "ui/scene/common/Footer.h"

#include "infrastructure/data/user/FooterData.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/common/FrameMotion.h"
#include "ui/scene/common/FrameSound.h"

namespace VRDA::UI::Scene::Common {

namespace {

using Platform::Engine::Vector3;
constexpr float MOVE_TIME = HeaderFooterController::HEADER_FOOTER_MOVE_TIME;

Platform::UI::CanvasGroup* GroupOf(Platform::Engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<Platform::UI::CanvasGroup>() : nullptr;
}

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

bool IsActive(Platform::Engine::GameObject* object) {
    return object != nullptr && object->ActiveSelf();
}

}  // namespace

// Both menus start low and inactive, since ChangeMainFooter and ChangeSubFooter take an active
// panel for an open one. The two contents start off too, because ShowSubFooterExec turns on the
// one it needs and leaves the other alone.
void Footer::Awake() {
    for (auto* root : {m_parts.mainFooterObect, m_parts.subFooterObect}) {
        if (root != nullptr) {
            root->GetTransform().SetLocalPosition(HIDE_STATE_ROOT_OBJECT_POSITION);
            root->SetActive(false);
        }
    }
    SetActive(m_parts.subFooterStoryManagementObect, false);
    SetActive(m_parts.subFooterManagementObect, false);
    m_isMainFooterMove = false;
    m_isSubFooterMove = false;
    m_subFooterType = SubFooterType::None;
}

Platform::Task<void> Footer::OpenFooter(bool isSimple,
                                        const Infrastructure::Data::User::FooterData* footerData) {
    SetFooterBadge(footerData);
    // A simple opening sets the badges but leaves the main menu where it is, and its task is
    // complete on return.
    if (isSimple)
        return Platform::Tasks::CompletedTask();
    return Show();
}

void Footer::SetFooterBadge(const Infrastructure::Data::User::FooterData* footerData) {
    // Slots 0 to 2 go to the main badges and 3 to 6 to the sub-footer's, in the order of the two
    // lists.
    bool shown[7] = {};
    if (footerData == nullptr) {
        // Without a successful status fetch there is nothing to show: every badge stays hidden
        // rather than the screen's start step failing.
        Platform::Log::Warning("the footer opened without footer data: its badges stay hidden");
    } else {
        const auto& f = *footerData;
        // The main story badge sums up the four story kinds: with only an event story
        // notification, slots 0 and 5 light up while 3, 4 and 6 stay dark.
        shown[0] = f.IsActiveMainStoryNotification() || f.IsActiveSideStoryNotification() ||
                   f.IsActiveEventStoryNotification() || f.IsActiveCardStoryNotification();
        shown[1] = f.IsActiveTrainingCampaignNotification();
        shown[2] = f.IsActiveFightCampaignNotification();
        shown[3] = f.IsActiveMainStoryNotification();
        shown[4] = f.IsActiveSideStoryNotification();
        shown[5] = f.IsActiveEventStoryNotification();
        shown[6] = f.IsActiveCardStoryNotification();
    }
    for (std::size_t i = 0; i < 3 && i < m_parts.mainFooterBadgeList.size(); ++i)
        SetActive(m_parts.mainFooterBadgeList[i], shown[i]);
    for (std::size_t i = 0; i < 4 && i < m_parts.subFooterBadgeList.size(); ++i)
        SetActive(m_parts.subFooterBadgeList[i], shown[3 + i]);
    // A tap only lights its toggle: the routing is on the buttons themselves.
    if (m_parts.toggleButtonGroup != nullptr)
        m_parts.toggleButtonGroup->RegisterClickEvent(
            [](::VRDA::UI::Component::Button::ToggleButton&) { return Platform::Tasks::CompletedTask(); });
}

Platform::Task<void> Footer::Show() {
    return ShowExec();
}

Platform::Engine::OwnedTask<void> Footer::ShowExec() {
    // Raised before the slide starts, so a ChangeMainFooter during it is dropped. Without a main
    // object the move completes at once and the flag falls again.
    m_isMainFooterMove = true;
    Platform::Task<void> move = Move_UI(m_parts.mainFooterObect, GroupOf(m_parts.mainFooterObect), MOVE_TIME,
                                        HIDE_STATE_ROOT_OBJECT_POSITION, Vector3::Zero(), true);
    co_await move;
    m_isMainFooterMove = false;
}

Platform::Task<void> Footer::Hide() {
    return HideExec();
}

Platform::Engine::OwnedTask<void> Footer::HideExec() {
    m_isMainFooterMove = true;
    Platform::Task<void> move = Move_UI(m_parts.mainFooterObect, GroupOf(m_parts.mainFooterObect), MOVE_TIME,
                                        Vector3::Zero(), HIDE_STATE_ROOT_OBJECT_POSITION, false);
    // By the time the flag falls SlidePanel has turned the panel off, so the next ChangeMainFooter
    // finds it closed and shows it.
    co_await move;
    m_isMainFooterMove = false;
}

Platform::Task<void> Footer::ChangeMainFooter() {
    if (m_isMainFooterMove)
        return Platform::Tasks::CompletedTask();
    return IsActive(m_parts.mainFooterObect) ? Hide() : Show();
}

Platform::Engine::GameObject* Footer::ContentOf(SubFooterType type) const {
    switch (type) {
        case SubFooterType::Story:
            return m_parts.subFooterStoryManagementObect;
        case SubFooterType::Management:
            return m_parts.subFooterManagementObect;
        default:
            return nullptr;
    }
}

void Footer::AllTogglesOff() {
    if (m_parts.toggleButtonGroup != nullptr)
        m_parts.toggleButtonGroup->SetOnState(-1);
}

Platform::Task<void> Footer::ShowSubFooter(SubFooterType type) {
    return ShowSubFooterExec(type);
}

Platform::Engine::OwnedTask<void> Footer::ShowSubFooterExec(SubFooterType type) {
    // The content is on before its parent slides, so the menu does not come up empty.
    SetActive(ContentOf(type), true);
    m_isSubFooterMove = true;
    Platform::Task<void> move = Move_UI(m_parts.subFooterObect, GroupOf(m_parts.subFooterObect), MOVE_TIME,
                                        HIDE_STATE_ROOT_OBJECT_POSITION, Vector3::Zero(), true);
    co_await move;
    m_isSubFooterMove = false;
    // Set after the slide: until then CurrentSubFooterType still gives the value from before, None
    // on a first opening.
    m_subFooterType = type;
}

Platform::Task<void> Footer::HideSubFooter(SubFooterType type) {
    return HideSubFooterExec(type);
}

Platform::Engine::OwnedTask<void> Footer::HideSubFooterExec(SubFooterType type) {
    AllTogglesOff();
    m_isSubFooterMove = true;
    Platform::Task<void> move = Move_UI(m_parts.subFooterObect, GroupOf(m_parts.subFooterObect), MOVE_TIME,
                                        Vector3::Zero(), HIDE_STATE_ROOT_OBJECT_POSITION, false);
    co_await move;
    m_isSubFooterMove = false;
    m_subFooterType = SubFooterType::None;
    // Turned off after the slide, so the buttons stay visible on the way down; for None ContentOf
    // gives null and nothing happens.
    SetActive(ContentOf(type), false);
}

Platform::Task<void> Footer::ChangeSubFooter(SubFooterType type) {
    if (m_isSubFooterMove)
        return Platform::Tasks::CompletedTask();
    PlayTapSound();
    return ChangeSubFooterExec(type);
}

Platform::Engine::OwnedTask<void> Footer::ChangeSubFooterExec(SubFooterType type) {
    if (IsActive(m_parts.subFooterObect)) {
        if (m_subFooterType == type) {
            Platform::Task<void> hide = HideSubFooter(type);
            co_await hide;
            co_return;
        }
        // Another type swaps the contents in place without a slide: with Story open, a tap on
        // Management turns Story off and Management on and records Management.
        SetActive(m_parts.subFooterStoryManagementObect, type == SubFooterType::Story);
        SetActive(m_parts.subFooterManagementObect, type == SubFooterType::Management);
        m_subFooterType = type;
        co_return;
    }
    Platform::Task<void> show = ShowSubFooter(type);
    co_await show;
}

Platform::Task<void> Footer::CloseSubFooter() {
    if (m_isSubFooterMove || !IsActive(m_parts.subFooterObect))
        return Platform::Tasks::CompletedTask();
    return HideSubFooter(m_subFooterType);
}

Platform::Task<void> Footer::CloseFooter() {
    // Both slides run side by side. With no sub-footer open, its inactive panel runs through the
    // motion unseen.
    return Platform::Tasks::WhenAll(Hide(), HideSubFooter(m_subFooterType));
}

void Footer::CloseEtcDialog() {
    AllTogglesOff();
}

void Footer::OnClickEtcButton() {
    // Started and not awaited: the callback below can run while the sub-footer is still sliding
    // down.
    if (m_subFooterType != SubFooterType::None)
        Platform::Task<void> hide = HideSubFooter(m_subFooterType);
    PlayTapSound();
    if (m_onClickEtcButtonCallBack)
        m_onClickEtcButtonCallBack();
}

Platform::Task<void> Footer::Move_UI(Platform::Engine::GameObject* baseObject,
                                     Platform::UI::CanvasGroup* canvasGroup, float time, Vector3 basePos,
                                     Vector3 targetPos, bool isShow) {
    // A missing panel counts as a finished move, so the callers need no check of their own.
    if (baseObject == nullptr)
        return Platform::Tasks::CompletedTask();
    return SlidePanel(*this, *baseObject, canvasGroup, time, basePos, targetPos, isShow);
}

}  // namespace VRDA::UI::Scene::Common
