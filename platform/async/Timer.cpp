/*
 * Runs callbacks at their due time on one detached thread shared by the process. Schedule adds an
 * entry under the mutex and wakes that thread, which sleeps until the earliest entry is due, takes
 * it out and calls it with the mutex released. Callbacks run one after another, so a slow one
 * delays those behind it.
 */
#include "platform/async/Timer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

class TimerThread {
public:
    TimerThread() {
        std::thread([this] { Loop(); }).detach();
    }

    std::uint64_t Schedule(Timer::Clock::time_point due, UniqueFunction<void()> callback) {
        std::uint64_t id;
        {
            std::lock_guard lock(m_mutex);
            // Ids start at 1 and are never reused, so keys with the same due time still differ and
            // emplace cannot drop a callback.
            id = ++m_lastId;
            m_entries.emplace(Key{due, id}, std::move(callback));
        }
        m_changed.notify_one();
        return id;
    }

    // Scans every entry, since the map is ordered by due time and not by id. False can also mean
    // that the callback is running right now.
    bool Cancel(std::uint64_t id) {
        std::lock_guard lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first.id == id) {
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }

private:
    struct Key {
        Timer::Clock::time_point due;
        std::uint64_t id;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
    };

    void Loop() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_entries.empty()) {
                m_changed.wait(lock);
                continue;
            }
            auto first = m_entries.begin();
            // A copy: the entry may be cancelled, and freed, while the wait has the lock let go.
            const Timer::Clock::time_point due = first->first.due;
            if (Timer::Clock::now() < due) {
                // Wakes early when an entry is added; the loop then looks at the first entry
                // again, which may be a new one or gone.
                m_changed.wait_until(lock, due);
                continue;
            }
            UniqueFunction<void()> callback = std::move(first->second);
            m_entries.erase(first);
            // The callback may itself call Schedule or Cancel, which lock this same non-recursive
            // mutex.
            lock.unlock();
            try {
                callback();
            } catch (...) {
                Log::Error("unhandled exception in a timer callback: " +
                           DescribeException(std::current_exception()));
            }
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<Key, UniqueFunction<void()>> m_entries;
    std::uint64_t m_lastId = 0;
};

TimerThread& Instance() {
    // Never deleted: the detached thread uses the object until the process ends.
    static auto* timer = new TimerThread();
    return *timer;
}

}  // namespace

std::uint64_t Timer::Schedule(Clock::time_point due, UniqueFunction<void()> callback) {
    return Instance().Schedule(due, std::move(callback));
}

bool Timer::Cancel(std::uint64_t id) {
    return Instance().Cancel(id);
}

}  // namespace Platform
