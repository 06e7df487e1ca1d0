/*
 * Gives the panels show and hide, a detached way to run button callbacks, and a shake coroutine.
 * The shake reads the resting position once and measures each swing from it, so swings do not add
 * up to a drift. It moves one step per frame and looks at its token before each step, which lets a
 * caller stop it in the middle of a swing.
 */
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

namespace {

// Takes the callback by value so that the coroutine frame owns a copy. A lambda coroutine reads
// its captures from the function object, so registering another callback during the run must not
// destroy the one in use.
Platform::Task<void> RunCallback(NovelUiPanelBase::Callback callback) {
    Platform::Task<void> running = callback();
    co_await running;
}

}  // namespace

void NovelUiPanelBase::Active() {
    GetGameObject().SetActive(true);
}

void NovelUiPanelBase::Inactive() {
    GetGameObject().SetActive(false);
}

void NovelUiPanelBase::StartCallback(const Callback& callback) {
    // Calling an empty std::function throws, so a button with nothing registered is filtered out
    // here.
    if (callback) {
        RunCallback(callback);
    }
}

Platform::Engine::OwnedTask<void> NovelUiPanelBase::ShakeAction(float moveDistance, float time,
                                                                std::vector<int> degreeArray,
                                                                Platform::CancellationToken token) {
    using Platform::Engine::LoopTiming;
    Platform::Engine::Transform& transform = GetTransform();
    const Platform::Engine::Vector3 start = transform.LocalPosition();
    // The time applies to each angle, not to the whole shake: 0.2 with two angles gives four legs
    // of 0.1, about 0.4 in all.
    const float half = time * 0.5f;
    for (const int degree : degreeArray) {
        const double radians = degree * std::numbers::pi / 180.0;
        // Degrees run counterclockwise from the right: 0 moves along x, 90 along y, and z stays as
        // it was.
        const Platform::Engine::Vector3 target{start.x + moveDistance * static_cast<float>(std::cos(radians)),
                                               start.y + moveDistance * static_cast<float>(std::sin(radians)),
                                               start.z};
        for (int leg = 0; leg < 2; ++leg) {
            const Platform::Engine::Vector3 from = leg == 0 ? start : target;
            const Platform::Engine::Vector3 to = leg == 0 ? target : start;
            float elapsed = 0;
            // With a time of zero the loop is skipped, which also keeps the division by half from
            // being reached.
            while (elapsed < half) {
                if (token.IsCancellationRequested()) {
                    transform.SetLocalPosition(start);
                    co_return;
                }
                elapsed += Platform::Engine::Time::FixedDeltaTime();
                // Clamped: the last step of a leg never carries the panel past its turning point.
                transform.SetLocalPosition(
                    Platform::Engine::Vector3::Lerp(from, to, std::min(elapsed / half, 1.0f)));
                co_await Platform::Engine::NextFrame(LoopTiming::EndOfFrame);
            }
            // Sets the leg's exact end, and is the only move made when half is zero.
            transform.SetLocalPosition(to);
        }
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
