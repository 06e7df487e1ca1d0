#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ICoroutineUpdater.h"
#include "platform/engine/Component.h"

namespace KestroFramework {

// The framework's dispatcher in a running game: a component on the kept object
// "KestroMainthreadDispatcher". Any thread commits; each frame's Update starts what was committed
// before it, on the engine's routine runner of this object (a started routine takes its first step
// at once; one committed during that step starts next frame).
class KestroMainthreadDispatcher final : public Platform::Engine::Component, public ICoroutineUpdater {
public:
    static constexpr const char* OBJECT_NAME = "KestroMainthreadDispatcher";

    using NativeHandler = std::function<void(const std::string&)>;

    KestroMainthreadDispatcher() = default;
    ~KestroMainthreadDispatcher() override;

    void Commit(Platform::Engine::Routine routine) override;
    void Commit(std::vector<Platform::Engine::Routine> routines) override;
    // Stops every running routine at once and destroys the object; routines still waiting never start.
    void Destroy() override;
    bool IsShutDown() const noexcept { return m_shutDown; }

    // Routines committed and not yet started.
    std::size_t WaitingCount() const noexcept { return m_waiting.load(std::memory_order_acquire); }

    // Main thread. A later handler of the same key replaces the earlier one.
    static void AddNativeObserver(const std::string& key, NativeHandler handler);
    // A message from the platform's native layer, "key:payload", on the main thread: the handler of
    // key gets everything after the first colon. Without a colon, or for an unknown key, it is dropped.
    void OnNativeEvent(const std::string& message);
    // The native layer's entry: any thread may call it; the message is delivered to OnNativeEvent on
    // the main thread of the live dispatcher (dropped when there is none).
    static void SendNativeMessage(std::string message);

    // The native observer table, for tests that restore it.
    static std::unordered_map<std::string, NativeHandler>& NativeObservers();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    // The lock must be re-entrant: a routine starting under it may commit again.
    std::recursive_mutex lockObj;
    std::vector<Platform::Engine::Routine> coroutines;
    // Kept between frames so the swap allocates nothing once it has grown.
    std::vector<Platform::Engine::Routine> m_starting;
    // The unlocked emptiness look of each frame reads this count, never the list.
    std::atomic<std::size_t> m_waiting{0};
    bool m_shutDown = false;
};

}  // namespace KestroFramework
