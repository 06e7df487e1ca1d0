/*
 * Fires "get", waits until its state ends or m_isTap is set, then fires "out" and finishes without
 * waiting for it.
 */
#include "ui/scene/card/car001/CardAwakenProduction01.h"

#include "platform/animation/Animator.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "ui/scene/card/car001/ProductionWait.h"

namespace VRDA::UI::Scene::Card::CAR001 {

Platform::Engine::OwnedTask<void> CardAwakenProduction01::ProcProduction() {
    if (!m_animator) {
        throw Platform::InvalidOperationException("the awakening presentation's layer has no animator");
    }
    m_animator->SetTrigger("get");
    // Gives the animator a frame to take up "get" before its state is watched.
    Platform::Engine::FrameWait frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    co_await frame;
    // Nothing here clears the flag, so a tap set before the call counts too.
    Platform::Engine::OwnedTask<bool> getting =
        WaitStateEndOrStop(*this, *m_animator, [this] { return m_isTap; });
    co_await getting;
    m_animator->SetTrigger("out");
}

}  // namespace VRDA::UI::Scene::Card::CAR001
