#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace VRDA::DevTools::SampleServer {

// One request as the server received it. The credential headers, the signature and the credentials
// of a body (auth key, external tokens) are never kept; a body past RequestLog::MAX_BODY_BYTES is
// kept cut short, followed by its whole length.
struct LoggedRequest {
    std::string method;
    std::string path;
    std::string body;
};

// Every request the server received, in order; safe to read while the server answers.
class RequestLog {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4096;

    void Add(LoggedRequest request);
    std::vector<LoggedRequest> Entries() const;
    // The requests to one path.
    std::vector<LoggedRequest> Entries(const std::string& path) const;
    std::size_t Count(const std::string& path) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LoggedRequest> m_entries;
};

}  // namespace VRDA::DevTools::SampleServer
