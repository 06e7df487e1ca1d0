#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WebRequest.h"
#include "tests/support/net/FakeWebClient.h"

namespace VRDA::Tests::Support::Repository {

// One request as the game server received it.
struct SentRequest {
    Platform::Net::HttpMethod method = Platform::Net::HttpMethod::Get;
    std::string path;  // the endpoint path, "/battle/start"
    std::string body;  // as sent: "{}" for an empty POST, "" for a GET
    Platform::Net::HttpHeaders headers;
};

// The game server of a repository test, by endpoint path: the fake web layer behind the real signed
// client, addressed without the API base. A request to a path without a script faults its task.
class FakeGameServer {
public:
    FakeGameServer(std::shared_ptr<FakeWebClient> web, std::string apiBase);

    // Every request to path is answered 200 with body from now on.
    void Reply(std::string_view path, std::string body);
    // Only the next request to path gets this reply (before any standing one).
    void ReplyOnce(std::string_view path, std::string body);
    void ReplyStatus(std::string_view path, std::int64_t status, std::string body = {});
    void ReplyGzip(std::string_view path, std::string_view plainBody);
    void ReplyNetworkError(std::string_view path);
    // Any reply of the fake web layer (held, with headers, ...).
    void Script(std::string_view path, FakeReply reply);

    // The next request to path is answered 200 with body only once Release(path) lets it go; held
    // replies of different paths can be released in any order.
    void Hold(std::string_view path, std::string body);
    std::size_t Release(std::string_view path);
    std::size_t ReleaseAll();
    std::size_t HeldCount() const;

    // What was sent, in order: to every path, or to one.
    std::vector<SentRequest> Sent() const;
    std::vector<SentRequest> Sent(std::string_view path) const;
    // The last request sent to path; fails the test (and throws) when there was none.
    SentRequest Last(std::string_view path) const;
    std::size_t Count() const;
    std::size_t Count(std::string_view path) const;

    const std::shared_ptr<FakeWebClient>& Web() const noexcept { return m_web; }
    std::string Url(std::string_view path) const;

private:
    std::string PathOf(const std::string& url) const;

    std::shared_ptr<FakeWebClient> m_web;
    std::string m_apiBase;
};

}  // namespace VRDA::Tests::Support::Repository
