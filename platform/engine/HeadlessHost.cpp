#include "platform/engine/HeadlessHost.h"

#include <optional>
#include <thread>

#include "platform/async/TaskScheduler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/SceneManager.h"

namespace Platform::Engine {
namespace {

using namespace std::chrono_literals;

// How long a frame waits for the thread pool to come to rest before it runs anyway: the loop's
// context may hold what the pool's work waits for.
constexpr std::chrono::milliseconds POOL_LOOK = 1ms;
// A bound for a failing run only: far past what a loaded machine's pool takes for a stretch of work.
constexpr std::chrono::steady_clock::duration POOL_LIMIT = 60s;

}  // namespace

HeadlessHost::HeadlessHost()
    : m_context(ManualSynchronizationContext::Create()),
      m_scope(m_context),
      m_loop(std::make_unique<FrameLoop>(m_context)),
      m_previous(FrameLoop::SetCurrent(m_loop.get())) {}

HeadlessHost::~HeadlessHost() {
    m_loop->Shutdown();
    FrameLoop::SetCurrent(m_previous);
    m_loop.reset();
}

void HeadlessHost::BootEmptyScene(const std::string& name) {
    SceneManager::RegisterScene(name, [] {});
    Boot(name);
}

double HeadlessHost::FrameSeconds() const noexcept {
    const int rate = m_loop->TargetFrameRate();
    return rate > 0 ? 1.0 / rate : 1.0 / 30.0;
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_loop->RunFrame(FrameSeconds());
    }
}

int HeadlessHost::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    // Headless frames cost next to nothing: a wait for an asset the thread pool loads ran out of
    // its frames before a busy machine had run the load. While the pool has work under way, the
    // frames are spent waiting for it and bounded by wall-clock time; only the frames run with the
    // pool at rest are the loop's own and count.
    std::optional<std::chrono::steady_clock::time_point> poolBusySince;
    for (int frames = 0, own = 0;; ++frames) {
        if (predicate()) {
            return frames;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!TaskScheduler::SettleDefault(POOL_LOOK)) {
            poolBusySince.reset();
            if (own++ == maxFrames) {
                throw TimeoutException("The condition still did not hold after " + std::to_string(maxFrames) +
                                       " frames.");
            }
        } else if (!poolBusySince) {
            poolBusySince = now;
        } else if (now - *poolBusySince > POOL_LIMIT) {
            throw TimeoutException(
                "The condition still did not hold, the thread pool busy for " +
                std::to_string(
                    std::chrono::duration_cast<std::chrono::seconds>(now - *poolBusySince).count()) +
                " s without a rest.");
        }
        m_loop->RunFrame(FrameSeconds());
    }
}

int HeadlessHost::RunUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int frames = 0;; ++frames) {
        if (predicate()) {
            return frames;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw TimeoutException("The condition still did not hold after " + std::to_string(limit.count()) +
                                   " ms.");
        }
        m_loop->RunFrame(FrameSeconds());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void HeadlessHost::Tap(Vector2 position, int pointerId) {
    PointerInput::Down(pointerId, position);
    Step();
    PointerInput::Up(pointerId, position);
    Step();
}

void HeadlessHost::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
    PointerInput::Down(pointerId, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        PointerInput::Move(pointerId, from + (to - from) * t);
        Step();
    }
    PointerInput::Up(pointerId, to);
    Step();
}

Vector2 HeadlessHost::CenterOf(const GameObject& object) {
    if (const RectTransform* rect = object.GetRectTransform()) {
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return ((corners[0] + corners[2]) * 0.5f).XY();
    }
    return object.GetTransform().Position().XY();
}

}  // namespace Platform::Engine
