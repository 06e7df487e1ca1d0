#include "devtools/sampleserver/RequestLog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace VRDA::DevTools::SampleServer {

namespace {

constexpr std::string_view HIDDEN = "\"<hidden>\"";

// The end of the JSON string that opens at text[start] (one past its closing quote), or npos when it
// never closes.
std::size_t StringEnd(std::string_view text, std::size_t start) {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    return at;
}

bool IsCredentialKey(std::string_view quoted) {
    return quoted == "\"authKey\"" || quoted == "\"token\"";
}

// The login's auth key and the account links' external tokens travel in the body; the log keeps the
// request's shape but never their values. One pass over the text, string by string, so that no
// input, however long or odd, costs more than its length.
std::string WithoutCredentials(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    std::size_t at = 0;
    while (at < body.size()) {
        const std::size_t quote = body.find('"', at);
        if (quote == std::string_view::npos) {
            break;
        }
        const std::size_t keyEnd = StringEnd(body, quote);
        if (keyEnd == std::string_view::npos) {
            break;
        }
        out.append(body, at, keyEnd - at);
        at = keyEnd;
        if (!IsCredentialKey(body.substr(quote, keyEnd - quote))) {
            continue;
        }
        const std::size_t colon = SkipSpace(body, keyEnd);
        if (colon >= body.size() || body[colon] != ':') {
            continue;
        }
        const std::size_t value = SkipSpace(body, colon + 1);
        if (value >= body.size() || body[value] != '"') {
            continue;
        }
        out.append(body, at, value - at);
        out += HIDDEN;
        // A value that never closes is hidden to the end.
        const std::size_t valueEnd = StringEnd(body, value);
        at = valueEnd == std::string_view::npos ? body.size() : valueEnd;
    }
    out.append(body, std::min(at, body.size()));
    return out;
}

// Past this a body is logged cut short with its full length, so that what the log keeps stays small
// however much the clients send.
std::string Capped(std::string body, std::size_t length) {
    if (body.size() > RequestLog::MAX_BODY_BYTES) {
        body.resize(RequestLog::MAX_BODY_BYTES);
        body += "...(" + std::to_string(length) + " bytes)";
        body.shrink_to_fit();
    }
    return body;
}

}  // namespace

std::size_t RequestLog::SizeOf(const LoggedRequest& request) {
    return sizeof(LoggedRequest) + request.method.size() + request.path.size() + request.body.size();
}

void RequestLog::Add(LoggedRequest request) {
    request.body = Capped(WithoutCredentials(request.body), request.body.size());
    std::lock_guard lock(m_mutex);
    if (const auto counted = m_counts.find(request.path); counted != m_counts.end()) {
        ++counted->second;
    } else if (m_counts.size() < m_limits.countedPaths) {
        m_counts.emplace(request.path, 1);
    }
    m_keptBytes += SizeOf(request);
    m_entries.push_back(std::move(request));
    while (!m_entries.empty() && (m_entries.size() > m_limits.entries || m_keptBytes > m_limits.bytes)) {
        m_keptBytes -= SizeOf(m_entries.front());
        m_entries.pop_front();
    }
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(m_mutex);
    return {m_entries.begin(), m_entries.end()};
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
    {
        std::lock_guard lock(m_mutex);
        if (const auto counted = m_counts.find(path); counted != m_counts.end()) {
            return counted->second;
        }
    }
    return Entries(path).size();
}

std::size_t RequestLog::KeptBytes() const {
    std::lock_guard lock(m_mutex);
    return m_keptBytes;
}

void RequestLog::Clear() {
    std::lock_guard lock(m_mutex);
    // Swapped out, so the memory goes back at once rather than staying with an empty deque.
    std::deque<LoggedRequest>().swap(m_entries);
    m_counts.clear();
    m_keptBytes = 0;
}

}  // namespace VRDA::DevTools::SampleServer
