#include "infrastructure/repository/InstanceResets.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace VRDA::Infrastructure::Repository {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
    std::vector<std::shared_ptr<void>> retired;
};

Registry& GetRegistry() {
    // Never destroyed: instances held by statics unregister while the process exits.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

InstanceResets::Registration& InstanceResets::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Release();
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

InstanceResets::Registration::~Registration() {
    Release();
}

void InstanceResets::Registration::Release() {
    if (!m_entry) {
        return;
    }
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries, [&](const auto& entry) { return entry == m_entry; });
    m_entry.reset();
}

InstanceResets::Registration InstanceResets::Register(std::string name, std::function<void()> reset) {
    auto entry = std::make_shared<Entry>(Entry{std::move(name), std::move(reset)});
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.entries.push_back(entry);
    return Registration(entry);
}

void InstanceResets::ResetAllForTesting() {
    std::vector<std::shared_ptr<Entry>> entries;
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        entries = registry.entries;
    }
    // Outside the lock: a reset retires its instance, and the first use of another may register.
    for (const auto& entry : entries) {
        entry->reset();
    }
}

void InstanceResets::Retire(std::shared_ptr<void> instance) {
    if (!instance) {
        return;
    }
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.retired.push_back(std::move(instance));
}

}  // namespace VRDA::Infrastructure::Repository
