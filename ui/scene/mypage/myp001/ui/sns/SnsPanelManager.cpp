/*
 * Opens and closes the messenger and connects its three controls. Open loads the fighter list, the
 * stamps and the conversation one after the other, registers the callbacks and then slides the
 * screen in. From there a chosen stamp goes through SendStamp to the conversation, a tapped
 * fighter through ChangeCharacter to a rebuild, and the end of an exchange back to the stamp area.
 * Closing cancels the conversation first and then plays the two stages of the slide in reverse
 * order.
 */
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"

#include <chrono>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/scene/common/FrameMotion.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterListControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsViews.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

using Platform::Engine::Vector3;
using Status = SnsStampAreaControl::StampAreaStatus;

namespace {

// Shared with the header and footer, so the fades and slides here keep to their timing.
constexpr float MOVE_TIME = Common::HeaderFooterController::HEADER_FOOTER_MOVE_TIME;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

// Sets the state from which ShowBg and ShowUI start; the background takes no touches while it is
// transparent.
void SnsPanelManager::Awake() {
    if (m_parts.bgCanvasGroup) {
        m_parts.bgCanvasGroup->SetAlpha(0);
        m_parts.bgCanvasGroup->SetBlocksRaycasts(false);
    }
    if (m_parts.navigationObject)
        m_parts.navigationObject->GetTransform().SetLocalPosition(HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION);
    if (m_parts.snsObject)
        m_parts.snsObject->GetTransform().SetLocalPosition(HIDE_STATE_SNS_ROOT_OBJECT_POSITION);
}

void SnsPanelManager::OnDestroy() {
    CancelContact();
}

Platform::Task<void> SnsPanelManager::OpenSns(bool isDownLoadScreen) {
    return Open(isDownLoadScreen);
}

Platform::Engine::OwnedTask<void> SnsPanelManager::Open(bool isDownLoadScreen) {
    // Kept for later stamps and fighter changes, which have to ask the same API as this opening.
    m_isDownloadScreen = isDownLoadScreen;
    Project::SceneRoot& root = Root();
    BusyScope busy;
    if (m_parts.overlay)
        m_parts.overlay->SetActive(isDownLoadScreen);
    if (m_parts.backButton)
        m_parts.backButton->SetActive(!isDownLoadScreen);

    // Stays false without a fighter list. A missing stamp area or conversation is skipped and does
    // not stop the opening.
    bool opened = false;
    if (SnsFighterListControl* list = m_parts.snsFighterListControl) {
        Platform::Task<bool> listing = list->CreateCharacterList(isDownLoadScreen);
        opened = co_await listing;
        if (opened && m_parts.snsStampAreaControl) {
            Platform::Task<bool> stamping = m_parts.snsStampAreaControl->CreateStampList(isDownLoadScreen);
            opened = co_await stamping;
        }
        if (opened && m_parts.snsContactControl) {
            // Needs the list finished first: its selection decides whose history is fetched.
            Platform::Task<bool> rebuilding = m_parts.snsContactControl->SetResponseHistory(
                list->GetSelectFighterId(), list->GetSelectCharacterIcon(), list->GetSelectCharacterName(),
                isDownLoadScreen);
            opened = co_await rebuilding;
        }
    }
    // Comes before the check, so a failed opening ends the loading animation too.
    root.SetActiveLoadingAnime(false);
    if (!opened)
        co_return;
    if (m_parts.snsFighterListControl) {
        // Callbacks are registered only once everything has loaded. The lambdas wrap the
        // coroutine's OwnedTask in the Task that the callback type returns.
        m_parts.snsFighterListControl->RegisterChangeCharacterCallBack(
            [this](std::int32_t fighterId, std::shared_ptr<Platform::Assets::Sprite> icon, std::string name) {
                return Platform::Task<void>(ChangeCharacter(fighterId, std::move(icon), std::move(name)));
            });
    }
    if (m_parts.snsStampAreaControl) {
        m_parts.snsStampAreaControl->RegisterSendStampInfoCallBack(
            [this](std::int32_t stampId, std::string resourcesId) {
                return Platform::Task<void>(SendStamp(stampId, std::move(resourcesId)));
            });
    }
    if (m_parts.snsContactControl)
        m_parts.snsContactControl->RegisterContactEndCallBack(
            [this] { return Platform::Task<void>(ContactEnd()); });
    Platform::Task<void> showing = Slide(true);
    co_await showing;
}

void SnsPanelManager::CancelContact() {
    if (m_parts.snsContactControl)
        m_parts.snsContactControl->CancelContact();
}

Platform::Engine::OwnedTask<void> SnsPanelManager::CloseSns() {
    // A running playback that is cancelled here still reports its end, and ContactEnd then calls
    // CancelWait on the stamp area.
    CancelContact();
    Platform::Task<void> hiding = Slide(false);
    co_await hiding;
}

Platform::Engine::OwnedTask<void> SnsPanelManager::OnClickBackButton() {
    if (Project::SoundManager* sound = Root().Sound())
        sound->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    Platform::Task<void> closing = CloseSns();
    co_await closing;
}

// Showing runs background, pause, panels; hiding runs panels, pause, background, so the panels
// move only over a visible background. The conditional expression calls just the chosen coroutine.
Platform::Engine::OwnedTask<void> SnsPanelManager::Slide(bool show) {
    Platform::Task<void> first = show ? Platform::Task<void>(ShowBg()) : Platform::Task<void>(HideUI());
    co_await first;
    Platform::Engine::FrameWait pause =
        Platform::Engine::Delay(std::chrono::milliseconds(SHOW_HIDE_INTERVAL));
    co_await pause;
    Platform::Task<void> second = show ? Platform::Task<void>(ShowUI()) : Platform::Task<void>(HideBg());
    co_await second;
}

Platform::Engine::OwnedTask<void> SnsPanelManager::ShowBg() {
    // Touches are blocked before the fade in and, in HideBg, released after the fade out, so the
    // screen behind gets none during either.
    if (m_parts.bgCanvasGroup)
        m_parts.bgCanvasGroup->SetBlocksRaycasts(true);
    Platform::Task<void> fade = Common::RunFrameMotion(
        *this, {.canvasGroup = m_parts.bgCanvasGroup, .fromAlpha = 0, .toAlpha = 1, .time = MOVE_TIME});
    co_await fade;
}

Platform::Engine::OwnedTask<void> SnsPanelManager::HideBg() {
    Platform::Task<void> fade = Common::RunFrameMotion(
        *this, {.canvasGroup = m_parts.bgCanvasGroup, .fromAlpha = 1, .toAlpha = 0, .time = MOVE_TIME});
    co_await fade;
    if (m_parts.bgCanvasGroup)
        m_parts.bgCanvasGroup->SetBlocksRaycasts(false);
}

Platform::Engine::OwnedTask<void> SnsPanelManager::ShowUI() {
    // Both motions are created before the first await so that they can run side by side; awaiting
    // both keeps ShowUI going until the slower one has ended.
    Platform::Task<void> navigation = Common::RunFrameMotion(
        *this, {.transform = m_parts.navigationObject ? &m_parts.navigationObject->GetTransform() : nullptr,
                .basePos = HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION,
                .targetPos = {0, 0, 0},
                .time = MOVE_TIME});
    Platform::Task<void> messenger = Common::RunFrameMotion(
        *this, {.transform = m_parts.snsObject ? &m_parts.snsObject->GetTransform() : nullptr,
                .basePos = HIDE_STATE_SNS_ROOT_OBJECT_POSITION,
                .targetPos = {0, 0, 0},
                .time = MOVE_TIME});
    co_await navigation;
    co_await messenger;
}

// The mirror of ShowUI: it assumes that both objects rest at the zero position and ends at the
// positions set in Awake.
Platform::Engine::OwnedTask<void> SnsPanelManager::HideUI() {
    Platform::Task<void> navigation = Common::RunFrameMotion(
        *this, {.transform = m_parts.navigationObject ? &m_parts.navigationObject->GetTransform() : nullptr,
                .basePos = {0, 0, 0},
                .targetPos = HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION,
                .time = MOVE_TIME});
    Platform::Task<void> messenger = Common::RunFrameMotion(
        *this, {.transform = m_parts.snsObject ? &m_parts.snsObject->GetTransform() : nullptr,
                .basePos = {0, 0, 0},
                .targetPos = HIDE_STATE_SNS_ROOT_OBJECT_POSITION,
                .time = MOVE_TIME});
    co_await navigation;
    co_await messenger;
}

Platform::Engine::OwnedTask<void> SnsPanelManager::SendStamp(std::int32_t stampId, std::string resourcesId) {
    SnsFighterListControl* list = m_parts.snsFighterListControl;
    // Moving the panel leaves the selection as it is, so the id read below is still that of the
    // selected fighter. Without a list there is no id, and nothing is sent.
    if (list)
        list->SendStamp();
    if (m_parts.snsContactControl && list) {
        Platform::Task<void> exchange = m_parts.snsContactControl->SendStamp(
            list->GetSelectFighterId(), stampId, std::move(resourcesId), m_isDownloadScreen);
        co_await exchange;
    }
}

Platform::Engine::OwnedTask<void> SnsPanelManager::ChangeCharacter(
    std::int32_t fighterId, std::shared_ptr<Platform::Assets::Sprite> icon, std::string name) {
    if (m_parts.snsStampAreaControl)
        m_parts.snsStampAreaControl->CancelWait();
    if (m_parts.snsContactControl) {
        Platform::Task<bool> rebuilding = m_parts.snsContactControl->SetResponseHistory(
            fighterId, std::move(icon), std::move(name), m_isDownloadScreen);
        // The result is not used: when the rebuild fails, the new fighter stays selected in the
        // list.
        co_await rebuilding;
    }
}

Platform::Engine::OwnedTask<void> SnsPanelManager::ContactEnd() {
    if (m_parts.snsStampAreaControl)
        m_parts.snsStampAreaControl->CancelWait();
    // Nothing is awaited here, so this statement is what makes the function a coroutine and lets
    // it return an OwnedTask.
    co_return;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
