#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/async/SynchronizationContext.h"
#include "platform/async/Task.h"
#include "platform/engine/Engine.h"

namespace Platform::Engine {

// The engine for tests: a frame loop of its own, current while the host lives, with a manual
// context installed on the calling thread. Frames advance a fixed step (one over the target frame
// rate, 1/30 s by default) as fast as they can run. Destroying the host tears the loop down.
class HeadlessHost {
public:
    HeadlessHost();
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    FrameLoop& Loop() noexcept { return *m_loop; }
    const std::shared_ptr<ManualSynchronizationContext>& Context() const noexcept { return m_context; }

    // Runs the start-up hooks and builds the first scene.
    void Boot(const std::string& firstScene) { m_loop->Boot(firstScene); }
    // Registers an empty scene and boots into it, for tests that need a scene but no content.
    void BootEmptyScene(const std::string& name = "Test");

    double FrameSeconds() const noexcept;
    void Step(int frames = 1);
    // Runs frames until predicate holds (tested before each frame) and answers how many ran.
    // Throws TimeoutException when it still does not hold after maxFrames frames. A frame run while
    // the thread pool has work under way waits a moment for it and does not count: that work is
    // bounded by wall-clock time instead.
    int RunUntil(const std::function<bool()>& predicate, int maxFrames = 600);
    template <class T>
    int RunUntilCompleted(const Task<T>& task, int maxFrames = 600) {
        return RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }
    // Work on other threads (the thread pool, a loopback server) ends in wall-clock time, however
    // many frames pass meanwhile: these run frames with a short pause between them, and throw
    // TimeoutException once limit has passed without the predicate holding.
    int RunUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit);
    template <class T>
    int RunUntilCompleted(const Task<T>& task, std::chrono::milliseconds limit) {
        return RunUntil([&] { return task.IsCompleted(); }, limit);
    }

    // Presses at position, runs a frame, releases, runs a frame.
    void Tap(Vector2 position, int pointerId = 0);
    void Tap(const GameObject& object, int pointerId = 0) { Tap(CenterOf(object), pointerId); }
    // Presses at from, moves in equal steps to to over frames frames (one move per frame), releases.
    void Drag(Vector2 from, Vector2 to, int frames, int pointerId = 0);
    // The world centre of an object's rectangle (its position without one).
    static Vector2 CenterOf(const GameObject& object);

private:
    std::shared_ptr<ManualSynchronizationContext> m_context;
    ScopedSynchronizationContext m_scope;
    std::unique_ptr<FrameLoop> m_loop;
    FrameLoop* m_previous = nullptr;
};

}  // namespace Platform::Engine
