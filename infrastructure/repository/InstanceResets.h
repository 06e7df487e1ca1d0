#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace VRDA::Infrastructure::Repository {

// The resets of every repository and cache instance. In the app an instance, once made, lives
// until the process ends; a test suite instead drops them all between tests, so that no instance
// keeps a collaborator (a save-file fake, a web fake, a cache) that an earlier test destroyed.
// Each LazyInstance registers itself here: adding a repository never means editing a list.
class InstanceResets {
public:
    InstanceResets() = delete;

    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept = default;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        friend class InstanceResets;
        explicit Registration(std::shared_ptr<void> entry) : m_entry(std::move(entry)) {}
        void Release();

        std::shared_ptr<void> m_entry;
    };

    // reset stays registered while the answered registration lives.
    static Registration Register(std::string name, std::function<void()> reset);

    // Runs every registered reset, in registration order. For tests only.
    static void ResetAllForTesting();

    // Keeps a dropped instance alive until the process ends, so that a task an earlier test left
    // pending never resumes into freed memory.
    static void Retire(std::shared_ptr<void> instance);

    // Makes the instance registered under name answer object (of type, the holder's interface)
    // until it is set again; a null object puts the own instance back. For tests only: a test of
    // an upper layer stands a fake in for a repository it reaches only through its holder.
    static void SetStandIn(const std::string& name, std::type_index type, void* object);
    // The stand-in for name, or null. A stand-in of another type throws InvalidOperationException.
    static void* StandIn(const std::string& name, std::type_index type);
};

}  // namespace VRDA::Infrastructure::Repository
