#include "devtools/sampleserver/RequestLog.h"

#include <regex>
#include <utility>

namespace VRDA::DevTools::SampleServer {

namespace {
// The login's auth key and the account links' external tokens travel in the body; the log keeps
// the request's shape but never their values.
std::string WithoutCredentials(const std::string& body) {
    static const std::regex credential(R"re(("(?:authKey|token)"\s*:\s*)"(?:[^"\\]|\\.)*")re");
    return std::regex_replace(body, credential, "$1\"<hidden>\"");
}
}  // namespace

void RequestLog::Add(LoggedRequest request) {
    request.body = WithoutCredentials(request.body);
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
