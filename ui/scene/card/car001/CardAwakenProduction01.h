#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class Animator;
}

namespace VRDA::UI::Scene::Card::CAR001 {

// The layer that plays beside the first awakening's presentation: "get", then "out" on its end or
// on the player's tap.
class CardAwakenProduction01 final : public Platform::Engine::Component {
public:
    void SetAnimator(Platform::Animation::Animator* animator) noexcept { m_animator = animator; }
    Platform::Animation::Animator* GetAnimator() const noexcept { return m_animator; }

    Platform::Engine::OwnedTask<void> ProcProduction();
    void SetTap(bool isTap) noexcept { m_isTap = isTap; }
    bool IsTap() const noexcept { return m_isTap; }

private:
    Platform::Animation::Animator* m_animator = nullptr;
    bool m_isTap = false;
};

}  // namespace VRDA::UI::Scene::Card::CAR001
