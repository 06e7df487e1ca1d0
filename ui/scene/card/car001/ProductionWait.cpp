/*
 * Polls an animator once per frame until its state has finished, the caller's stop condition holds
 * or a time limit runs out. The limit is taken once from the state that is current on entry, so a
 * state entered later is still measured against the first one's length.
 */
#include "ui/scene/card/car001/ProductionWait.h"

#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"

namespace VRDA::UI::Scene::Card::CAR001 {

Platform::Engine::OwnedTask<bool> WaitStateEndOrStop(Platform::Engine::Component& owner,
                                                     Platform::Animation::Animator& animator,
                                                     std::function<bool()> stop) {
    (void)owner;
    const Platform::Animation::AnimatorStateInfo first = animator.GetCurrentAnimatorStateInfo(0);
    // A state of 2.5 s gives a bound of 3.5 s, and the wait is cut at the first check after the
    // summed frame times exceed it.
    const double bound = static_cast<double>(first.length) + 1.0;
    double waited = 0;
    while (true) {
        // Tested before the state's end, so a stop in the same frame as the end answers true. An
        // empty function is skipped.
        if (stop && stop()) {
            co_return true;
        }
        if (animator.GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
            co_return false;
        }
        if (waited > bound) {
            Platform::Log::Warning("the card presentation's state " + first.shortName +
                                   " did not end within " + std::to_string(bound) + " s");
            co_return false;
        }
        Platform::Engine::FrameWait frame =
            Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
        co_await frame;
        waited += static_cast<double>(Platform::Engine::Time::DeltaTime());
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001
