/*
 * Answers web requests from scripted replies instead of a network. Send records the request, picks
 * a reply by exact URL and either delivers it, holds it for Release or leaves it pending. Delivery
 * goes through the synchronization context that was current at the send, if there was one. One
 * mutex guards the scripts, the records and the held requests, and it is let go before a task is
 * completed, so that code resumed by a completion can call back into the client.
 */
#include "tests/support/net/FakeWebClient.h"

#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/net/Gzip.h"

namespace VRDA::Tests::Support {

using Platform::Net::HttpHeaders;
using Platform::Net::WebRequest;
using Platform::Net::WebResponse;

FakeReply FakeReply::Status(std::int64_t status, std::string body, HttpHeaders headers) {
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

// Only the body is compressed; a header that announces the encoding has to be passed in by the
// test.
FakeReply FakeReply::Gzip(std::int64_t status, std::string_view plainBody, HttpHeaders headers) {
    return Status(status, Platform::Net::Gzip::Compress(plainBody), std::move(headers));
}

FakeReply FakeReply::NetworkError() {
    FakeReply reply;
    reply.status = 0;
    reply.networkError = true;
    return reply;
}

FakeReply FakeReply::NeverCompletes() {
    FakeReply reply;
    reply.neverCompletes = true;
    return reply;
}

// Works on a temporary, so it chains onto a factory, as in FakeReply::Status(200, body).Held().
FakeReply FakeReply::Held() && {
    held = true;
    return std::move(*this);
}

void FakeWebClient::Script(std::string url, FakeReply reply) {
    std::lock_guard lock(m_mutex);
    // A second standing reply for the same URL replaces the first.
    m_standing.insert_or_assign(std::move(url), std::move(reply));
}

void FakeWebClient::ScriptOnce(std::string url, FakeReply reply) {
    std::lock_guard lock(m_mutex);
    // One-time replies queue up and go out before the standing one. With A set by Script and B
    // then C by ScriptOnce, four sends get B, C, A, A.
    m_once[std::move(url)].push_back(std::move(reply));
}

Platform::Task<WebResponse> FakeWebClient::Send(WebRequest request) {
    try {
        Platform::Net::ValidateRequest(request);
    } catch (...) {
        // An invalid request comes back as a faulted task, not a throw, and is not recorded.
        return Platform::Tasks::FromException<WebResponse>(std::current_exception());
    }
    Pending pending;
    pending.url = request.url;
    pending.request = request;
    pending.context = Platform::SynchronizationContext::Current();
    // Taken now because pending is moved away below, while the task still has to be returned.
    auto task = pending.completion.Task();
    // Cancelled before sending: the request is neither recorded nor does it use up a scripted
    // reply.
    if (pending.request.cancellation.IsCancellationRequested()) {
        return Platform::Tasks::FromCanceled<WebResponse>();
    }
    if (pending.request.cancellation.CanBeCanceled()) {
        // Registered without holding m_mutex, because the callback locks it and may run at once if
        // the token is cancelled meanwhile.
        auto watch = pending.request.cancellation.Register(
            [this, url = pending.url, completion = pending.completion, context = pending.context]() mutable {
                {
                    std::lock_guard lock(m_mutex);
                    // A cancel that comes after the reply is not an abort and leaves no entry in
                    // m_aborted.
                    if (completion.Task().IsCompleted()) {
                        return;
                    }
                    m_aborted.push_back(url);
                }
                if (context) {
                    context->Post([completion]() mutable { completion.TrySetCanceled(); });
                } else {
                    completion.TrySetCanceled();
                }
            });
        std::lock_guard lock(m_mutex);
        m_abortWatches.push_back(std::move(watch));
    }
    {
        std::lock_guard lock(m_mutex);
        // Recorded before a reply is looked up, so a request with no script still counts in
        // Requests and RequestCount.
        m_requests.push_back(std::move(request));
        // A used-up queue stays in the map, so the empty check is what lets later sends fall
        // through to the standing reply.
        if (auto once = m_once.find(pending.url); once != m_once.end() && !once->second.empty()) {
            pending.reply = std::move(once->second.front());
            once->second.pop_front();
        } else if (auto standing = m_standing.find(pending.url); standing != m_standing.end()) {
            pending.reply = standing->second;
        } else {
            return Platform::Tasks::FromException<WebResponse>(std::make_exception_ptr(
                Platform::InvalidOperationException("FakeWebClient: no reply scripted for " + pending.url)));
        }
        if (pending.reply.neverCompletes) {
            // Only cancellation can end this task; Release and ReleaseAll do not look in m_never.
            m_never.push_back(pending.completion);
            return task;
        }
        if (pending.reply.held) {
            // A held request that is cancelled stays in this list, so HeldCount and Release still
            // count it.
            m_held.push_back(std::move(pending));
            return task;
        }
    }
    Deliver(std::move(pending));
    return task;
}

void FakeWebClient::Deliver(Pending pending) {
    WebResponse response;
    response.method = pending.request.method;
    response.url = pending.url;
    // Status and headers are left at their defaults here, whatever the reply carried.
    if (pending.reply.networkError) {
        response.isNetworkError = true;
        response.error = "scripted network error";
    } else {
        response.statusCode = pending.reply.status;
        response.headers = pending.reply.headers;
        if (pending.request.downloadPath) {
            // With a download path, only a 2xx body is written, and to the file alone. A 404
            // writes no file and leaves response.body empty too.
            if (pending.reply.status >= 200 && pending.reply.status < 300) {
                std::ofstream(*pending.request.downloadPath, std::ios::binary) << pending.reply.body;
            }
        } else {
            response.body = pending.reply.body;
        }
    }
    auto complete = [completion = pending.completion, response = std::move(response)]() mutable {
        completion.TrySetResult(std::move(response));
    };
    // Without a context the task completes inside this call, so an unheld reply is already done
    // when Send returns.
    if (pending.context) {
        pending.context->Post(std::move(complete));
    } else {
        complete();
    }
}

std::vector<WebRequest> FakeWebClient::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

WebRequest FakeWebClient::LastRequest() const {
    std::lock_guard lock(m_mutex);
    // back() on an empty vector is undefined, so a test that sent nothing gets a clear exception
    // instead.
    if (m_requests.empty()) {
        throw Platform::InvalidOperationException("FakeWebClient: no request was sent");
    }
    return m_requests.back();
}

std::size_t FakeWebClient::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

std::size_t FakeWebClient::Release(std::string_view url) {
    std::vector<Pending> released;
    {
        std::lock_guard lock(m_mutex);
        // Matches move out in the order they were sent; erase returns the next element, so only a
        // non-match advances the iterator.
        for (auto it = m_held.begin(); it != m_held.end();) {
            if (it->url == url) {
                released.push_back(std::move(*it));
                it = m_held.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& pending : released) {
        Deliver(std::move(pending));
    }
    return released.size();
}

std::size_t FakeWebClient::ReleaseAll() {
    std::vector<Pending> released;
    {
        std::lock_guard lock(m_mutex);
        // The swap empties m_held under the lock, so anything held during the deliveries below
        // waits for the next release.
        released.swap(m_held);
    }
    for (auto& pending : released) {
        Deliver(std::move(pending));
    }
    return released.size();
}

std::vector<std::string> FakeWebClient::Aborted() const {
    std::lock_guard lock(m_mutex);
    return m_aborted;
}

std::size_t FakeWebClient::HeldCount() const {
    std::lock_guard lock(m_mutex);
    return m_held.size();
}

}  // namespace VRDA::Tests::Support
