#include "devtools/sampleserver/RequestLog.h"

#include <utility>

namespace VRDA::DevTools::SampleServer {

void RequestLog::Add(LoggedRequest request) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(request));
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<LoggedRequest> RequestLog::Entries(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    std::vector<LoggedRequest> found;
    for (const auto& entry : m_entries) {
        if (entry.path == path) {
            found.push_back(entry);
        }
    }
    return found;
}

std::size_t RequestLog::Count(const std::string& path) const {
    return Entries(path).size();
}

void RequestLog::Clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace VRDA::DevTools::SampleServer
