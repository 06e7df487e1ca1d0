/*
 * Keeps a locked list of shared entries, which RunAll copies before calling them.
 */
#include "infrastructure/db/NamedCalls.h"

#include <algorithm>
#include <utility>

namespace VRDA::Infrastructure::DB {

std::shared_ptr<void> NamedCalls::Add(std::string name, std::function<void()> call) {
    auto entry = std::make_shared<Entry>(Entry{std::move(name), std::move(call)});
    std::lock_guard lock(m_mutex);
    m_entries.push_back(entry);
    return entry;
}

void NamedCalls::Remove(const std::shared_ptr<void>& entry) {
    std::lock_guard lock(m_mutex);
    // Matched by pointer, not by name, so two calls under one name stay separate.
    std::erase_if(m_entries, [&](const auto& listed) { return listed == entry; });
}

void NamedCalls::RunAll() {
    std::vector<std::shared_ptr<Entry>> entries;
    {
        std::lock_guard lock(m_mutex);
        // A call removed during the run still runs; one added waits for the next.
        entries = m_entries;
    }
    for (const auto& entry : entries) {
        entry->call();
    }
}

}  // namespace VRDA::Infrastructure::DB
