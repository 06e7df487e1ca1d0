// Store purchases delivered outside the purchase they belong to, as the game meets them: the
// framework's purchase router and the simulated store on a headless frame loop, against the sample
// server over real curl. Grants are counted on the server, by the crystals it credits.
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
#include "infrastructure/repository/LoginRepository.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/Log.h"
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
using KestroFramework::Kestro;

constexpr const char* PRODUCT = "2";  // 250 paid and 50 free crystals
constexpr std::int32_t PAID_PER_GRANT = 250;
constexpr const char* BUY = "/shop/product/buy";
constexpr const char* PAID = "/shop/product/paid";

class SampleServerPurchaseGrantTest : public ::testing::Test {
protected:
    SampleServerPurchaseGrantTest() { host.BootEmptyScene(); }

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
    // Frames for a while, for anything sent late to show on the server.
    void Settle() {
        const auto until = std::chrono::steady_clock::now() + 500ms;
        while (std::chrono::steady_clock::now() < until) {
            host.Step(1);
            std::this_thread::sleep_for(1ms);
        }
    }
    template <class T>
    T Finish(const Platform::Task<T>& task) {
        Until([&] { return task.IsCompleted(); });
        return task.Result();
    }

    void CreateAndLogIn() {
        auto& login = Infrastructure::Repository::LoginRepository::Instance();
        ASSERT_TRUE(Finish(login.Create()).IsSuccess());
        ASSERT_TRUE(Finish(login.Login()).IsSuccess());
        userId = file.Load().Result().UserHash.value_or("");
        paidBefore = PaidCrystals();
    }
    // A store transaction of an earlier run: its ticket reserved on the server, the purchase left
    // unconfirmed in the store.
    void LeaveAnUnconfirmedPurchase() {
        const auto reserved =
            Finish(Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().Post(
                "/shop/product/reserve", KestroFramework::Item(PRODUCT).ToJson()));
        ASSERT_EQ(reserved.statusCode, 200);
        store.AddPendingTransaction(PRODUCT, KestroFramework::Ticket::FromJson(
                                                 Infrastructure::Networking::WebRequestExt::GetBody(reserved))
                                                 .Guid);
    }
    void BootFramework() {
        guard.emplace();
        shopService = Tests::Support::FakeShopService::Install(true);
        Until([] { return Kestro::Auth_IsAuthenticated(); });
        Until([] { return Kestro::Purchase_IsReady(); });
    }
    std::int32_t PaidCrystals() {
        return server.WithState([&](PlayerStore& players) { return players.Find(userId)->paidCrystal; });
    }
    int Grants() { return (PaidCrystals() - paidBefore) / PAID_PER_GRANT; }

    Tests::Support::Repository::RepositoryResetGuard resets;
    Platform::Engine::HeadlessHost host;
    Tests::Support::SampleServerFixture sample;
    SampleServer& server = sample.Server();
    Tests::Support::TempDirectory folder;
    Infrastructure::SaveData::SaveDataConnection::SaveDataConnectionImpl file{folder / "data.bin"};
    Tests::Support::ScopedSaveDataConnection fileScope{file};
    Tests::Support::ScopedSimulatedStore simulated;
    Platform::Store::SimulatedStore& store = simulated.store;
    std::optional<Tests::Support::KestroTestGuard> guard;
    std::shared_ptr<Tests::Support::FakeShopService> shopService;
    std::string userId;
    std::int32_t paidBefore = 0;
    std::vector<std::string> outcomes;
};

TEST_F(SampleServerPurchaseGrantTest, APurchaseAndAnOlderOneOfTheSameProductAreEachGrantedOnce) {
    CreateAndLogIn();
    BootFramework();
    LeaveAnUnconfirmedPurchase();
    Kestro::Purchase(
        "p1", PRODUCT, [this](const std::string&) { outcomes.push_back("granted"); },
        [this](const std::string&, Kestro::ErrorCodes codes, const std::string& reason,
               KestroFramework::KestroStatus) {
            outcomes.push_back("failed " + std::to_string(codes.purchaseErrorCode) + " " + reason);
        });
    Until([&] { return !outcomes.empty(); });
    EXPECT_EQ(Grants(), 1);

    // The store hands over the older transaction of the same product once the purchase is done.
    store.DeliverPendingNow();
    Until([&] { return store.Pending().empty(); });
    Settle();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"granted"}));
    EXPECT_EQ(server.Log().Count(BUY), 1u);
    EXPECT_EQ(server.Log().Count(PAID), 1u);
    EXPECT_EQ(shopService->paidPurchases, 1);
    EXPECT_EQ(store.Confirmed().size(), 2u);
    EXPECT_EQ(Grants(), 2);
}

TEST_F(SampleServerPurchaseGrantTest, ABackgroundPurchaseReportedAcrossATokenRefreshIsSentAndGrantedOnce) {
    CreateAndLogIn();
    LeaveAnUnconfirmedPurchase();
    // The paid report is answered late enough for a token refresh and its logon to come first.
    server.Faults().Inject("POST", PAID, Fault::Delay(2s), 1);
    Platform::Log::ScopedCapture log;
    BootFramework();
    Until([&] { return server.Log().Count(PAID) >= 1; });
    // A 400 on another request starts a token refresh, whose logon would set the store up again.
    guard->Framework().HttpResponseHandling("x", Platform::Net::HttpHeaders{}, 400, Kestro::HttpData(), "bad",
                                            nullptr, nullptr);
    Until([&] { return log.Contains("purchase router kept"); });
    Until([&] { return !store.Confirmed().empty(); });
    Settle();
    EXPECT_EQ(server.Log().Count(PAID), 1u);
    EXPECT_EQ(shopService->paidPurchases, 1);
    EXPECT_EQ(store.Confirmed().size(), 1u);
    EXPECT_EQ(store.InitializeCount(), 1);
    EXPECT_EQ(Grants(), 1);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
