// The owned-card list over the real transport: the signed client on curl against a server on
// 127.0.0.1 that answers either list only once the other has arrived too. The server compresses a
// JSON reply for a client that accepts gzip, and leaves a binary one as it is: the team list comes
// gzip, the card list plain.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"
#include "tests/support/HangGuard.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using VRDA::Tests::Support::HANG_GUARD;

// Both list requests must be open at the same moment: a handler waits a while for the other.
class BothInFlight {
public:
    bool ArriveAndWait() {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
        return m_changed.wait_for(lock, HANG_GUARD, [this] { return m_arrived == 2; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_arrived = 0;
};

class MyCardRepositoryLoopbackTest : public MyCardRepositoryTest {
protected:
    Tests::Support::LoopbackHttpServer loopback;
    BothInFlight lists;
};

TEST_F(MyCardRepositoryLoopbackTest, TheRefreshSendsBothListsAtOnceAndReadsAGzipReply) {
    OpenCards();
    const std::string cards = CardList({{.uid = 7, .cardId = 301, .rank = 3}, {.uid = 8, .cardId = 101}});
    const auto serve = [this](std::string body, std::string type) {
        return [this, body, type](const httplib::Request& request, httplib::Response& response) {
            const bool acceptsGzip =
                request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
            if (!lists.ArriveAndWait() || request.get_header_value("X-User-Id") != UserHash || !acceptsGzip) {
                response.status = 500;
                return;
            }
            response.set_content(body, type);
        };
    };
    loopback.Server().Get(CARD_LIST, serve(cards, "application/octet-stream"));
    loopback.Server().Get(TEAM_LIST, serve(TeamList({8}, {7}), "application/json"));
    loopback.Start();
    Tests::Support::TempDirectory directory;
    WriteSettingsFile(directory / "settings.toml", loopback.Url(""));
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    Platform::ScopedSettingsOverride settingsScope(settings);
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());

    const auto all = Await(repository.FetchAll());
    ASSERT_TRUE(all.IsSuccess()) << all.AsFailure()->ErrorCode().Value();
    const auto& owned = all.AsSuccess()->Result().Cards();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->Level().Value(), 3);
    EXPECT_TRUE(owned[0]->IsFavorite());
    EXPECT_TRUE(owned[1]->IsEntry());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
