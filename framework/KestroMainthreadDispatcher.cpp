/*
 * Moves work onto the main thread in two ways. Committed routines wait in a locked list until
 * Update swaps it out and starts them. Native messages go through a global bridge to the frame
 * loop's context, which hands them to the live dispatcher. Awake fills the bridge and OnDestroy
 * clears it, and the shutdown flag stops both paths.
 */
#include "framework/KestroMainthreadDispatcher.h"

#include <memory>

#include "framework/Routines.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"

namespace KestroFramework {

using Platform::Engine::Routine;

namespace {

// Where native messages go: the live dispatcher and its frame loop's context. Written on the main
// thread, read by any thread that sends a message.
struct Bridge {
    // Guards the two fields below. Both are weak, so the bridge keeps neither the frame loop's
    // context nor the dispatcher alive.
    std::mutex mutex;
    std::weak_ptr<Platform::ManualSynchronizationContext> context;
    Platform::Engine::WeakRef<KestroMainthreadDispatcher> dispatcher;
};

Bridge& TheBridge() {
    static Bridge bridge;
    return bridge;
}

}  // namespace

KestroMainthreadDispatcher::~KestroMainthreadDispatcher() = default;

std::unordered_map<std::string, KestroMainthreadDispatcher::NativeHandler>&
KestroMainthreadDispatcher::NativeObservers() {
    static std::unordered_map<std::string, NativeHandler> nativeObserver;
    return nativeObserver;
}

void KestroMainthreadDispatcher::Awake() {
    Bridge& bridge = TheBridge();
    std::lock_guard lock(bridge.mutex);
    bridge.context = Platform::Engine::FrameLoop::Require().Context();
    bridge.dispatcher = this;
}

void KestroMainthreadDispatcher::OnDestroy() {
    m_shutDown = true;
    Bridge& bridge = TheBridge();
    std::lock_guard lock(bridge.mutex);
    // Clears the bridge when it still points here or at nothing alive. If a newer dispatcher has
    // registered in the meantime, its entry must stay.
    if (bridge.dispatcher.Get() == this || bridge.dispatcher.Get() == nullptr) {
        bridge.dispatcher = nullptr;
        bridge.context.reset();
    }
}

void KestroMainthreadDispatcher::Commit(Routine routine) {
    std::lock_guard lock(lockObj);
    coroutines.push_back(std::move(routine));
    // Stored under the lock, so the count matches the list whenever the lock is free.
    m_waiting.store(coroutines.size(), std::memory_order_release);
}

void KestroMainthreadDispatcher::Commit(std::vector<Routine> routines) {
    Commit(CombineCoroutines(std::move(routines)));
}

void KestroMainthreadDispatcher::Update() {
    // Lets an idle frame skip the lock.
    if (m_waiting.load(std::memory_order_acquire) == 0) {
        return;
    }
    std::lock_guard lock(lockObj);
    // The swap empties the shared list before anything starts. With three routines waiting, of
    // which the second commits another, m_starting holds three, coroutines holds one and m_waiting
    // is 1, so the new one starts next frame. Iterating over coroutines directly would let that
    // commit invalidate the loop.
    m_starting.swap(coroutines);
    m_waiting.store(0, std::memory_order_release);
    for (auto& routine : m_starting) {
        // A routine just started may have called Destroy, and the rest of the batch must then not
        // start.
        if (m_shutDown) {
            break;
        }
        // One routine that fails to start is logged and does not hold back those after it.
        try {
            StartCoroutine(std::move(routine));
        } catch (...) {
            Platform::Log::Error("framework routine could not start: " +
                                 Platform::DescribeException(std::current_exception()));
        }
    }
    m_starting.clear();
}

void KestroMainthreadDispatcher::Destroy() {
    if (m_shutDown) {
        return;
    }
    // Set before the teardown, so a second call, for example from OnApplicationQuit, returns at
    // once.
    m_shutDown = true;
    {
        std::lock_guard lock(lockObj);
        coroutines.clear();
        m_waiting.store(0, std::memory_order_release);
    }
    StopAllCoroutines();
    Platform::Engine::Destroy(&GetGameObject());
}

void KestroMainthreadDispatcher::OnApplicationQuit() {
    Destroy();
}

void KestroMainthreadDispatcher::AddNativeObserver(const std::string& key, NativeHandler handler) {
    NativeObservers()[key] = std::move(handler);
}

void KestroMainthreadDispatcher::OnNativeEvent(const std::string& message) {
    const std::size_t colon = message.find(':');
    if (colon == std::string::npos) {
        return;
    }
    auto& observers = NativeObservers();
    // For "login:a:b" the key is "login" and the handler gets "a:b".
    auto found = observers.find(message.substr(0, colon));
    if (found == observers.end() || !found->second) {
        return;
    }
    // A copy: the handler may register observers of its own.
    NativeHandler handler = found->second;
    handler(message.substr(colon + 1));
}

void KestroMainthreadDispatcher::SendNativeMessage(std::string message) {
    Bridge& bridge = TheBridge();
    std::shared_ptr<Platform::ManualSynchronizationContext> context;
    {
        std::lock_guard lock(bridge.mutex);
        // The context is taken under the lock but used after it is released, so posting does not
        // hold up other users of the bridge.
        context = bridge.context.lock();
    }
    if (!context) {
        return;
    }
    context->Post([message = std::move(message)] {
        // Looked up again on delivery, because the dispatcher may have been destroyed or replaced
        // since the message was posted.
        KestroMainthreadDispatcher* dispatcher = nullptr;
        {
            Bridge& bridge = TheBridge();
            std::lock_guard lock(bridge.mutex);
            dispatcher = bridge.dispatcher.Get();
        }
        if (dispatcher != nullptr && !dispatcher->IsShutDown()) {
            dispatcher->OnNativeEvent(message);
        }
    });
}

}  // namespace KestroFramework
