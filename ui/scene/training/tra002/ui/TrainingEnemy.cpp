/*
 * Moves the enemy between a hidden, a waiting and a fighting place and plays its hits and its
 * fall. Init derives all three places from where the object stands, so it has to run before the
 * rest. Show brings the enemy from hidden to waiting and SlideIn from waiting to fighting, while
 * the Set methods jump there directly. Down leaves it inactive and faded out, and Show, SetWait
 * and SetFight bring the alpha back to 1.
 */
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/assets/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/training/common/SkeletonPlay.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Training::TRA002::UI {

using Platform::Engine::Vector3;

// Needs the object at its fighting place, which it records before moving it to the hidden one.
void TrainingEnemy::Init() {
    m_originPos = GetGameObject().GetTransform().LocalPosition();
    m_waitPos = m_originPos + Vector3{WAIT_CHARACTER_DURATION_X, 0, 0};
    m_hidePos = m_originPos + Vector3{HIDE_CHARACTER_DURATION_X, 0, 0};
    GetGameObject().GetTransform().SetLocalPosition(m_hidePos);
    GetGameObject().SetActive(false);
}

void TrainingEnemy::Wait() {
    PlayOnce(m_parts.enemyAnim, ANIM_NAME_WAIT, true);
}

void TrainingEnemy::SetAlpha(float alpha) {
    if (m_parts.canvasGroup)
        m_parts.canvasGroup->SetAlpha(alpha);
}

void TrainingEnemy::SetHide() {
    GetGameObject().SetActive(false);
    GetGameObject().GetTransform().SetLocalPosition(m_hidePos);
}

void TrainingEnemy::SetWait() {
    GetGameObject().SetActive(true);
    SetAlpha(1);
    GetGameObject().GetTransform().SetLocalPosition(m_waitPos);
    Wait();
}

void TrainingEnemy::SetFight() {
    GetGameObject().SetActive(true);
    SetAlpha(1);
    GetGameObject().GetTransform().SetLocalPosition(m_originPos);
    Wait();
}

// Shared path of Show and SlideIn in local coordinates: the sine adds nothing at the ends and the
// full SLIDE_IN_CURVE at half of SLIDE_IN_TIME.
Platform::Engine::OwnedTask<void> TrainingEnemy::Arc(Vector3 from, Vector3 to) {
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    Platform::Engine::OwnedTask<void> move = Common::Tween(*this, SLIDE_IN_TIME, [&place, from, to](float t) {
        Vector3 at = Vector3::Slerp(from, to, Common::Progress(t, SLIDE_IN_TIME));
        at.y += static_cast<float>(SLIDE_IN_CURVE) * std::sin(std::numbers::pi_v<float> * t / SLIDE_IN_TIME);
        place.SetLocalPosition(at);
    });
    co_await move;
}

// Pose and alpha are set before the object is activated, so an enemy that faded out earlier is not
// shown transparent.
Platform::Engine::OwnedTask<void> TrainingEnemy::Show() {
    Wait();
    SetAlpha(1);
    GetGameObject().SetActive(true);
    Platform::Engine::OwnedTask<void> arc = Arc(m_hidePos, m_waitPos);
    co_await arc;
}

// Neither activates the object nor resets its alpha, so Show or SetWait has to come first.
Platform::Engine::OwnedTask<void> TrainingEnemy::SlideIn() {
    Wait();
    Platform::Engine::OwnedTask<void> arc = Arc(m_waitPos, m_originPos);
    co_await arc;
}

Platform::Engine::OwnedTask<void> TrainingEnemy::Damage() {
    auto entry = PlayOnce(m_parts.enemyAnim, ANIM_NAME_DAMAGE);
    Platform::Engine::OwnedTask<void> hit = WaitComplete(*this, entry);
    co_await hit;
    Wait();
}

Platform::Engine::OwnedTask<void> TrainingEnemy::FadeDown(float duration) {
    Platform::Engine::OwnedTask<void> fade = Common::Tween(
        *this, duration, [this, duration](float t) { SetAlpha(1 - Common::Progress(t, duration)); });
    co_await fade;
}

Platform::Engine::OwnedTask<void> TrainingEnemy::Down(std::shared_ptr<Platform::Assets::AudioClip> fallSe) {
    auto entry = PlayOnce(m_parts.enemyAnim, ANIM_NAME_DOWN);
    // The fade takes as long as the fall animation: for 1.2 s the alpha is 0.5 after 0.6 s. With
    // no entry the duration is 0.
    const float duration = entry ? entry->animation->duration : 0;
    Platform::Engine::OwnedTask<void> falling = WaitComplete(*this, entry);
    Platform::Engine::OwnedTask<void> fading = FadeDown(duration);
    // Fall and fade are already under way here, so the delay places the sound inside the fall
    // instead of holding the fall back.
    Platform::Engine::OwnedTask<void> pause = Common::WaitScaled(*this, FALL_SE_DELAY);
    co_await pause;
    if (fallSe) {
        if (Project::SceneRoot* root = Project::SceneRoot::I(); root && root->Sound())
            root->Sound()->PlaySe(fallSe, false);
    }
    co_await falling;
    co_await fading;
    // Waits for the animation, the fade and the sound delay, whichever ends last, so the enemy
    // does not vanish in mid-fall.
    GetGameObject().SetActive(false);
}

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
