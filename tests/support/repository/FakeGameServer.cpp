/*
 * Turns endpoint paths into full URLs and uses them to script or query the shared fake web client,
 * keeping no replies or requests of its own. Scripting and releasing both go through Url, so they
 * meet on the same key; reading back copies the client's recorded requests and strips the base
 * again. Requests that other code sends through the same client therefore show up here too.
 */
#include "tests/support/repository/FakeGameServer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace VRDA::Tests::Support::Repository {

FakeGameServer::FakeGameServer(std::shared_ptr<FakeWebClient> web, std::string apiBase)
    : m_web(std::move(web)), m_apiBase(std::move(apiBase)) {}

std::string FakeGameServer::Url(std::string_view path) const {
    // The client lands every path at the root of the host, with or without its leading slash.
    std::string url = m_apiBase;
    if (path.empty() || path.front() != '/') {
        url += '/';
    }
    url += path;
    return url;
}

std::string FakeGameServer::PathOf(const std::string& url) const {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
    // URL outside the base comes back whole.
    if (url.rfind(m_apiBase, 0) == 0) {
        return url.substr(m_apiBase.size());
    }
    return url;
}

void FakeGameServer::Reply(std::string_view path, std::string body) {
    m_web->Script(Url(path), FakeReply::Ok(std::move(body)));
}

void FakeGameServer::ReplyOnce(std::string_view path, std::string body) {
    m_web->ScriptOnce(Url(path), FakeReply::Ok(std::move(body)));
}

void FakeGameServer::ReplyStatus(std::string_view path, std::int64_t status, std::string body) {
    m_web->Script(Url(path), FakeReply::Status(status, std::move(body)));
}

void FakeGameServer::ReplyGzip(std::string_view path, std::string_view plainBody) {
    m_web->Script(Url(path), FakeReply::Gzip(200, plainBody));
}

void FakeGameServer::ReplyNetworkError(std::string_view path) {
    m_web->Script(Url(path), FakeReply::NetworkError());
}

void FakeGameServer::Script(std::string_view path, FakeReply reply) {
    m_web->Script(Url(path), std::move(reply));
}

void FakeGameServer::Hold(std::string_view path, std::string body) {
    // Queued for one request, so a later one falls back to the standing reply instead of waiting
    // as well.
    m_web->ScriptOnce(Url(path), FakeReply::Ok(std::move(body)).Held());
}

std::size_t FakeGameServer::Release(std::string_view path) {
    return m_web->Release(Url(path));
}

std::size_t FakeGameServer::ReleaseAll() {
    return m_web->ReleaseAll();
}

std::size_t FakeGameServer::HeldCount() const {
    return m_web->HeldCount();
}

std::vector<SentRequest> FakeGameServer::Sent() const {
    std::vector<SentRequest> sent;
    for (const auto& request : m_web->Requests()) {
        sent.push_back(SentRequest{request.method, PathOf(request.url), request.body, request.headers});
    }
    return sent;
}

std::vector<SentRequest> FakeGameServer::Sent(std::string_view path) const {
    const std::string url = Url(path);
    std::vector<SentRequest> sent;
    for (const auto& request : m_web->Requests()) {
        // The whole URL must match, so a request that carries a query string is not found by its
        // bare path.
        if (request.url == url) {
            sent.push_back(SentRequest{request.method, PathOf(request.url), request.body, request.headers});
        }
    }
    return sent;
}

SentRequest FakeGameServer::Last(std::string_view path) const {
    auto sent = Sent(path);
    if (sent.empty()) {
        // ADD_FAILURE marks the test failed but carries on, so the throw is what keeps back() from
        // running on an empty vector.
        ADD_FAILURE() << "nothing was sent to " << path;
        throw std::runtime_error("no request to " + std::string(path));
    }
    return sent.back();
}

std::size_t FakeGameServer::Count() const {
    return m_web->RequestCount();
}

std::size_t FakeGameServer::Count(std::string_view path) const {
    return Sent(path).size();
}

}  // namespace VRDA::Tests::Support::Repository
