#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace VRDA::Infrastructure::Api {

// One facade of the registry, made by its factory on the first Get and the same object afterwards.
// Concurrent first reads make it once; a read after that takes no lock.
template <class Interface>
class LazyFacade {
public:
    using Factory = std::unique_ptr<Interface> (*)();

    explicit LazyFacade(Factory factory) noexcept : m_factory(factory) {}
    LazyFacade(const LazyFacade&) = delete;
    LazyFacade& operator=(const LazyFacade&) = delete;

    Interface& Get() {
        if (Interface* made = m_made.load(std::memory_order_acquire)) {
            return *made;
        }
        std::call_once(m_once, [this] {
            m_instance = m_factory();
            m_made.store(m_instance.get(), std::memory_order_release);
        });
        return *m_instance;
    }

    bool IsCreated() const noexcept { return m_made.load(std::memory_order_acquire) != nullptr; }

private:
    Factory m_factory;
    std::once_flag m_once;
    std::unique_ptr<Interface> m_instance;
    std::atomic<Interface*> m_made{nullptr};
};

}  // namespace VRDA::Infrastructure::Api
