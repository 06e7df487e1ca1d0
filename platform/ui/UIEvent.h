#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Platform::UI {

// A widget's event. Persistent listeners are the ones a template binds when it builds the
// widget; runtime listeners are added by scene code and are the only ones RemoveAllListeners
// drops, so a screen that rebinds a button never loses what its template wired.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { m_runtime.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_runtime.clear(); }
    void AddPersistentListener(Listener listener) { m_persistent.push_back(std::move(listener)); }
    void RemoveAllPersistentListeners() { m_persistent.clear(); }

    std::size_t RuntimeListenerCount() const noexcept { return m_runtime.size(); }
    std::size_t PersistentListenerCount() const noexcept { return m_persistent.size(); }

    // Persistent listeners first, then runtime ones, each in the order added. Listeners added
    // during the call wait for the next one.
    void Invoke(Args... args) const {
        const auto persistent = m_persistent;
        const auto runtime = m_runtime;
        for (const auto& listener : persistent) {
            listener(args...);
        }
        for (const auto& listener : runtime) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> m_persistent;
    std::vector<Listener> m_runtime;
};

}  // namespace Platform::UI
