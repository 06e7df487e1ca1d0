/*
 * Plays one album voice over real HTTP, with curl talking to a server inside the test process, and
 * checks that a refused play log does not spoil the play. The fixture sets up canned replies and
 * records the requests that arrive, so the test can check both the repository's result and what
 * was sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "infrastructure/repository/AlbumRepository.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "tests/infrastructure/repository/PlayLogTest.h"
#include "tests/support/net/LoopbackHttpServer.h"

// One voice play over the real transport: the signed client on curl against a server on 127.0.0.1
// that refuses the play log.
namespace VRDA::Infrastructure::Repository {
namespace {

class AlbumLoopbackTest : public Testing::PlayLogTest {
protected:
    // Sets the canned reply for one path. The voice list is registered as a GET and other paths as
    // POST; a new GET path needs adding to the condition below.
    void Answer(const std::string& path, int status, std::string reply) {
        // The status and reply are captured by value because the handler runs long after this call
        // has returned.
        const auto handler = [this, status, reply](const httplib::Request& request,
                                                   httplib::Response& response) {
            {
                // Handlers run on the server's side while the test reads the same list, so both
                // take the lock.
                std::lock_guard lock(m_mutex);
                // Stored as path, a space, then the body: the exact form the checks at the end
                // search for.
                m_received.push_back(request.path + " " + request.body);
            }
            response.status = status;
            response.set_content(reply, "application/json");
        };
        if (path == "/album/voice/list") {
            loopback.Server().Get(path, handler);
        } else {
            loopback.Server().Post(path, handler);
        }
    }

    // Returns a copy, so the caller can search it without holding the lock.
    std::vector<std::string> Received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    Tests::Support::LoopbackHttpServer loopback;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_received;
};

TEST_F(AlbumLoopbackTest, AVoicePlayWhoseLogTheServerRefusesStillSucceeds) {
    OpenSampleMaster();
    Answer("/album/voice/list", 200, R"({"activates":[]})");
    Answer("/album/voice/finish", 200, R"({"voice_id":1001})");
    // The play log alone is answered with an error; the voice finish before it succeeds.
    Answer("/log/output", 500, R"({"error_code":99999999})");
    loopback.Start();
    Tests::Support::TempDirectory directory;
    // Points the client at the loopback server instead of a configured one.
    WriteSettingsFile(directory / "settings.toml", loopback.Url(""));
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    Platform::ScopedSettingsOverride settingsScope(settings);
    // Wraps the curl client so that Settle can be given the same object the requests went through.
    const auto trackedCurl =
        std::make_shared<Testing::TrackedWebClient>(std::make_shared<Platform::Net::CurlWebClient>());
    Platform::Net::ScopedWebClientForTesting curl(trackedCurl);
    Domain::Album::IRepository& albums = AlbumRepository::Instance();

    ASSERT_TRUE(Await(albums.FetchAllAlbumVoices(true)).IsSuccess());
    const auto heard = Await(albums.FinishVoice(Domain::Voice::VoiceId(1001)));

    ASSERT_TRUE(heard.IsSuccess()) << heard.AsFailure()->ErrorCode().Value();
    EXPECT_FALSE(heard.AsSuccess()->Result()->IsNew());
    // Comes before the record is read, because the log request may still be under way when
    // FinishVoice has its result.
    Settle(*trackedCurl);
    const auto received = Received();
    // Searches the whole record, so other requests and their order do not matter.
    EXPECT_NE(std::find(received.begin(), received.end(), R"(/album/voice/finish {"voice_id":1001})"),
              received.end());
    EXPECT_NE(std::find(received.begin(), received.end(),
                        R"(/log/output {"log_category":1,"id":"1001","option":""})"),
              received.end());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
