/*
 * Declares a target widget that the run panel moves between resting places and plays through
 * awaitable motions. The panel calls Init once on each instance it creates, then at each turn
 * places it with SetWait or SetHide before starting SlideIn or Show. A hit then leads to Damage
 * while hit points remain, or to Down once they fall below 1. The parts it acts on arrive through
 * SetParts and are null until then.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class SkeletonPlayer;
}
namespace Platform::Assets {
class AudioClip;
}
namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Training::TRA002::UI {

// One practice target: hidden, waiting behind or fighting, with its entering arcs, its hit and
// its fall.
class TrainingEnemy : public Platform::Engine::Component {
public:
    // Offsets from the fighting place, whatever the names say.
    static constexpr float WAIT_CHARACTER_DURATION_X = 700.0f;
    static constexpr float HIDE_CHARACTER_DURATION_X = 1400.0f;
    static constexpr const char* ANIM_NAME_WAIT = "1_wait";
    static constexpr const char* ANIM_NAME_DAMAGE = "2_damege";
    static constexpr const char* ANIM_NAME_DOWN = "3_down";
    static constexpr float SLIDE_IN_TIME = 0.5f;
    static constexpr int SLIDE_IN_CURVE = 50;
    static constexpr float FALL_SE_DELAY = 0.5f;

    struct Parts {
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
        Platform::Animation::SkeletonPlayer* enemyAnim = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init();
    void Wait();
    void SetHide();
    void SetWait();
    void SetFight();
    Platform::Engine::OwnedTask<void> Show();
    Platform::Engine::OwnedTask<void> SlideIn();
    Platform::Engine::OwnedTask<void> Damage();
    // The clip is taken by value, so the coroutine holds its own share of it for as long as the
    // fall runs, whatever happens to the caller's table of sounds.
    Platform::Engine::OwnedTask<void> Down(std::shared_ptr<Platform::Assets::AudioClip> fallSe);

    Platform::Engine::Vector3 OriginPos() const noexcept { return m_originPos; }
    Platform::Engine::Vector3 WaitPos() const noexcept { return m_waitPos; }
    Platform::Engine::Vector3 HidePos() const noexcept { return m_hidePos; }

private:
    // Both ends are passed by value because a coroutine may outlive the caller's temporaries.
    Platform::Engine::OwnedTask<void> Arc(Platform::Engine::Vector3 from, Platform::Engine::Vector3 to);
    Platform::Engine::OwnedTask<void> FadeDown(float duration);
    void SetAlpha(float alpha);

    Parts m_parts;
    Platform::Engine::Vector3 m_originPos{};
    Platform::Engine::Vector3 m_hidePos{};
    Platform::Engine::Vector3 m_waitPos{};
};

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
