#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/IWebClient.h"

namespace VRDA::Tests::Support {

// What the fake web layer answers to a request.
struct FakeReply {
    std::int64_t status = 200;
    Platform::Net::HttpHeaders headers;
    std::string body;
    bool networkError = false;
    bool neverCompletes = false;
    bool held = false;

    static FakeReply Status(std::int64_t status, std::string body = {},
                            Platform::Net::HttpHeaders headers = {});
    static FakeReply Ok(std::string body, Platform::Net::HttpHeaders headers = {}) {
        return Status(200, std::move(body), std::move(headers));
    }
    // The body goes out gzip-compressed (no Content-Encoding header unless headers carries one).
    static FakeReply Gzip(std::int64_t status, std::string_view plainBody,
                          Platform::Net::HttpHeaders headers = {});
    // No HTTP reply at all.
    static FakeReply NetworkError();
    // The request stays open for ever, as against a server that never answers.
    static FakeReply NeverCompletes();

    // This reply waits until FakeWebClient::Release lets it go.
    FakeReply Held() &&;
};

// The web layer of the client tests: replies scripted per URL, every request recorded with its
// headers in order and its body bytes. A reply is handed back through the synchronisation context
// that was current when the request was sent, never inside Send, as the real layer does. Cancelling a
// request's token aborts it as the real layer does: its task ends cancelled and the abort is recorded. A
// request to a URL without a script faults its task, so a test never passes on a reply it did not expect.
class FakeWebClient final : public Platform::Net::IWebClient {
public:
    static std::shared_ptr<FakeWebClient> Create() { return std::make_shared<FakeWebClient>(); }

    // Every request to url is answered with reply from now on.
    void Script(std::string url, FakeReply reply);
    // The next request to url is answered with reply; such replies are used up, in order, before
    // the standing script.
    void ScriptOnce(std::string url, FakeReply reply);

    Platform::Task<Platform::Net::WebResponse> Send(Platform::Net::WebRequest request) override;

    std::vector<Platform::Net::WebRequest> Requests() const;
    // The last request sent; throws when there was none.
    Platform::Net::WebRequest LastRequest() const;
    std::size_t RequestCount() const;

    // Lets the held replies go (those of url, or all); answers how many.
    std::size_t Release(std::string_view url);
    std::size_t ReleaseAll();
    std::size_t HeldCount() const;

    // The URLs of the requests whose cancellation aborted them before they had ended, in order.
    std::vector<std::string> Aborted() const;

private:
    struct Pending {
        std::string url;
        Platform::Net::WebRequest request;
        FakeReply reply;
        Platform::TaskCompletionSource<Platform::Net::WebResponse> completion;
        std::shared_ptr<Platform::SynchronizationContext> context;
    };
    static void Deliver(Pending pending);

    mutable std::mutex m_mutex;
    std::map<std::string, FakeReply, std::less<>> m_standing;
    std::map<std::string, std::deque<FakeReply>, std::less<>> m_once;
    std::vector<Platform::Net::WebRequest> m_requests;
    std::vector<Pending> m_held;
    // Requests that never complete are kept so their tasks stay pending instead of being cancelled.
    std::vector<Platform::TaskCompletionSource<Platform::Net::WebResponse>> m_never;
    std::vector<std::string> m_aborted;
    std::vector<Platform::CancellationTokenRegistration> m_abortWatches;
};

}  // namespace VRDA::Tests::Support
