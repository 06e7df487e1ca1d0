/*
 * Fills the result widgets and plays their animations one step at a time. Init resets the panel,
 * hands each record to the widget of the same index and works out who ranked up; the gauge steps
 * later return those stored answers instead of reading them from the widgets. The fighter slides
 * and the fade watch the skip flag every frame, while the gauge and friendship steps run to their
 * end. The tap highlight is a coroutine of its own that lives as long as the full-screen button
 * can be pressed.
 */
#include "ui/scene/training/tra003/ui/ResultPanel.h"

#include <algorithm>
#include <utility>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/training/tra003/ui/GaugeStatus.h"
#include "ui/scene/training/tra003/ui/ResultFighter.h"
#include "ui/scene/training/tra003/ui/ResultRank.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {
namespace {

using Platform::Engine::Vector3;
using SE = Project::SoundManager::SE;

// Null when there is no scene root, so callers have to check the result before playing a sound.
Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root ? root->Sound() : nullptr;
}

void PlaySe(SE se) {
    if (Project::SoundManager* sound = Sound())
        sound->PlaySe(se);
}

}  // namespace

// Both positions are const members and can only be set here. They lie one base width to either
// side of the centre, so a base width of 1000 would give 1000 and -1000.
ResultPanel::ResultPanel()
    : RIGHT_ROOT_OBJECT_POSITION(Defines::GameConfig::BASE_SIZE.x, 0, 0),
      LEFT_ROOT_OBJECT_POSITION(-Defines::GameConfig::BASE_SIZE.x, 0, 0) {}

void ResultPanel::PlayValueChange() {
    PlaySe(SE::ValueChange);
}

void ResultPanel::Init(const Infrastructure::Data::Training::ResultPlayerData& playerData,
                       const FighterList& fighterList, const ImageMap& fighterImageList, const RewardList&,
                       const std::vector<std::string>&, bool, const std::string& finishMessage) {
    // Cleared on each Init, otherwise a skip from an earlier showing would cut the next entrance
    // short.
    m_isSkipped = false;
    if (m_parts.uiCanvasGroup)
        m_parts.uiCanvasGroup->SetAlpha(0);
    if (m_parts.playerRank) {
        const GaugeStatus::Pair status = GaugeStatus::Convert(playerData);
        m_parts.playerRank->Init(status.first, status.second, playerData.RankMax(), playerData.Exp(),
                                 playerData.BonusExp());
        m_parts.playerRank->RegisterRankUpCallback([this] { PlayValueChange(); });
    }
    const auto* before = playerData.BeforeStatus().get();
    const auto* after = playerData.AfterStatus().get();
    // Needs both statuses: rank 4 to 5 counts as a rank-up, 5 to 5 or a missing status does not.
    m_isPlayerRankUp = before && after && after->Rank() - before->Rank() > 0;
    m_rankUpFighterList.clear();
    // Four widgets and three records give 3, and the gauge and friendship steps then leave the
    // fourth widget alone.
    m_fighterCount = std::min(m_parts.fighters.size(), fighterList.size());
    // Walks the widgets, not the records, so that leftover widgets are reached and switched off.
    // Records beyond the last widget are not looked at and so cannot enter the rank-up list
    // either.
    for (std::size_t i = 0; i < m_parts.fighters.size(); ++i) {
        ResultFighter* fighter = m_parts.fighters[i];
        Platform::Engine::GameObject* root =
            i < m_parts.fighterImageRoots.size() ? m_parts.fighterImageRoots[i] : nullptr;
        // The size test comes first because fighterList[i] may only be read inside its range; a
        // null record counts as an unused slot.
        const bool used = i < fighterList.size() && fighterList[i] != nullptr;
        if (root) {
            // Moved off-centre before it is activated, so the picture does not flash at its final
            // place. PlayFighterAnimation starts from the same side for the same index.
            root->GetTransform().SetLocalPosition(i % 2 == 0 ? LEFT_ROOT_OBJECT_POSITION
                                                             : RIGHT_ROOT_OBJECT_POSITION);
            root->SetActive(used);
        }
        if (!fighter)
            continue;
        fighter->GetGameObject().SetActive(used);
        if (!used)
            continue;
        const auto& record = *fighterList[i];
        // A missing picture is no error: the fighter is still filled, with a null sprite.
        const auto picture = fighterImageList.find(record.ID());
        fighter->Init(record, picture == fighterImageList.end() ? nullptr : picture->second);
        fighter->RegisterRankUpCallback([this] { PlayValueChange(); });
        if (record.BeforeStatus() && record.AfterStatus() &&
            record.AfterStatus()->Rank() > record.BeforeStatus()->Rank())
            m_rankUpFighterList.push_back(fighterList[i]);
    }
    if (m_parts.speechText)
        m_parts.speechText->SetText(finishMessage);
    // White with zero alpha: the highlight stays invisible until the tap animation raises it.
    if (m_parts.tapScreenImage)
        m_parts.tapScreenImage->SetColor({1, 1, 1, 0});
    if (m_parts.winImage)
        m_parts.winImage->GetGameObject().SetActive(false);
    if (m_parts.loseImage)
        m_parts.loseImage->GetGameObject().SetActive(false);
}

