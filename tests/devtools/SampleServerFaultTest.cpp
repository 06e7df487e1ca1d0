// Injected faults as the client's own code reads them, and bad input answered with a readable refusal.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/asset/Version.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "platform/net/IWebClient.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Domain::System::Handling::ErrorCode;
using Infrastructure::Repository::PlayerRepository;
using namespace std::chrono_literals;

// Faults are set straight on the server object by method and path, then read back through the
// client's real repository call, so each test covers the server's reply and the client's error
// mapping together.
class SampleServerFaultTest : public SampleServerTest {
protected:
    // Returns the result unchecked, because the callers want the failure itself. The refreshing
    // call is the one that requests GET /info/header, the route the faults are set on.
    Domain::System::IResult<std::shared_ptr<const Domain::Player::IPlayer>> ReadHeader() {
        return Await(PlayerRepository::Instance().GetHeaderInfoRefresh());
    }
};

struct FaultCase {
    const char* name;
    Fault fault;
    // The client's error code, not the HTTP status: a 401 is expected as 11000011.
    std::int32_t code;
    // Empty where the client should report no text.
    const char* message;
};

// All rows share one login, so a fault that outlived its request would also spoil the rows after
// it. The second read in each pass shows that the client recovers without logging in again, even
// after a 401.
TEST_F(SampleServerFaultTest, EachKindOfFaultReachesTheClientAsItsErrorCodeForTheNextRequestOnly) {
    const FaultCase cases[] = {
        {"401", Fault::Status(401), 11000011, ""},
        {"426 asset", Fault::AssetUpdate("2019.11.01.02"), 11000007, ""},
        {"426 app", Fault::AppUpdate(), 11000006, ""},
        {"503", Fault::Maintenance("Back at 15:00."), 10000000, "Back at 15:00."},
        {"4xx with a code", Fault::Error(400, 21003001), 21003001, ""},
        {"dropped connection", Fault::Drop(), 11000000, ""},
        {"500", Fault::Status(500), 99999999, ""},
    };
    CreateAndLogIn();
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of 1 makes the fault answer a single request.
        server.Faults().Inject("GET", "/info/header", c.fault, 1);
        const auto failed = ReadHeader();
        // An assertion, since the next lines read the failure; if it fails, the remaining rows are
        // skipped.
        ASSERT_TRUE(failed.IsFailure());
        EXPECT_EQ(failed.AsFailure()->ErrorCode().Value(), c.code);
        EXPECT_EQ(failed.AsFailure()->Message().Value(), c.message);
        EXPECT_TRUE(ReadHeader().IsSuccess()) << "the fault outlived its count";
    }
    // The asset refusal told the client which version to fetch.
    EXPECT_EQ(Infrastructure::Asset::Version::Instance().Value(), "2019.11.01.02");
}

// Two failures in a row are needed, as one alone would look the same as a count of 1.
TEST_F(SampleServerFaultTest, AFaultWithoutACountStaysUntilCleared) {
    CreateAndLogIn();
    server.Faults().Inject("GET", "/info/header", Fault::Error(400, 21000000));
    EXPECT_TRUE(ReadHeader().IsFailure());
    EXPECT_TRUE(ReadHeader().IsFailure());
    server.Faults().Clear("GET", "/info/header");
    EXPECT_TRUE(ReadHeader().IsSuccess());
}

TEST_F(SampleServerFaultTest, AStartOptionSetsTheSameFaults) {
    CreateAndLogIn();
    // Method, path, kind with its value, then the count. The message keeps its spaces, and the
    // closing x1 is read as the count, not as text.
    server.Faults().InjectOption("GET /info/header maintenance=Closed for a while. x1");
    const auto failed = ReadHeader();
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->Message().Value(), "Closed for a while.");
    EXPECT_TRUE(ReadHeader().IsSuccess());
    // In turn: no fault at all, an unknown kind, a status that is no number, and an error without
    // its client code.
    for (const char* bad : {"GET /info/header", "GET /info/header teapot", "GET /info/header status=abc",
                            "GET /info/header error=400"}) {
        EXPECT_THROW(server.Faults().InjectOption(bad), Platform::ArgumentException) << bad;
    }
}

// The client's time-out is short here, yet long enough that a loaded machine still creates the user in
// time; the delay is far past it (the fixture cuts it short when the server stops).
class SampleServerTimeOutTest : public Infrastructure::Repository::SaveFileRepositoryTest {
protected:
    // Opens the sample master only; the test has to create its own user.
    void SetUp() override { OpenSampleMaster(); }
    Tests::Support::SampleServerFixture sample{
        {.tutorialRead = false, .requestTimeout = 1500ms, .clientSigningSalt = {}}};
};

TEST_F(SampleServerTimeOutTest, ADelayPastTheClientsTimeOutIsANetworkFailure) {
    auto& login = Infrastructure::Repository::LoginRepository::Instance();
    ASSERT_TRUE(Await(login.Create()).IsSuccess());
    // Ten seconds against a time-out of 1.5. The count of 1 uses this fault up, so the short delay
    // set later on the same route acts alone.
    sample.Server().Faults().Inject("GET", "/info/header", Fault::Delay(10s), 1);
    const auto failed = Await(PlayerRepository::Instance().GetHeaderInfoRefresh());
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), ErrorCode::E11000000);
    // A delay shorter than the time-out only slows the reply.
    sample.Server().Faults().Inject("GET", "/info/header", Fault::Delay(50ms), 1);
    EXPECT_TRUE(Await(PlayerRepository::Instance().GetHeaderInfoRefresh()).IsSuccess());
}

TEST_F(SampleServerFaultTest, BadInputIsRefusedWithACodeTheClientMaps) {
    CreateAndLogIn();
    // Posts through the plain web client, so the body goes out as written and the reply comes back
    // unmapped. The path must start with a slash, which is cut off before it is joined to the base
    // URL.
    const auto send = [&](std::string path, std::string body) {
        Platform::Net::WebRequest request;
        request.method = Platform::Net::HttpMethod::Post;
        request.url = server.BaseUrl() + path.substr(1);
        request.body = std::move(body);
        return Await(Platform::Net::WebClient::Instance()->Send(std::move(request)));
    };
    struct BadCase {
        const char* name;
        std::string path;
        std::string body;
        std::int64_t status;
    };
    // The first body breaks off after its colon; the last is 2 << 20 = 2,097,152 spaces, refused
    // for its size with 413 rather than as bad JSON with 400.
    const BadCase cases[] = {
        {"bad JSON", "/user/create", "{\"platform\":", 400},
        {"a value of the wrong kind", "/user/create", R"({"platform":"one"})", 400},
        {"an unknown path", "/no/such/path", "{}", 404},
        {"an oversized body", "/user/create", std::string(2u << 20, ' '), 413},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = send(c.path, c.body);
        EXPECT_EQ(response.statusCode, c.status);
        // One client code for all four rows, whether the status is 400, 404 or 413.
        EXPECT_EQ(Infrastructure::Networking::WebRequestExt::MapFailure(response).code.Value(), 30000000);
        // The headers are tested first because they may be absent.
        EXPECT_TRUE(response.headers && response.headers->Find("Date"));
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
