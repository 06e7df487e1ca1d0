/*
 * Passes the home screen's data on to the banner and fighter controllers, sets the three badges,
 * and runs the side buttons' actions. Init starts both controllers, waits for both and only then
 * sets the badges. Button taps go through Run, which skips an empty action, to Await, which keeps
 * the action alive until its task is done.
 */
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"

#include "platform/engine/GameObject.h"
#include "ui/scene/mypage/myp001/ui/BannerController.h"
#include "ui/scene/mypage/myp001/ui/CharacterController.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

namespace {

// A badge carries no number here: a count of 1 or 20 shows it, zero or less hides it.
void SetBadge(Platform::Engine::GameObject* badge, std::int32_t count) {
    if (badge)
        badge->SetActive(count > 0);
}

}  // namespace

Platform::Engine::OwnedTask<void> MypagePanel::Init(
    Infrastructure::Data::Shared<Infrastructure::Data::Mypage::MypageInfoData> data) {
    // Null data leaves banners, fighter and badges as they are.
    if (!data)
        co_return;
    // A missing controller is replaced by a finished task, so the awaits below need no checks.
    // Both tasks are started before the first await.
    Platform::Task<void> banners =
        m_parts.bannerController ? Platform::Task<void>(m_parts.bannerController->Init(data->BannerList()))
                                 : Platform::Tasks::CompletedTask();
    Platform::Task<void> fighter =
        m_parts.characterController
            ? Platform::Task<void>(m_parts.characterController->Init(data->FighterList()))
            : Platform::Tasks::CompletedTask();
    co_await banners;
    co_await fighter;
    SetMissionBadge(data->MissionBadgeCount());
    SetPresentBadge(data->PresentBadgeCount());
    SetSnsBadge(data->SnsBadgeCount());
}

void MypagePanel::SetMissionBadge(std::int32_t badgeCount) {
    SetBadge(m_parts.missionBadge, badgeCount);
}

void MypagePanel::SetPresentBadge(std::int32_t badgeCount) {
    SetBadge(m_parts.presentBadge, badgeCount);
}

void MypagePanel::SetSnsBadge(std::int32_t badgeCount) {
    SetBadge(m_parts.snsBadge, badgeCount);
}

void MypagePanel::StartTalkCharacter() {
    if (m_parts.characterController)
        m_parts.characterController->OnChangeSpeech();
}

void MypagePanel::UpdateCharacterVoiceList(
    Infrastructure::Data::List<Infrastructure::Data::Mypage::FavoriteCardData> list) {
    if (m_parts.characterController) {
        // Not awaited: the caller gets control back while the new picture may still be loading.
        Platform::Task<void> update = m_parts.characterController->UpdateList(std::move(list));
        (void)update;
    }
}

void MypagePanel::Run(const Action& action) {
    if (!action)
        return;
    Platform::Task<void> running = Await(action);
    (void)running;
}

// Takes the action by value. The copy lives in the coroutine until the end, so an action that is
// itself a coroutine lambda keeps its captures even if another is registered meanwhile.
Platform::Engine::OwnedTask<void> MypagePanel::Await(Action action) {
    Platform::Task<void> running = action();
    co_await running;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