void ResultPanel::ShowWin() {
    if (m_parts.winImage)
        m_parts.winImage->GetGameObject().SetActive(true);
}

void ResultPanel::ShowLose() {
    if (m_parts.loseImage)
        m_parts.loseImage->GetGameObject().SetActive(true);
}

Platform::Engine::OwnedTask<void> ResultPanel::PlayFighterAnimation() {
    // The pictures enter one after another, each taking about 0.3 seconds, and the interface fades
    // in after the last. Three pictures therefore need about 0.9 seconds plus 0.5 for the fade.
    for (std::size_t i = 0; i < m_parts.fighterImageRoots.size() && !m_isSkipped; ++i) {
        Platform::Engine::GameObject* root = m_parts.fighterImageRoots[i];
        if (!root)
            continue;
        const Vector3 start = i % 2 == 0 ? LEFT_ROOT_OBJECT_POSITION : RIGHT_ROOT_OBJECT_POSITION;
        float elapsed = 0;
        // The flag is tested again after every frame, so a skip takes effect in the middle of a
        // slide.
        while (elapsed < SHOW_FIGHTER_DURATION && !m_isSkipped) {
            elapsed += Platform::Engine::Time::DeltaTime();
            root->GetTransform().SetLocalPosition(
                Vector3::Lerp(start, Vector3::Zero(), elapsed / SHOW_FIGHTER_DURATION));
            Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
            co_await frame;
        }
    }
    float elapsed = 0;
    while (elapsed < SHOW_UI_DURATION && !m_isSkipped) {
        elapsed += Platform::Engine::Time::DeltaTime();
        if (m_parts.uiCanvasGroup)
            m_parts.uiCanvasGroup->SetAlpha(Common::Progress(elapsed, SHOW_UI_DURATION));
        Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
        co_await frame;
    }
    // Sets the end state whether the loops finished or were skipped. Without it a skip would leave
    // pictures off-centre and the interface partly transparent.
    for (Platform::Engine::GameObject* root : m_parts.fighterImageRoots) {
        if (root)
            root->GetTransform().SetLocalPosition(Vector3::Zero());
    }
    if (m_parts.uiCanvasGroup)
        m_parts.uiCanvasGroup->SetAlpha(1);
}

void ResultPanel::DisabledTap() {
    if (m_parts.fullScreenButton)
        m_parts.fullScreenButton->SetInteractable(false);
}

void ResultPanel::EnabledTab() {
    if (m_parts.fullScreenButton)
        m_parts.fullScreenButton->SetInteractable(true);
}

bool ResultPanel::IsTapInteractable() const {
    return m_parts.fullScreenButton && m_parts.fullScreenButton->Interactable();
}

