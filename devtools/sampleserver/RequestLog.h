#pragma once

#include <cstddef>
#include <deque>
#include <map>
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

// The requests the server received, the newest in order, and how many went to each path; safe to
// read while the server answers. A server may run long and be flooded, unauthenticated requests
// included: the log keeps the newest entries up to a count and a size, and counts paths up to a
// number of them, so that what it holds stays the same however much arrives.
class RequestLog {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4096;

    struct Limits {
        // The newest entries kept: a whole download of the sample world and the game requests
        // around it fit many times over.
        std::size_t entries = 8192;
        // What the kept entries may hold together (methods, paths and bodies).
        std::size_t bytes = 8u << 20;
        // The paths counted one by one; a path first seen past them is counted only while it is kept.
        std::size_t countedPaths = 4096;
    };

    RequestLog() = default;
    explicit RequestLog(Limits limits) : m_limits(limits) {}

    void Add(LoggedRequest request);
    // The kept entries, oldest first.
    std::vector<LoggedRequest> Entries() const;
    // The kept requests to one path.
    std::vector<LoggedRequest> Entries(const std::string& path) const;
    // The requests to one path since the start or the last Clear, whether kept or not.
    std::size_t Count(const std::string& path) const;
    // What the kept entries hold, as the size limit counts it.
    std::size_t KeptBytes() const;
    void Clear();

private:
    static std::size_t SizeOf(const LoggedRequest& request);

    Limits m_limits;
    mutable std::mutex m_mutex;
    std::deque<LoggedRequest> m_entries;
    std::size_t m_keptBytes = 0;
    std::map<std::string, std::size_t, std::less<>> m_counts;
};

}  // namespace VRDA::DevTools::SampleServer
