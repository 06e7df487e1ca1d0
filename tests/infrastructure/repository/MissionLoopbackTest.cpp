// Receiving every completed mission over the real transport: the signed client on curl against a
// server on 127.0.0.1, on the sample master data.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "domain/system/Protocol.h"
#include "infrastructure/repository/MissionRepository.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/repository/RepositoryTest.h"
#include "usecase/mission/MissionUseCases.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;

// Keeps a log of the requests that reach the loopback server. The handlers run on the server's
// threads while the test reads the log on its own, so both Record and Seen take the mutex.
class MissionLoopbackTest : public RepositoryTest {
protected:
    void Record(const httplib::Request& request) {
        std::lock_guard lock(m_mutex);
        // Writes a request as method, path and body, and appends " unsigned" if the user id is not
        // the stored one or the signature is empty. A request with missing credentials thus breaks
        // the plain comparison of the log. A GET has no body and ends in a space.
        m_seen.push_back(request.method + " " + request.path + " " + request.body +
                         (request.get_header_value("X-User-Id") == UserHash &&
                                  !request.get_header_value("X-Request-Signature").empty()
                              ? ""
                              : " unsigned"));
    }
    std::vector<std::string> Seen() {
        std::lock_guard lock(m_mutex);
        // Returns a copy made under the lock, so the comparison does not read a vector that a
        // handler may be extending.
        return m_seen;
    }

    Tests::Support::LoopbackHttpServer loopback;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_seen;
};

// Sample missions 1 (item 1101 x3) and 4 (item 1001) are complete, 2 is not.
TEST_F(MissionLoopbackTest, ReceiveAllListsReceivesTheCompletedAndListsAgain) {
    OpenSampleMaster();
    SetGameTime(Platform::DateTime(2019, 10, 31, 15, 0, 0));
    // Builds one progress entry; receive_at is the single field that tells a received mission from
    // a completed one.
    const auto row = [](int id, int progress, int target, bool received) {
        return R"({"mission_id":)" + std::to_string(id) + R"(,"progress":)" + std::to_string(progress) +
               R"(,"target_value":)" + std::to_string(target) +
               R"(,"reset_at":"2019-11-01 04:00:00","create_at":"2019-10-01 00:00:00","receive_at":)" +
               (received ? R"("2019-10-31 15:00:00")" : "null") + "}";
    };
    // Guards the received flag, which the receive handler sets and the list handler reads,
    // possibly on different threads.
    std::mutex listMutex;
    bool received = false;
    // The answer depends on when it is asked for: before the receive, missions 1 and 4 are
    // complete and open, afterwards they carry a receive time. Mission 2 stays at 50 of 100.
    loopback.Server().Get("/mission/list", [&](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        std::lock_guard lock(listMutex);
        response.set_content(R"({"mission_progresses":[)" + row(1, 5, 5, received) + "," +
                                 row(2, 50, 100, false) + "," + row(4, 1, 1, received) + "]}",
                             "application/json");
    });
    loopback.Server().Post(
        "/mission/receive", [&](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            std::lock_guard lock(listMutex);
            received = true;
            response.set_content(R"({"received_mission_ids":[1,4],"badges":[]})", "application/json");
        });
    // The handlers are registered before serving begins, and the server's URL is asked for only
    // once it runs.
    loopback.Start();
    Tests::Support::TempDirectory directory;
    WriteSettingsFile(directory / "settings.toml", loopback.Url(""));
    // The second path names a file that this test does not write, so the settings come from the
    // first one.
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    Platform::ScopedSettingsOverride settingsScope(settings);
    // Puts a real curl client in place for the rest of the test, so the requests pass through
    // sockets and not through the fixture's scripted server.
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());

    UseCase::Mission::ReceiveMissionRewardsAllUseCase useCase(MissionRepository::Instance());
    const auto answer = Await(useCase.Execute(Domain::System::Protocol::Void()));
    ASSERT_TRUE(answer.IsSuccess()) << answer.AsFailure()->ErrorCode().Value();
    // The order matters: the first list tells which ids to post, and the second one can show their
    // new state. Mission 2 is not posted, and no line ends in " unsigned".
    EXPECT_EQ(Seen(), (std::vector<std::string>{"GET /mission/list ",
                                                R"(POST /mission/receive {"mission_ids":[1,4]})",
                                                "GET /mission/list "}));
    const auto& output = answer.AsSuccess()->Result();
    std::vector<std::string> rewards;
    for (const auto& reward : output.Rewards()) {
        rewards.push_back(reward->Name().Value());
    }
    // The rewards follow the list: the item of mission 1, then that of mission 4.
    EXPECT_EQ(rewards, (std::vector<std::string>{"ガチャチケット", "TP回復ドリンク"}));
    ASSERT_EQ(output.Missions().size(), 3u);
    // Received can only come from the second list, since the first one had no receive time for
    // missions 1 and 4.
    EXPECT_EQ(output.Missions()[0]->Status(), Domain::Mission::State::Received);
    EXPECT_EQ(output.Missions()[2]->Status(), Domain::Mission::State::Received);
    // The receive reply has an empty badge list, so the present box is not flagged.
    EXPECT_FALSE(output.IsPresentBox());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
