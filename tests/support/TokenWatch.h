#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/async/Task.h"
#include "tests/support/HangGuard.h"

namespace VRDA::Tests::Support {

// What a piece of work is handed, for a test that keeps only a weak watch on it.
using Token = std::shared_ptr<const int>;

// What a plain task's form of ValueAfterAPoolHop names as its owner: nothing.
struct NoOwner {};

// A routine that answers what token holds once gate has opened and it has hopped to the thread pool
// for it. Routine is a task (owner: NoOwner), or an owned task of owner.
template <class Routine, class Owner>
Routine ValueAfterAPoolHop(Owner& /*owner*/, Token token, Platform::Task<void> gate) {
    // Named: g++ 12 destroys a temporary holding a capture twice when it is part of an awaited expression.
    auto hop = Platform::Tasks::Run([gate] { gate.Wait(); });
    co_await hop;
    co_return *token;
}

// Stops the side that ends one task at the moment it has published the end, before it tells anything
// waiting, and runs a look there: what the look finds alive is what whoever sees the end would find.
// One watch at a time in a process.
class EndWatch {
public:
    EndWatch() { Platform::detail::SetTaskEndSeam(&AtEnd); }
    EndWatch(const EndWatch&) = delete;
    EndWatch& operator=(const EndWatch&) = delete;
    ~EndWatch() {
        Watched& watched = Shared();
        std::unique_lock lock(watched.mutex);
        watched.done.wait(lock, [&] { return !watched.looking; });
        watched.state = nullptr;
        watched.thread = {};
        watched.look = nullptr;
    }

    // Runs look on the ending side of task's end. Start task behind a gate opened after this call.
    template <class T>
    void Watch(const Platform::Task<T>& task, std::function<void()> look) {
        Watch(task.StatePtr().get(), std::move(look));
    }
    void Watch(const Platform::detail::TaskStateBase* task, std::function<void()> look) {
        Watched& watched = Shared();
        std::lock_guard lock(watched.mutex);
        watched.state = task;
        watched.thread = {};
        watched.look = std::move(look);
        watched.looked = false;
    }
    // Runs look on the next end published by the thread that last called MarkThisThread, whichever task's:
    // for a task that a test cannot name, ended by code that the test's own callback runs in.
    void WatchNextEndOnMarkedThread(std::function<void()> look) { Watch(nullptr, std::move(look)); }
    static void MarkThisThread() {
        Watched& watched = Shared();
        std::lock_guard lock(watched.mutex);
        watched.thread = std::this_thread::get_id();
    }
    // Whether the look ran, waiting for the watched end until the hang guard gives up.
    bool WaitUntilLooked() {
        Watched& watched = Shared();
        std::unique_lock lock(watched.mutex);
        return watched.done.wait_for(lock, HANG_GUARD, [&] { return watched.looked; });
    }

private:
    // Shared with every thread that ends a task, and never destroyed: one may end a task at exit.
    struct Watched {
        std::mutex mutex;
        std::condition_variable done;
        const void* state = nullptr;
        std::thread::id thread;
        std::function<void()> look;
        bool looking = false;
        bool looked = false;
    };
    static Watched& Shared() {
        static Watched* const watched = new Watched;
        return *watched;
    }

    static void AtEnd(const void* state) {
        Watched& watched = Shared();
        std::unique_lock lock(watched.mutex);
        const bool watchedEnd =
            watched.state != nullptr ? state == watched.state : watched.thread == std::this_thread::get_id();
        if (!watchedEnd || watched.looked || !watched.look) {
            return;
        }
        auto look = std::move(watched.look);
        watched.looking = true;
        lock.unlock();
        look();
        lock.lock();
        watched.looking = false;
        watched.looked = true;
        watched.done.notify_all();
    }
};

// A one-way signal between a test and the side it watches.
class Signal {
public:
    void Set() {
        std::lock_guard lock(m_mutex);
        m_set = true;
        m_changed.notify_all();
    }
    // Whether it was set before the hang guard gave up.
    bool Wait() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, HANG_GUARD, [&] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

}  // namespace VRDA::Tests::Support
