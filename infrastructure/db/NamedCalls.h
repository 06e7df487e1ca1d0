#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VRDA::Infrastructure::DB {

// Calls listed under a name until their entry is removed, and run together in the order they were
// added. Thread-safe; the calls run outside the lock, so a call may add or remove others.
class NamedCalls {
public:
    // The entry to remove the call by.
    std::shared_ptr<void> Add(std::string name, std::function<void()> call);
    void Remove(const std::shared_ptr<void>& entry);
    void RunAll();

private:
    struct Entry {
        std::string name;
        std::function<void()> call;
    };

    std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace VRDA::Infrastructure::DB
