#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/net/IWebClient.h"
#include "tests/support/repository/RepositoryTest.h"

namespace VRDA::Infrastructure::Repository::Testing {

// A web client that forwards every send and keeps its task, so that a test can wait for requests
// nobody awaits (the play log) to end before the test's main context goes away with them.
class TrackedWebClient final : public Platform::Net::IWebClient {
public:
    explicit TrackedWebClient(std::shared_ptr<Platform::Net::IWebClient> inner) : m_inner(std::move(inner)) {}

    Platform::Task<Platform::Net::WebResponse> Send(Platform::Net::WebRequest request) override {
        Platform::Task<Platform::Net::WebResponse> sent = m_inner->Send(std::move(request));
        std::lock_guard lock(m_mutex);
        m_sent.push_back(sent);
        return sent;
    }

    bool AllEnded() const {
        std::lock_guard lock(m_mutex);
        for (const auto& sent : m_sent) {
            if (!sent.IsCompleted()) {
                return false;
            }
        }
        return true;
    }

private:
    std::shared_ptr<Platform::Net::IWebClient> m_inner;
    mutable std::mutex m_mutex;
    std::vector<Platform::Task<Platform::Net::WebResponse>> m_sent;
};

// The repository harness with every request tracked: Settle pumps until each request sent so far
// has its reply and everything that reply resumes has run.
class PlayLogTest : public Tests::Support::Repository::RepositoryTest {
protected:
    void Settle(const TrackedWebClient& client) {
        EXPECT_TRUE(PumpUntil([&] { return client.AllEnded(); })) << "a request never ended";
        PumpUntil([&] { return context->PendingCount() == 0; });
    }
    void Settle() { Settle(*tracked); }

    std::shared_ptr<TrackedWebClient> tracked = std::make_shared<TrackedWebClient>(web);

private:
    Platform::Net::ScopedWebClientForTesting m_trackedScope{tracked};
};

}  // namespace VRDA::Infrastructure::Repository::Testing