Platform::Engine::OwnedTask<bool> ResultPanel::PlayGaugeAnimationPlayer() {
    PlaySe(SE::ProgressBarChange);
    if (m_parts.playerRank) {
        Platform::Engine::OwnedTask<void> gauge = m_parts.playerRank->PlayGaugeAnimation();
        co_await gauge;
    }
    // The answer comes from Init, so it is right even when there is no rank widget to animate.
    co_return m_isPlayerRankUp;
}

Platform::Engine::OwnedTask<ResultPanel::FighterList> ResultPanel::PlayGaugeAnimationFighter() {
    // The gauges are gathered and awaited together, so the step lasts as long as the slowest one
    // and not as long as their sum.
    std::vector<Platform::Task<void>> gauges;
    for (std::size_t i = 0; i < m_fighterCount; ++i) {
        if (m_parts.fighters[i])
            gauges.push_back(m_parts.fighters[i]->PlayGaugeAnimation());
    }
    PlaySe(SE::ProgressBarChange);
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(gauges));
    co_await all;
    co_return m_rankUpFighterList;
}

Platform::Engine::OwnedTask<void> ResultPanel::PlayClosenessAnimation() {
    std::shared_ptr<Platform::Assets::AudioClip> clip;
    // Loaded before any gain is shown, so that loading time does not separate the sound from the
    // fades. Without a scene root or asset loader the clip stays null and the step goes on
    // silently.
    if (Project::SceneRoot* root = Project::SceneRoot::I(); root && root->Asset()) {
        Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
            root->Asset()->LoadSe(FAVORITE_POINT_SE);
        clip = co_await loading;
    }
    std::vector<Platform::Task<void>> gains;
    for (std::size_t i = 0; i < m_fighterCount; ++i) {
        if (m_parts.fighters[i])
            gains.push_back(m_parts.fighters[i]->ShowIntimacy());
    }
    if (clip) {
        if (Project::SoundManager* sound = Sound())
            sound->PlaySe(clip, false);
    }
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(gains));
    co_await all;
}

void ResultPanel::StartTapAnimation() {
    StartCoroutine(TapScreenAnimation());
}

Platform::Engine::Routine ResultPanel::TapScreenAnimation() {
    // The button must be enabled before the start, or the highlight never appears.
    if (!IsTapInteractable())
        co_return;
    Platform::UI::Image* highlight = m_parts.tapScreenImage;
    auto set = [highlight](float alpha) {
        if (highlight)
            highlight->SetColor({1, 1, 1, alpha});
    };
    while (true) {
        float elapsed = 0;
        // The elapsed seconds serve directly as alpha, which fits because the duration is 1
        // second: 0.25 seconds gives 0.25 here and 0.75 in the fall below.
        while (elapsed < HIGHLIGHT_TAPSCREEN_DURATION) {
            elapsed += Platform::Engine::Time::DeltaTime();
            set(std::min(1.0f, elapsed));
            co_yield Platform::Engine::Wait::NextFrame();
        }
        elapsed = 0;
        while (elapsed < HIGHLIGHT_TAPSCREEN_DURATION) {
            elapsed += Platform::Engine::Time::DeltaTime();
            set(std::max(0.0f, 1 - elapsed));
            co_yield Platform::Engine::Wait::NextFrame();
        }
        // Tested only between blinks, so after a tap the current rise and fall still complete and
        // the highlight ends at alpha 0 instead of freezing half lit.
        if (!IsTapInteractable())
            co_return;
    }
}

Platform::Task<void> ResultPanel::OnClickFullScreenButton() {
    // Disabled before the callback runs, so a second tap cannot start it again while the first is
    // in progress. Nothing here enables the button afterwards.
    DisabledTap();
    if (!m_onClickFullScreenButtonCallback)
        co_return;
    // The copy lives in this coroutine until the callback's task is done. If the callback
    // registers another one meanwhile, the running closure and its captures are not destroyed
    // under it.
    TapCallback callback = m_onClickFullScreenButtonCallback;
    Platform::Task<void> running = callback();
    co_await running;
}

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
