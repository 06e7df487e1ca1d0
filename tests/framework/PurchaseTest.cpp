/*
 * Drives the whole purchase path of the framework, from reserving a ticket through the store
 * payment and the report to the server up to the store's confirmation. The fixture joins a
 * headless game, a simulated store, a scripted web layer and a movable clock, and callbacks append
 * their results as strings to one shared list. Tests script replies, boot the framework, start a
 * purchase and then step frames until the expected request or outcome appears. Held replies freeze
 * the flow at a chosen point, which lets a test look at a payment that is made but not yet
 * accepted. The later tests cover logons, store failures and deliveries that arrive outside their
 * own purchase.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Kestro.h"
#include "framework/Purchase/PurchaseRouter.h"
#include "framework/Purchase/PurchaseSettings.h"
#include "framework/Purchase/Ticket.h"
#include "platform/core/Log.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/store/DesktopStore.h"
#include "tests/support/HangGuard.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/framework/FakeShopService.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/net/FakeWebClient.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"
#include "tests/support/store/ScopedSimulatedStore.h"
#include "tests/support/store/ShopScript.h"

namespace {

using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::PurchaseFeatureState;
using KestroFramework::Purchase::ProductInfo;
using KestroFramework::Purchase::PurchaseError;
using KestroFramework::Purchase::PurchaseRouter;
using KestroFramework::Purchase::PurchaseSettings;
using Platform::Engine::HeadlessHost;
using Platform::Store::InitializationFailureReason;
using Platform::Store::PurchaseFailureReason;
using Platform::Store::SimulatedStore;
using VRDA::Infrastructure::SaveData::Data;
using VRDA::Tests::Support::FakeReply;
using VRDA::Tests::Support::FakeSaveDataConnection;
using VRDA::Tests::Support::FakeShopService;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::ScopedSaveDataConnection;
using VRDA::Tests::Support::ScopedSimulatedStore;
using VRDA::Tests::Support::ShopScript;
using State = PurchaseRouter::RouterState;

Data Credentials() {
    Data data;
    data.UserHash = "user-hash";
    data.AuthKey = "auth-key";
    return data;
}

// Gives the error's number as text, the form in which the outcome strings carry it.
std::string Code(PurchaseError error) {
    return std::to_string(static_cast<int>(error));
}

// A headless game whose framework buys in the simulated store against the fake web layer scripted as
// the shop, on a clock the test moves.
class PurchaseTest : public ::testing::Test {
public:
    PurchaseTest() { host.BootEmptyScene(); }

    // The framework starts here and not in the constructor, so a test can script replies or add
    // store transactions before anything is sent. Returns once authenticated; the purchase feature
    // may not be ready yet, which is what BootReady waits for.
    void Boot(bool ageRegistered = true) {
        guard.emplace();
        shopService = FakeShopService::Install(ageRegistered);
        Until([] { return Kestro::Auth_IsAuthenticated(); });
    }
    void BootReady() {
        Boot();
        Until([] { return Kestro::Purchase_IsReady(); });
    }
    Kestro& Framework() { return guard->Framework(); }
    // Frames until predicate holds; replies come back from the web layer's threads, so this waits on
    // the wall clock too.
    void Until(const std::function<bool()>& predicate) {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!predicate()) {
            // A fatal assertion in this helper leaves Until alone. The calling test carries on
            // with its next line, so later failures may follow from this one.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "still waiting";
            host.Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // The reference belongs to the current router. Reloads and logons can replace that router, so
    // fetch it again afterwards; tests that compare routers keep a copy of StoreId instead.
    PurchaseRouter& Router() { return *Framework()._purchaseRouter; }

    // Writes a failure as fail, purchase id, purchase error, HTTP code, reason and status, joined
    // by bars. The HTTP code is -1 in the refusals below that involve no reply from the shop.
    Kestro::PurchaseFailedAction Failed() {
        return [this](const std::string& id, Kestro::ErrorCodes codes, const std::string& reason,
                      KestroStatus status) {
            outcomes.push_back("fail|" + id + "|" + std::to_string(codes.purchaseErrorCode) + "|" +
                               std::to_string(codes.httpErrorCode) + "|" + reason + "|" + status.ToString());
        };
    }
    void Buy(const std::string& productId, const std::string& purchaseId = "p1") {
        Kestro::Purchase(
            purchaseId, productId, [this](const std::string& body) { outcomes.push_back("ok|" + body); },
            Failed());
    }
    // The router's own entry, for refusals that the framework's guard would only log.
    void BuyThroughRouter(const std::string& productId) {
        Kestro::Mainthread_Commit(Router().PurchaseAsync(
            "p2", productId, [this](const std::string& body) { outcomes.push_back("ok|" + body); },
            [this](const std::string& id, PurchaseError error, int code, const std::string& reason) {
                // The router's callback has no status argument, so these outcomes end with the
                // reason and have one field fewer than those from Failed.
                outcomes.push_back("fail|" + id + "|" + Code(error) + "|" + std::to_string(code) + "|" +
                                   reason);
            }));
    }
    void RunUntilOutcomes(std::size_t count = 1) {
        Until([&] { return outcomes.size() >= count; });
    }
    void RunUntilRequests(const std::string& endpoint, std::size_t count) {
        Until([&] { return shop.RequestsTo(endpoint).size() >= count; });
    }
    std::string ReceiptOf(const std::string& transactionId, const std::string& payload) {
        return SimulatedStore::ReceiptOf("GooglePlay", transactionId, payload);
    }

    // Members are destroyed in reverse order. The guard is declared after the clock, host, web
    // layer, save data and store, so the framework inside it goes away while those still exist.
    // Keep this order when adding a fake that the framework uses.
    Platform::FakeClock clock;
    Platform::ScopedClockOverride clockScope{clock};
    HeadlessHost host;
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    FakeSaveDataConnection save{Credentials()};
    ScopedSaveDataConnection saveScope{save};
    ScopedSimulatedStore simulated;
    SimulatedStore& store = simulated.store;
    ShopScript shop{*web};
    std::optional<KestroTestGuard> guard;
    std::shared_ptr<FakeShopService> shopService;
    std::vector<std::string> outcomes;
};

TEST_F(PurchaseTest, APurchaseReservesPaysReportsAndConfirmsOnlyOnceAccepted) {
    Platform::Log::ScopedCapture log;
    // The reply to the list request cannot be read as a list, yet the feature must still become
    // ready and offer the built-in products.
    shop.ListAnswers(FakeReply::Ok("not even a list"));
    BootReady();
    EXPECT_EQ(Kestro::Purchase_ProductInfos(), PurchaseSettings::IMMUTABLE_PURCHASE_ITEM_INFOS());
    ASSERT_EQ(Kestro::Purchase_ProductInfos().size(), 8u);
    EXPECT_EQ(Kestro::Purchase_ProductInfos()[2],
              (ProductInfo{"8", "201910_g_t004s1", true, "1回限定 100個"}));

    // Holding the reply leaves the purchase paid but not accepted. The checks up to ReleaseAll
    // look at exactly that state.
    web->Script(ShopScript::Url("buy"), FakeReply::Ok(ShopScript::GRANT).Held());
    Buy("2");
    RunUntilRequests("buy", 1);
    EXPECT_EQ(shop.BodiesTo("reserve"), (std::vector<std::string>{R"({"productId":"2"})"}));
    EXPECT_EQ(store.Payloads(), (std::vector<std::string>{"t1"}))
        << "the ticket goes with the store purchase";
    EXPECT_EQ(shop.BodiesTo("buy"),
              (std::vector<std::string>{ShopScript::TicketBody("t1", ReceiptOf("sim-1", "t1"))}));
    // A few extra frames give a premature confirmation or callback the chance to show before both
    // lists are checked for being empty.
    host.Step(3);
    EXPECT_TRUE(store.Confirmed().empty()) << "nothing confirmed before the server accepted";
    EXPECT_TRUE(outcomes.empty());

    web->ReleaseAll();
    RunUntilOutcomes();
    EXPECT_EQ(outcomes, (std::vector<std::string>{std::string("ok|") + ShopScript::GRANT}));
    EXPECT_EQ(store.Confirmed(), (std::vector<std::string>{"sim-1"}));
    EXPECT_TRUE(Kestro::Purchase_IsReady());
    for (const auto& request : web->Requests()) {
        EXPECT_TRUE(request.headers.Contains("X-Request-Signature")) << request.url << " is signed";
    }
    // The receipt must not appear in any log message captured during the purchase.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("simulated-receipt"), std::string::npos) << entry.message;
    }
}

TEST_F(PurchaseTest, AFailedBuyReportIsRetriedAfterZeroOneAndFourSeconds) {
    BootReady();
    const std::string buy = ShopScript::Url("buy");
    for (int i = 0; i < 3; ++i) {
        // Three one-off failures come before the standing acceptance, so four reports go out with
        // three waits between them. All of them are held, so each wait is measured from a moment
        // the test chooses.
        web->ScriptOnce(buy, FakeReply::Status(500, "{}").Held());
    }
    web->Script(buy, FakeReply::Ok(ShopScript::GRANT).Held());
    Buy("1");
    // Each report is answered when the test lets it go; then the clock moves a tenth of a second at a
    // time, each step given a moment of frames, until the next report goes out.
    std::vector<double> waited;
    for (std::size_t sent = 1; sent <= 3; ++sent) {
        RunUntilRequests("buy", sent);
        // Releasing exactly one reply also proves that no second report was sent while the first
        // was unanswered.
        EXPECT_EQ(web->ReleaseAll(), 1u);
        double elapsed = 0;
        for (;;) {
            // Long enough for a due report to go out on a loaded machine.
            const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            // Real time passes here while the fake clock stands still. A report that goes out in
            // this loop was therefore already due at the current fake time, which is how the first
            // retry gives a wait of 0.
            while (std::chrono::steady_clock::now() < settle && shop.RequestsTo("buy").size() == sent) {
                host.Step(1);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            // The bound of ten fake seconds ends the loop when a retry does not come. The recorded
            // wait then misses its expected value and the test fails instead of hanging.
            if (shop.RequestsTo("buy").size() > sent || elapsed > 10) {
                break;
            }
            EXPECT_EQ(Router().State(), State::RetrySending);
            clock.Advance(Platform::TimeSpan::FromSeconds(0.1));
            elapsed += 0.1;
        }
        waited.push_back(elapsed);
    }
    ASSERT_EQ(waited.size(), 3u);
    EXPECT_NEAR(waited[0], 0, 0.05);
    // Time moves in steps of 0.1, so one second is reached after about ten steps. The tolerance of
    // 0.15 leaves room for one step more or less, caused by rounding in the sums.
    EXPECT_NEAR(waited[1], 1, 0.15);
    EXPECT_NEAR(waited[2], 4, 0.15);
    web->ReleaseAll();
    RunUntilOutcomes();
    EXPECT_EQ(outcomes, (std::vector<std::string>{std::string("ok|") + ShopScript::GRANT}));
    const auto bodies = shop.BodiesTo("buy");
    EXPECT_EQ(bodies.front(), bodies.back()) << "every report carries the same ticket and receipt";
    EXPECT_EQ(store.Confirmed(), (std::vector<std::string>{"sim-1"}));
    EXPECT_TRUE(Kestro::Purchase_IsReady());
}

TEST_F(PurchaseTest, AReportFailingForGoodLeavesTheRouterRefusingUntilANewOne) {
    BootReady();
    // Four failures use up the first report and its three retries, which matches the four buy
    // requests counted below.
    shop.BuyFails(4, 503);
    Buy("1");
    Until([&] {
        // Moving the clock inside the predicate lets the retry waits run out as frames pass,
        // without waiting for them in real time.
        clock.Advance(Platform::TimeSpan::FromSeconds(0.5));
        return !outcomes.empty();
    });
    EXPECT_EQ(outcomes,
              (std::vector<std::string>{"fail|p1|" + Code(PurchaseError::RetryFailed) +
                                        "|503|httpResponseCodeError:{}|" + KestroStatus().ToString()}));
    EXPECT_EQ(shop.RequestsTo("buy").size(), 4u);
    EXPECT_TRUE(store.Confirmed().empty());
    EXPECT_EQ(store.Pending().size(), 1u) << "kept in the store for a later delivery";
    EXPECT_FALSE(Kestro::Purchase_IsReady());
    // The feature's own state stays Ready although Purchase_IsReady answers false. The two are
    // different checks and can disagree after a failed report.
    EXPECT_EQ(Framework().purchaseState, PurchaseFeatureState::Ready);
    BuyThroughRouter("1");
    RunUntilOutcomes(2);
    EXPECT_EQ(outcomes.back(),
              "fail|p2|" + Code(PurchaseError::RetryFailed) +
                  "|-1|purchasing completed and send it to server is retried and totally failed.");

    // A new router gets the transaction again at its store set-up and reports it as paid.
    Kestro::Purchase_DEBUG_Reload();
    Until([&] { return !store.Confirmed().empty(); });
    EXPECT_EQ(shop.BodiesTo("paid"),
              (std::vector<std::string>{ShopScript::TicketBody("", ReceiptOf("sim-1", "t1"))}));
    // The late grant is counted by the shop service, since the caller of p1 has already been told
    // of the failure and is not called again.
    EXPECT_EQ(shopService->paidPurchases, 1);
    EXPECT_TRUE(Kestro::Purchase_IsReady());
}

TEST_F(PurchaseTest, PurchasesRefusedBeforeAnyRequest) {
    BootReady();
    // Taken after start-up, so the comparison further down covers the two refusals alone: an
    // unknown product and a missing network must both be turned away without a web request.
    const std::size_t sent = web->RequestCount();
    Buy("99");
    RunUntilOutcomes();
    EXPECT_EQ(outcomes.back(), "fail|p1|" + Code(PurchaseError::UnavailableProduct) +
                                   "|-1|this product is not available. productId:99|" +
                                   KestroStatus().ToString());
    simulated.online = false;
    Buy("1");
    RunUntilOutcomes(2);
    EXPECT_EQ(outcomes.back(), "fail|p1|" + Code(PurchaseError::Offline) + "|-1|network is offline.|" +
                                   KestroStatus().ToString());
    simulated.online = true;
    EXPECT_EQ(web->RequestCount(), sent);

    // While one purchase waits for its ticket, the framework only logs and the router refuses.
    shop.ReserveAnswers(FakeReply::Ok(R"({"Guid":"t1"})").Held());
    Buy("1");
    RunUntilRequests("reserve", 1);
    Platform::Log::ScopedCapture log;
    Buy("2");
    EXPECT_TRUE(log.Contains("not yet. 4"));
    BuyThroughRouter("2");
    RunUntilOutcomes(3);
    EXPECT_EQ(outcomes.back(), "fail|p2|" + Code(PurchaseError::AlreadyPurchasing) +
                                   "|-1|purchasing another product now. wait then retry.");
    EXPECT_EQ(shop.RequestsTo("reserve").size(), 1u);
    web->ReleaseAll();
    // The fourth outcome belongs to the purchase begun before the router's refusal. Being refused
    // did not disturb it, and it ends with the grant once its ticket arrives.
    RunUntilOutcomes(4);
    EXPECT_EQ(outcomes.back(), std::string("ok|") + ShopScript::GRANT);
}

TEST_F(PurchaseTest, TheRoutersListDecidesWhatIsOnSale) {
    BootReady();
    struct Case {
        const char* name;
        std::optional<std::vector<ProductInfo>> list;
        std::string reason;
        // How many reservations the case adds. It tells a refusal made from the list, with 0, from
        // one made by the store after a ticket was fetched, with 1.
        std::size_t reservations;
    };
    // Without a list the router lets the purchase through to a reservation; the store, set up for no
    // product, then has none to sell.
    const std::vector<Case> cases{
        {"listed, none available", std::vector<ProductInfo>{{"1", "201910_g_t001", false, ""}},
         "this product is not available. productId:1", 0},
        {"empty list", std::vector<ProductInfo>{}, "this product is not available. productId:1", 0},
        {"no list", std::nullopt, "selected product is not available.", 1},
    };
    for (const Case& c : cases) {
        outcomes.clear();
        // The shop keeps counting across the cases, so each one is measured against the number of
        // reservations before it.
        const std::size_t reserved = shop.RequestsTo("reserve").size();
        // A router of its own, beside the framework's, makes the list callback the one thing that
        // varies. An empty optional means there is no list, which differs from a list with no
        // entries.
        auto router = PurchaseRouter::Create(
            [](Platform::Engine::Routine routine) { Kestro::Mainthread_Commit(std::move(routine)); },
            [&c](const std::string&) { return c.list; }, [](const std::string&) { return std::string("{}"); },
            [](const std::string&) { return std::string("t9"); }, [] {}, nullptr);
        // The router sets itself up over several frames. A purchase begun earlier would test its
        // readiness and not its list.
        Until([&] { return router->State() == State::PurchaseReady; });
        Kestro::Mainthread_Commit(router->PurchaseAsync(
            "p", "1", [this](const std::string&) { outcomes.push_back("ok"); },
            [this](const std::string&, PurchaseError error, int code, const std::string& reason) {
                outcomes.push_back(Code(error) + "|" + std::to_string(code) + "|" + reason);
            }));
        RunUntilOutcomes();
        EXPECT_EQ(outcomes.front(), Code(PurchaseError::UnavailableProduct) + "|-1|" + c.reason) << c.name;
        EXPECT_EQ(shop.RequestsTo("reserve").size() - reserved, c.reservations) << c.name;
    }
}

TEST_F(PurchaseTest, AStoreFailureIsCancelledAndItsLaterCompletionReportedWithItsTicket) {
    BootReady();
    // With true, the failed purchase still leaves a transaction in the store, which
    // DeliverPendingNow can hand over later as sim-1.
    store.NextPurchaseFails(PurchaseFailureReason::UserCancelled, true);
    Buy("1");
    RunUntilOutcomes();
    EXPECT_EQ(outcomes.back(),
              "fail|p1|9|-1|The user opted to cancel rather than proceed with the purchase.|" +
                  KestroStatus().ToString());
    // The caller hears of the failure first. The ticket t1 is then cancelled at the server with
    // the store's own words as the reason.
    RunUntilRequests("cancel", 1);
    EXPECT_EQ(
        shop.BodiesTo("cancel"),
        (std::vector<std::string>{
            R"({"ticketId":"t1","reason":"The user opted to cancel rather than proceed with the purchase."})"}));

    // The payment settles while the next purchase waits for its ticket: paid, with the first ticket.
    shop.ReserveAnswers(FakeReply::Ok(R"({"Guid":"t2"})").Held());
    // The reservation is held, so the router is busy with product 2 when the payment for product 1
    // arrives. The old transaction must be reported under t1 and must not be mistaken for the
    // purchase in progress.
    Buy("2", "p2");
    RunUntilRequests("reserve", 2);
    store.DeliverPendingNow();
    RunUntilRequests("paid", 1);
    EXPECT_EQ(shop.BodiesTo("paid"),
              (std::vector<std::string>{ShopScript::TicketBody("t1", ReceiptOf("sim-1", "t1"))}));
    // A sent paid request does not mean its reply was handled, so the grant is awaited separately
    // before the confirmation is checked.
    Until([&] { return shopService->paidPurchases == 1; });
    EXPECT_EQ(store.Confirmed(), (std::vector<std::string>{"sim-1"}));
    web->ReleaseAll();
    RunUntilOutcomes(2);
    EXPECT_EQ(outcomes.back(), std::string("ok|") + ShopScript::GRANT);
}

TEST_F(PurchaseTest, NothingIsSentUntilTheAgeIsRegistered) {
    Boot(false);
    // Thirty frames give the framework time to send something too early. The router stays in state
    // None and offers no products.
    host.Step(30);
    EXPECT_EQ(web->RequestCount(), 0u);
    EXPECT_EQ(Router().State(), State::None);
    EXPECT_FALSE(Kestro::Purchase_IsReady());
    EXPECT_TRUE(Kestro::Purchase_ProductInfos().empty());
    // Registering the age is enough: the running framework notices it and fetches the list once,
    // without another boot.
    shopService->registeredAge = true;
    Until([] { return Kestro::Purchase_IsReady(); });
    EXPECT_EQ(shop.RequestsTo("items").size(), 1u);
}

TEST_F(PurchaseTest, ALogonMakesANewRouterButKeepsOneInTheMiddleOfAPurchase) {
    BootReady();
    const std::string first = Router().StoreId();
    // A 400 starts a token refresh, whose logon sets the feature up anew.
    Framework().HttpResponseHandling("x", Platform::Net::HttpHeaders{}, 400, Kestro::HttpData(), "bad",
                                     nullptr, nullptr);
    // The new router has to exist and be ready. Waiting for readiness alone could end at once with
    // the old router still in place.
    Until([&] { return Router().StoreId() != first && Kestro::Purchase_IsReady(); });
    EXPECT_EQ(shop.RequestsTo("items").size(), 2u);

    // The shop itself answers a buy report with 400: the refresh's logon keeps the reporting router.
    const std::string second = Router().StoreId();
    // One 400 makes the first buy report fail. Its retry brings the count to two, and the absence
    // of paid requests shows that a new store set-up did not report the same receipt by the other
    // route.
    shop.BuyFails(1, 400);
    Platform::Log::ScopedCapture log;
    Buy("1");
    RunUntilOutcomes();
    EXPECT_EQ(outcomes, (std::vector<std::string>{std::string("ok|") + ShopScript::GRANT}));
    EXPECT_TRUE(log.Contains("purchase router kept"));
    EXPECT_EQ(Router().StoreId(), second);
    EXPECT_EQ(shop.RequestsTo("buy").size(), 2u) << "one receipt, reported by buy alone";
    EXPECT_TRUE(shop.RequestsTo("paid").empty());
    EXPECT_EQ(store.Confirmed().size(), 1u);
}

TEST_F(PurchaseTest, StoreSetUpFailuresEndReadyFailedAndCanBeRetried) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string reason;
    };
    // Must outlive the rounds below, because one case installs its address as the purchase
    // service. Each round puts the simulated store back before the next begins.
    Platform::Store::DesktopStore desktop;
    const std::vector<Case> cases{
        {"desktop store", [&] { Platform::Store::IPurchaseService::SetInstanceForTesting(&desktop); },
         "In-App Purchases disabled in device settings."},
        {"reason outside the table", [&] { store.InitializeFails(InitializationFailureReason::Unknown); },
         "The store could not be set up: Unknown."},
        {"offline", [&] { simulated.online = false; }, "network is offline."},
    };
    // The cases above only store their arrangements. Nothing is broken until the loop runs, so
    // each failure meets a framework that was ready before.
    BootReady();
    for (const Case& c : cases) {
        c.arrange();
        Kestro::Purchase_DEBUG_Reload();
        // This turns true when set-up has ended in failure, which tells that end apart from a
        // set-up still under way.
        Until([] { return Kestro::Purchase_NeedAttemptReadyPurchase(); });
        EXPECT_FALSE(Kestro::Purchase_IsReady()) << c.name;
        Platform::Log::ScopedCapture log;
        Buy("1");
        EXPECT_TRUE(log.Contains("not yet. 3")) << c.name;
        // Put the simulated store back and try again.
        Platform::Store::IPurchaseService::SetInstanceForTesting(&store);
        store.InitializeSucceeds();
        simulated.online = true;
        // The retry starts from the failed state without a reload and has to end ready once the
        // cause is gone.
        Kestro::Purchase_AttemptReadyPurcase();
        Until([] { return Kestro::Purchase_IsReady(); });
    }
    // Purchases stopped by the framework's guard leave a log entry and call neither callback, so
    // the list is empty after all three rounds.
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(PurchaseTest, DroppedRouterAnswersNotReady) {
    BootReady();
    // After the shutdown the static calls must still give an answer: not ready, no products, and a
    // purchase that ends in the log.
    Kestro::Purchase_DEBUG_Shutdown();
    EXPECT_FALSE(Kestro::Purchase_IsReady());
    EXPECT_TRUE(Kestro::Purchase_ProductInfos().empty());
    Platform::Log::ScopedCapture log;
    Buy("1");
    EXPECT_TRUE(log.Contains("not yet. 4"));
}

// A store delivery that comes outside the purchase it belongs to: what gets reported, and that the
// caller of the purchase hears exactly once.
struct DeliveryCase {
    const char* name;
    // Buys product "1" as p1 and has the store deliver once more.
    std::function<void(PurchaseTest&)> play;
    std::vector<std::string> outcomes;
    std::size_t buyReports;
    std::vector<std::string> paidBodies;
    // Transaction ids in the order in which the store was told to finish them.
    std::vector<std::string> confirmed;
    // Grants that reached the shop service through paid reports, apart from those answered to the
    // purchase's own caller.
    int backgroundGrants;
};

// The play functions take the base fixture, so they can use its public helpers and fakes without
// knowing about the parameter.
class PurchaseDeliveryTest : public PurchaseTest, public ::testing::WithParamInterface<DeliveryCase> {};

std::vector<DeliveryCase> DeliveryCases() {
    const auto receipt = [](const std::string& transaction, const std::string& payload) {
        return SimulatedStore::ReceiptOf("GooglePlay", transaction, payload);
    };
    const std::string granted = std::string("ok|") + ShopScript::GRANT;
    return {
        {"declined, settled later and delivered while idle",
         [](PurchaseTest& t) {
             t.store.NextPurchaseFails(PurchaseFailureReason::PaymentDeclined, true);
             t.Buy("1");
             t.RunUntilOutcomes();
             // Waiting for the cancel request puts the router past the failed purchase, so the
             // delivery that follows arrives while it is idle.
             t.RunUntilRequests("cancel", 1);
             t.store.DeliverPendingNow();
         },
         {"fail|p1|" + Code(PurchaseError::StoreIAP_Purchase_PaymentDeclined) +
          "|-1|There was a problem with the payment.|" + KestroStatus().ToString()},
         0,
         {ShopScript::TicketBody("t1", receipt("sim-1", "t1"))},
         {"sim-1"},
         1},
        {"an older transaction of the product delivered after a granted purchase",
         [](PurchaseTest& t) {
             // The older transaction is added first and so becomes sim-1; the purchase gets sim-2.
             // Buy reports and confirms sim-2 first, then the delivery sends sim-1 through paid,
             // which gives the order sim-2, sim-1.
             t.store.AddPendingTransaction("1");
             t.Buy("1");
             t.RunUntilOutcomes();
             t.store.DeliverPendingNow();
         },
         {granted},
         1,
         {ShopScript::TicketBody("", receipt("sim-1", ""))},
         {"sim-2", "sim-1"},
         1},
        {"the purchase in progress delivered again while its report is unanswered",
         [](PurchaseTest& t) {
             // The held buy reply keeps sim-1 unconfirmed, so the store still has it to deliver a
             // second time. The repeat must cause neither a paid report nor a second confirmation.
             t.web->Script(ShopScript::Url("buy"), FakeReply::Ok(ShopScript::GRANT).Held());
             t.Buy("1");
             t.RunUntilRequests("buy", 1);
             t.store.DeliverPendingNow();
             // Lets the repeated delivery be handled before the reply is released; otherwise the
             // two could meet in the wrong order.
             t.host.Step(5);
             t.web->ReleaseAll();
             t.RunUntilOutcomes();
         },
         {granted},
         1,
         {},
         {"sim-1"},
         0},
    };
}

TEST_P(PurchaseDeliveryTest, EachTransactionIsReportedOnceAndItsPurchaseAnsweredOnce) {
    const DeliveryCase& c = GetParam();
    BootReady();
    c.play(*this);
    // The store's pending list empties as transactions are confirmed, so this waits for the last
    // confirmation. The settling time below then catches duplicates.
    Until([&] { return store.Pending().empty(); });
    // Room for anything sent or called late to show.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < settle) {
        host.Step(1);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(shop.RequestsTo("buy").size(), c.buyReports);
    EXPECT_EQ(shop.BodiesTo("paid"), c.paidBodies);
    EXPECT_EQ(store.Confirmed(), c.confirmed);
    EXPECT_EQ(shopService->paidPurchases, c.backgroundGrants);
    EXPECT_TRUE(Kestro::Purchase_IsReady());
}

INSTANTIATE_TEST_SUITE_P(Deliveries, PurchaseDeliveryTest, ::testing::ValuesIn(DeliveryCases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PurchaseTest, ALogonWhileAPaidReportIsUnansweredReportsTheReceiptOnce) {
    // Added before the boot, so the transaction is delivered during store set-up and its paid
    // report goes out without any purchase being started.
    store.AddPendingTransaction("2");
    web->Script(ShopScript::Url("paid"), FakeReply::Ok(ShopScript::BACKGROUND_GRANT).Held());
    BootReady();
    RunUntilRequests("paid", 1);
    const std::string first = Router().StoreId();
    Platform::Log::ScopedCapture log;
    // A 400 on another request starts a token refresh, whose logon would set the store up again.
    Framework().HttpResponseHandling("x", Platform::Net::HttpHeaders{}, 400, Kestro::HttpData(), "bad",
                                     nullptr, nullptr);
    Until([&] { return log.Contains("purchase router kept"); });
    // Further frames while the reply is still held would reveal a second report caused by the
    // logon.
    host.Step(10);
    web->ReleaseAll();
    Until([&] { return shopService->paidPurchases >= 1 && !store.Confirmed().empty(); });
    host.Step(10);
    EXPECT_EQ(shop.RequestsTo("paid").size(), 1u);
    EXPECT_EQ(shopService->paidPurchases, 1);
    EXPECT_EQ(store.Confirmed(), (std::vector<std::string>{"sim-1"}));
    // A count of one shows that the logon did not set the store up again, which would have
    // delivered the unconfirmed transaction once more.
    EXPECT_EQ(store.InitializeCount(), 1);
    EXPECT_EQ(Router().StoreId(), first);
    EXPECT_TRUE(Kestro::Purchase_IsReady());
}

TEST(PurchaseRecordsTest, TicketRequestAndReply) {
    KestroTestGuard guard;
    EXPECT_EQ(guard.Framework().OnTicketRequest("2"), R"({"productId":"2"})");
    // Other fields in the reply are ignored and an absent Guid gives an empty ticket. A reply that
    // is not JSON throws, so callers have to be ready for both.
    EXPECT_EQ(guard.Framework().OnTicketResponse(R"({"other":1,"Guid":"abc"})"), "abc");
    EXPECT_EQ(guard.Framework().OnTicketResponse("{}"), "");
    EXPECT_ANY_THROW(guard.Framework().OnTicketResponse("<html>"));
}

}  // namespace
