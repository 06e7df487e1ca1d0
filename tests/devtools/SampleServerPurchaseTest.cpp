// A store purchase as the game makes it: the framework's purchase router and the simulated store on
// a headless frame loop, against the sample server over real curl.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Kestro.h"
#include "framework/Purchase/Item.h"
#include "framework/Purchase/Ticket.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/Shop/ShopFormatters.h"
#include "infrastructure/repository/LoginRepository.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/FakeShopService.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/repository/RepositoryResetGuard.h"
#include "tests/support/sampleserver/SampleServerFixture.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"
#include "tests/support/store/ScopedSimulatedStore.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using Grant = Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse;
using Infrastructure::Networking::JsonSerializer;
using KestroFramework::Kestro;

constexpr const char* PURCHASED_PRODUCT = "2";  // 250 paid and 50 free crystals
constexpr const char* BUY_PATH = "/shop/product/buy";

Tests::Support::SampleServerFixture::Setup ShortTimeout() {
    Tests::Support::SampleServerFixture::Setup setup;
    // Long enough for a loaded machine, short against the delay a test puts on a reply.
    setup.requestTimeout = 1500ms;
    return setup;
}

class SampleServerPurchaseTest : public ::testing::Test {
protected:
    SampleServerPurchaseTest() { host.BootEmptyScene(); }

    // Frames until predicate holds; replies come back on curl's threads, so this waits on the wall
    // clock too.
    void Until(const std::function<bool()>& predicate, std::chrono::seconds limit = HANG_GUARD) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!predicate()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "still waiting";
            host.Step(1);
            std::this_thread::sleep_for(1ms);
        }
    }
    template <class T>
    T Finish(const Platform::Task<T>& task) {
        Until([&] { return task.IsCompleted(); });
        return task.Result();
    }

    // A new player through the client's own login repository; its saved credentials sign from now on.
    void CreateAndLogIn() {
        auto& login = Infrastructure::Repository::LoginRepository::Instance();
        ASSERT_TRUE(Finish(login.Create()).IsSuccess());
        ASSERT_TRUE(Finish(login.Login()).IsSuccess());
        userId = file.Load().Result().UserHash.value_or("");
    }
    void BootFramework() {
        guard.emplace();
        shopService = Tests::Support::FakeShopService::Install(true);
        Until([] { return Kestro::Auth_IsAuthenticated(); });
        Until([] { return Kestro::Purchase_IsReady(); });
    }
    std::int32_t PaidCrystals() {
        return server.WithState([&](PlayerStore& store) { return store.Find(userId)->paidCrystal; });
    }

    Tests::Support::Repository::RepositoryResetGuard resets;
    Platform::Engine::HeadlessHost host;
    Tests::Support::SampleServerFixture sample{ShortTimeout()};
    SampleServer& server = sample.Server();
    Tests::Support::TempDirectory folder;
    Infrastructure::SaveData::SaveDataConnection::SaveDataConnectionImpl file{folder / "data.bin"};
    Tests::Support::ScopedSaveDataConnection fileScope{file};
    Tests::Support::ScopedSimulatedStore simulated;
    Platform::Store::SimulatedStore& store = simulated.store;
    std::optional<Tests::Support::KestroTestGuard> guard;
    std::shared_ptr<Tests::Support::FakeShopService> shopService;
    std::string userId;
    std::vector<std::string> outcomes;
};

TEST_F(SampleServerPurchaseTest, ABuyReportSentAgainAfterItsReplyWasLostGrantsTheTicketOnce) {
    CreateAndLogIn();
    const std::int32_t before = PaidCrystals();
    BootFramework();
    // The server grants the first report but answers after the client has given up on it, so the
    // router reports the same ticket again.
    server.Faults().Inject("POST", BUY_PATH, Fault::Delay(10s), 1);
    Kestro::Purchase(
        "p1", PURCHASED_PRODUCT, [this](const std::string& body) { outcomes.push_back(body); },
        [this](const std::string&, Kestro::ErrorCodes codes, const std::string& reason,
               KestroFramework::KestroStatus) {
            outcomes.push_back("failed " + std::to_string(codes.purchaseErrorCode) + " " + reason);
        });
    Until([&] { return !outcomes.empty(); });
    const Grant grant = JsonSerializer::Deserialize<Grant>(outcomes.front());
    EXPECT_EQ(grant.Crystal.PaidTotal, before + 250) << outcomes.front();
    EXPECT_EQ(store.Confirmed().size(), 1u);

    // Stopping ends the held first report, which the server then answers as well.
    server.Stop();
    EXPECT_GE(server.Log().Count(BUY_PATH), 2u);
    EXPECT_EQ(PaidCrystals(), before + 250);
}

TEST_F(SampleServerPurchaseTest, APurchaseLeftByAnEarlierRunIsGrantedFromTheTicketItsReceiptCarries) {
    CreateAndLogIn();
    const std::int32_t before = PaidCrystals();
    const auto reserved = Finish(Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().Post(
        "/shop/product/reserve", KestroFramework::Item(PURCHASED_PRODUCT).ToJson()));
    ASSERT_EQ(reserved.statusCode, 200);
    const std::string ticket =
        KestroFramework::Ticket::FromJson(Infrastructure::Networking::WebRequestExt::GetBody(reserved)).Guid;
    store.AddPendingTransaction(PURCHASED_PRODUCT, ticket);

    // The router finds the transaction at its store set-up and reports it as paid, without a ticket id.
    BootFramework();
    Until([&] { return !store.Confirmed().empty(); });
    EXPECT_EQ(shopService->paidPurchases, 1);
    EXPECT_EQ(server.Log().Count("/shop/product/paid"), 1u);
    EXPECT_EQ(PaidCrystals(), before + 250);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
