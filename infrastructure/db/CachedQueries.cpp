#include "infrastructure/db/CachedQueries.h"

#include <algorithm>
#include <mutex>

namespace VRDA::Infrastructure::DB {
namespace {

struct Entry {
    std::string name;
    std::function<void()> clear;
};

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
};

Registry& GetRegistry() {
    // Never destroyed: caches held by statics unregister while the process exits.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

CachedQueries::Registration& CachedQueries::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Release();
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

CachedQueries::Registration::~Registration() {
    Release();
}

void CachedQueries::Registration::Release() {
    if (!m_entry) {
        return;
    }
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries, [&](const auto& entry) { return entry == m_entry; });
    m_entry.reset();
}

CachedQueries::Registration CachedQueries::Register(std::string name, std::function<void()> clear) {
    auto entry = std::make_shared<Entry>(Entry{std::move(name), std::move(clear)});
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.entries.push_back(entry);
    return Registration(entry);
}

void CachedQueries::ClearAll() {
    std::vector<std::shared_ptr<Entry>> entries;
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        entries = registry.entries;
    }
    // Outside the lock: a clear may register or unregister other queries.
    for (const auto& entry : entries) {
        entry->clear();
    }
}

}  // namespace VRDA::Infrastructure::DB
