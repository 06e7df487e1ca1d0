/*
 * Drives the connection's ten request forms through a headless host and checks both what goes out
 * and what gets reported. The web client, clock, save-data store and shop service are fakes. A
 * test that sends scripts the reply for a URL first, then builds a routine and either commits it
 * to the framework's main thread or steps it by hand. The routine's callbacks append strings to
 * one shared list, which the test compares with the expected text. Request time-outs follow the
 * fake clock, while the helpers that wait for worker threads follow the real one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Connections/HTTP/HTTPConnection.h"
#include "framework/Kestro.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/net/Gzip.h"
#include "platform/net/IWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/framework/FakeShopService.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/net/FakeWebClient.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace {

using KestroFramework::Kestro;
using KestroFramework::Connections::HTTP::HTTPConnection;
using Platform::TimeSpan;
using Platform::Engine::HeadlessHost;
using Platform::Engine::Routine;
using Platform::Net::HttpHeaders;
using Platform::Net::HttpMethod;
using VRDA::Infrastructure::SaveData::Data;
using VRDA::Tests::Support::FakeReply;
using VRDA::Tests::Support::FakeSaveDataConnection;
using VRDA::Tests::Support::FakeShopService;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::ScopedSaveDataConnection;
using Dictionary = HTTPConnection::HeaderDictionary;

// The shipped settings point the game server here.
const std::string API = "https://api.game.invalid/shop/product/items";
// A host outside the API base, so requests to it must go out unsigned and without touching the
// save data.
const std::string CONTENT = "https://content.game.invalid/lists/main";

// These two values come back as X-User-Id and X-Auth-Key in the signed headers, so the signing
// test depends on them literally.
Data SavedCredentials() {
    Data data;
    data.UserHash = "user-hash";
    data.AuthKey = "auth-key";
    return data;
}

// The members set up the fakes and their scoped overrides, and the constructor body runs after all
// of them, so the boot already sees the fake web client, clock and save data. Each scope is
// declared after the fake it refers to and is therefore destroyed before it; keep that order when
// adding a member.
class HTTPConnectionTest : public ::testing::Test {
public:
    HTTPConnectionTest() {
        host.BootEmptyScene();
        // The logon readies the purchase feature, whose product list is the first request under the API
        // base; the desktop store then fails it. The tests count what they send after that.
        web->Script(API, FakeReply::Ok("{}"));
        EXPECT_TRUE(StepUntil([] { return Kestro::Purchase_NeedAttemptReadyPurchase(); }));
        // Baselines are taken once the logon traffic is over. Sent() and Loads() subtract them, so
        // a test can expect exact numbers without knowing how much the boot itself sent or loaded.
        sentAtSetUp = web->RequestCount();
        loadsAtSetUp = save.LoadCount();
    }

    std::size_t Sent() const { return web->RequestCount() - sentAtSetUp; }
    int Loads() const { return save.LoadCount() - loadsAtSetUp; }

    // What one request reported: "ok|code|body|headers?" or "fail|code|reason|headers?".
    std::vector<std::string> outcomes;

    // The recorded string starts with the request id, so a success reads like "id|ok|200|body|h".
    // The last field is "h" when a header object was passed and "-" when the pointer was null; an
    // empty header set still counts as "h".
    HTTPConnection::TextSucceeded TextOk() {
        return [this](const std::string& id, int code, const HTTPConnection::ResponseHeaders& headers,
                      const std::string& body) {
            outcomes.push_back(id + "|ok|" + std::to_string(code) + "|" + body + "|" + (headers ? "h" : "-"));
        };
    }
    HTTPConnection::BytesSucceeded BytesOk() {
        // Copies the bytes into a string unchanged, so a compressed body can be compared directly
        // with its compressed source.
        return [this](const std::string& id, int code, const HTTPConnection::ResponseHeaders& headers,
                      const HTTPConnection::Bytes& body) {
            outcomes.push_back(id + "|ok|" + std::to_string(code) + "|" +
                               std::string(body.begin(), body.end()) + "|" + (headers ? "h" : "-"));
        };
    }
    HTTPConnection::Failed Fail() {
        return [this](const std::string& id, int code, const std::string& reason,
                      const HTTPConnection::ResponseHeaders& headers) {
            outcomes.push_back(id + "|fail|" + std::to_string(code) + "|" + reason + "|" +
                               (headers ? "h" : "-"));
        };
    }

    // Each of the ten forms against url, with a body of "{}" where the form has one.
    std::vector<std::pair<std::string, std::function<Routine()>>> AllForms(const std::string& url) {
        // The lambdas capture by value, so each holds its own copy of this connection, the URL and
        // the body after the function returns. They also hold the fixture pointer, because the
        // callbacks write to its outcomes.
        const HTTPConnection c;
        // A function rather than one shared dictionary: signing writes into the dictionary it is
        // given, so a common one would carry headers from one form into the next.
        auto h = [] { return std::make_shared<Dictionary>(); };
        const HTTPConnection::Bytes body{'{', '}'};
        return {
            {"Get", [=, this] { return c.Get("id", h(), url, TextOk(), Fail()); }},
            {"Post", [=, this] { return c.Post("id", h(), url, "{}", TextOk(), Fail()); }},
            {"Put", [=, this] { return c.Put("id", h(), url, "{}", TextOk(), Fail()); }},
            {"Delete", [=, this] { return c.Delete("id", h(), url, TextOk(), Fail()); }},
            {"GetByBytes", [=, this] { return c.GetByBytes("id", h(), url, BytesOk(), Fail()); }},
            {"PostByBytes", [=, this] { return c.PostByBytes("id", h(), url, "{}", BytesOk(), Fail()); }},
            {"PutByBytes", [=, this] { return c.PutByBytes("id", h(), url, "{}", BytesOk(), Fail()); }},
            {"DeleteByBytes", [=, this] { return c.DeleteByBytes("id", h(), url, BytesOk(), Fail()); }},
            {"Post bytes", [=, this] { return c.Post("id", h(), url, body, BytesOk(), Fail()); }},
            {"Put bytes", [=, this] { return c.Put("id", h(), url, body, BytesOk(), Fail()); }},
        };
    }

    void Advance(std::int64_t ticks) { clock.Advance(TimeSpan(ticks)); }

    // Steps frames until done holds: the save-data load answers from a worker thread, so frames alone
    // may outrun it.
    bool StepUntil(const std::function<bool()>& done) {
        // Real time, not the fake clock: the fake one moves only when a test advances it, so a
        // deadline measured on it would never pass and a stuck test would hang.
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // The condition is tested before the first frame, so nothing is stepped when it
            // already holds. That matters for tests that count on the state being left as it was.
            host.Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Commits routine and steps until it reported.
    void RunToOutcome(Routine routine) {
        // Waits for growth instead of a fixed size, so that a test can run several requests and
        // compare the collected list at the end.
        const auto before = outcomes.size();
        Kestro::Mainthread_Commit(std::move(routine));
        EXPECT_TRUE(StepUntil([&] { return outcomes.size() > before; })) << "no outcome";
    }
    // Steps until the web layer saw count requests in all.
    bool StepUntilSent(std::size_t count) {
        return StepUntil([&] { return Sent() >= count; });
    }

    HeadlessHost host;
    KestroTestGuard guard;
    Platform::FakeClock clock;
    Platform::ScopedClockOverride clockScope{clock};
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    FakeSaveDataConnection save{SavedCredentials()};
    ScopedSaveDataConnection saveScope{save};
    std::shared_ptr<FakeShopService> shop = FakeShopService::Install(true);
    HTTPConnection connection;
    std::size_t sentAtSetUp = 0;
    int loadsAtSetUp = 0;
};

TEST_F(HTTPConnectionTest, EmptyUrlFailsInTheFirstStepOfEveryFormWithoutWaitingOrSending) {
    // With the age unknown, a form that waited for it before looking at the URL would still be
    // running after one step. Ending at once shows that the URL check comes first.
    shop->registeredAge = false;
    for (auto& [name, make] : AllForms("")) {
        outcomes.clear();
        Routine routine = make();
        // MoveNext answers false when the routine has ended, so the failure callback has to have
        // run within this very call. The reported code is 0 because there was no HTTP reply.
        EXPECT_FALSE(routine.MoveNext()) << name << " ends in its first step";
        ASSERT_EQ(outcomes.size(), 1u) << name;
        EXPECT_TRUE(outcomes[0].starts_with("id|fail|0|")) << name << ": " << outcomes[0];
    }
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(Loads(), 0);
}

TEST_F(HTTPConnectionTest, TextGetAndPostWaitForTheAgeOthersSendAtOnce) {
    shop->registeredAge = false;
    web->Script(API, FakeReply::Ok("{}"));
    std::vector<std::string> waiting;
    for (auto& [name, make] : AllForms(API)) {
        web->Script(API, FakeReply::Ok("{}"));
        const auto before = Sent();
        Kestro::Mainthread_Commit(make());
        // Five frames are enough for a form that does not wait to reach the web client. A form
        // that has not sent by then is taken to be held back by the unknown age.
        host.Step(5);
        if (Sent() == before) {
            waiting.push_back(name);
        }
    }
    EXPECT_EQ(waiting, (std::vector<std::string>{"Get", "Post"}));
    // By now eight forms have sent to the API without a single load, so the save data is not
    // consulted by them either.
    EXPECT_EQ(Loads(), 0) << "nothing is loaded before the age is known";
    shop->registeredAge = true;
    // Eight outcomes come from the forms that went straight out, and the last two from Get and
    // Post once the age is known.
    EXPECT_TRUE(StepUntil([&] { return outcomes.size() == 10u; }));
    EXPECT_EQ(Sent(), 10u);
}

TEST_F(HTTPConnectionTest, DeadlineCountsFromTheSendAndIsStrictlyLater) {
    struct Case {
        const char* name;
        std::int64_t advanceWhileWaitingForAge;
        std::int64_t advanceAfterSend;
        bool release;  // the reply arrives before the step that looks at the clock
        std::string expected;
    };
    // Matches the 5.0 seconds passed to Get below. At five the request is still alive; at five + 1
    // it has timed out, which pins the comparison to strictly later.
    const std::int64_t five = 5 * TimeSpan::TicksPerSecond;
    const std::vector<Case> cases = {
        {"at the deadline", 0, five, false, ""},
        {"one tick past", 0, five + 1, false, "id|fail|408|timeout. sec:5|-"},
        {"age wait does not count", 60 * TimeSpan::TicksPerSecond, five, false, ""},
        {"reply seen after the deadline", 0, five + 1, true, "id|fail|408|timeout. sec:5|-"},
        {"reply seen in time", 0, five, true, "id|ok|200|late|h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        web->Script(API, FakeReply::Ok("late", HttpHeaders{{"X", "1"}}).Held());
        // Only the case with a 60 second wait starts without an age; the others go straight on to
        // loading and sending.
        shop->registeredAge = c.advanceWhileWaitingForAge == 0;
        Kestro::Mainthread_Commit(
            connection.Get("id", std::make_shared<Dictionary>(), API, TextOk(), Fail(), 5.0));
        host.Step(2);
        if (!shop->registeredAge) {
            // This moves the clock 60 seconds while nothing has been sent. With the later five
            // seconds, 65 have passed since the routine started, yet the case expects no time-out,
            // because the deadline is set at the send.
            Advance(c.advanceWhileWaitingForAge);
            shop->registeredAge = true;
        }
        // The save-data load finishes on a worker thread, so the send can come some frames later.
        // Advancing the clock before the request is held would add time that the deadline does not
        // count, and the case would test nothing.
        ASSERT_TRUE(StepUntil([&] { return web->HeldCount() == 1u; }));
        Advance(c.advanceAfterSend);
        if (c.release) {
            // For "reply seen after the deadline" the reply is already there when the routine next
            // looks, and the result is still 408: the clock is checked ahead of the reply.
            web->ReleaseAll();
        }
        host.Step(1);
        EXPECT_EQ(outcomes.empty() ? "" : outcomes[0], c.expected);
        EXPECT_LE(outcomes.size(), 1u);
        // The late reply is let go in every case. After a time-out it must add nothing, and a
        // request still waiting exactly at its deadline must accept it, so both branches end with
        // one outcome.
        web->ReleaseAll();
        host.Step(2);
        if (!c.expected.empty()) {
            EXPECT_EQ(outcomes.size(), 1u) << "one callback only";
        } else {
            EXPECT_EQ(outcomes.size(), 1u) << "the reply is taken once it arrives";
        }
    }
}

TEST_F(HTTPConnectionTest, WithoutATimeOutANeverEndingRequestNeverFails) {
    web->Script(API, FakeReply::NeverCompletes());
    // Put goes out without waiting for an age, and the null dictionary shows that headers are
    // optional. Leaving out the last argument is what turns the time-out off.
    Kestro::Mainthread_Commit(connection.Put("id", nullptr, API, "{}", TextOk(), Fail()));
    host.Step(2);
    Advance(TimeSpan::TicksPerDay);
    host.Step(10);
    EXPECT_TRUE(outcomes.empty());
    // The request still carries a finite timeout for the web layer, but one so long that it cannot
    // be mistaken for a default request time-out.
    EXPECT_GT(web->LastRequest().timeout, std::chrono::hours(1))
        << "only the web layer's stall bound ends it";
}

TEST_F(HTTPConnectionTest, StatusOutside200To299Fails) {
    struct Case {
        int status;
        std::string expected;
    };
    // Both edges of the success range are tried from each side: 199 fails and 200 passes, 299
    // passes and 300 fails. A failed status keeps its code and headers, and its body is appended
    // to the reason.
    const std::vector<Case> cases = {
        {199, "id|fail|199|httpResponseCodeError:body|h"},
        {200, "id|ok|200|body|h"},
        {299, "id|ok|299|body|h"},
        {300, "id|fail|300|httpResponseCodeError:body|h"},
        {304, "id|fail|304|httpResponseCodeError:body|h"},
        {500, "id|fail|500|httpResponseCodeError:body|h"},
    };
    for (const auto& c : cases) {
        outcomes.clear();
        web->Script(API, FakeReply::Status(c.status, "body", HttpHeaders{{"X", "1"}}));
        RunToOutcome(connection.Get("id", std::make_shared<Dictionary>(), API, TextOk(), Fail()));
        EXPECT_EQ(outcomes, (std::vector<std::string>{c.expected})) << c.status;
    }
    outcomes.clear();
    // The list is not cleared between these two requests, so the final comparison covers both. A
    // bad status still brings headers ("h"), whereas a network error has no reply at all and
    // reports code 0 with "-".
    web->Script(API, FakeReply::Status(500, "bytes body"));
    RunToOutcome(connection.GetByBytes("id", nullptr, API, BytesOk(), Fail()));
    web->Script(CONTENT, FakeReply::NetworkError());
    RunToOutcome(connection.Get("id", nullptr, CONTENT, TextOk(), Fail()));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"id|fail|500|httpResponseCodeError:bytes body|h",
                                                  "id|fail|0|scripted network error|-"}));
}

TEST_F(HTTPConnectionTest, OnlyTextGetAndPostInflateGzip) {
    const std::string zipped = Platform::Net::Gzip::Compress("{\"ok\":1}");
    std::vector<std::string> expected;
    for (auto& [name, make] : AllForms(API)) {
        // The other eight forms hand over the body as it arrived, so their expected text is the
        // compressed data itself. That includes text Put and Delete, not just the byte forms.
        const bool inflates = name == "Get" || name == "Post";
        expected.push_back("id|ok|200|" + (inflates ? std::string("{\"ok\":1}") : zipped) + "|h");
    }
    for (auto& [name, make] : AllForms(API)) {
        web->Script(API, FakeReply::Ok(zipped));
        RunToOutcome(make());
    }
    EXPECT_EQ(outcomes, expected);

    outcomes.clear();
    // Gzip data begins with the two bytes 1f 8b. A lone 1f is too short to be recognised and
    // passes through as plain text; with both bytes present the body is treated as gzip, and
    // failing to inflate becomes a failure with code 0.
    web->Script(API, FakeReply::Ok("\x1f"));
    RunToOutcome(connection.Get("id", nullptr, API, TextOk(), Fail()));
    web->Script(API, FakeReply::Ok("\x1f\x8b not gzip"));
    RunToOutcome(connection.Get("id", nullptr, API, TextOk(), Fail()));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], "id|ok|200|\x1f|h");
    EXPECT_TRUE(outcomes[1].starts_with("id|fail|0|the reply body does not inflate")) << outcomes[1];
}

TEST_F(HTTPConnectionTest, SignedHeadersReplaceTheCallersInPlaceOnlyUnderTheApiBase) {
    web->Script(API, FakeReply::Ok("{}"));
    // One name that signing also sets and one that it does not: "mine" has to be replaced, while
    // "appversion" is a different name from X-Client-App-Version and keeps its "9".
    auto header = std::make_shared<Dictionary>(Dictionary{{"X-User-Id", "mine"}, {"appversion", "9"}});
    RunToOutcome(connection.Post("id", header, API, "{\"a\":1}", TextOk(), Fail()));
    ASSERT_EQ(Sent(), 1u);
    const auto sent = web->LastRequest();
    EXPECT_EQ(sent.method, HttpMethod::Post);
    EXPECT_EQ(sent.body, "{\"a\":1}");
    std::vector<std::string> names;
    for (const auto& [name, value] : sent.headers) {
        names.push_back(name);
    }
    // Order is checked as well as content. X-User-Id stays in first place although its value
    // changed, and the five added headers follow the caller's two, which gives the seven counted
    // below.
    EXPECT_EQ(names, (std::vector<std::string>{"X-User-Id", "appversion", "X-Client-App-Version",
                                               "X-Client-Asset-Version", "Accept-Encoding", "X-Auth-Key",
                                               "X-Request-Signature"}));
    EXPECT_EQ(sent.headers.Get("X-User-Id"), "user-hash");
    EXPECT_EQ(sent.headers.Get("appversion"), "9");
    EXPECT_EQ(sent.headers.Get("X-Auth-Key"), "auth-key");
    EXPECT_EQ(header->Count(), 7u) << "the caller's dictionary holds the signed headers afterwards";
    EXPECT_EQ(*header->Find("X-User-Id"), "user-hash");

    // Elsewhere: the age wait, but no save data and no credentials.
    for (const std::string& url :
         {CONTENT, std::string("http://api.game.invalid/shop"), std::string("https://api.game.invalid.evil/"),
          std::string("https://api.game.invalid:444/x")}) {
        // The URLs differ from the API base in host, scheme, a longer host name and port. The last
        // two begin with the same characters as the base, so a plain prefix comparison would sign
        // them by mistake.
        web->Script(url, FakeReply::Ok("{}"));
        auto plain = std::make_shared<Dictionary>(Dictionary{{"X-User-Id", "mine"}});
        // Taken for each URL because the signed Post above may have loaded the save data already;
        // only a further load would be wrong here.
        const int loads = save.LoadCount();
        RunToOutcome(connection.Get("id", plain, url, TextOk(), Fail()));
        EXPECT_EQ(web->LastRequest().url, url);
        EXPECT_EQ(web->LastRequest().headers, (HttpHeaders{{"X-User-Id", "mine"}})) << url;
        EXPECT_EQ(save.LoadCount(), loads) << url;
    }
}

TEST_F(HTTPConnectionTest, AFailedSaveDataLoadFailsTheRequestBeforeSending) {
    FakeSaveDataConnection noFile;
    // Takes the place of the fixture's save data until the end of the test. It is declared after
    // the connection it refers to, so the override is gone before that object is.
    ScopedSaveDataConnection scope(noFile);
    RunToOutcome(connection.Get("id", std::make_shared<Dictionary>(), API, TextOk(), Fail()));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].starts_with("id|fail|0|the save data cannot be loaded")) << outcomes[0];
    EXPECT_EQ(Sent(), 0u);
}

TEST_F(HTTPConnectionTest, DisposingTheRoutineAbortsTheTransferWithoutACallback) {
    web->Script(API, FakeReply::NeverCompletes());
    // Stepped by hand rather than committed, so that the test owns the routine and can dispose of
    // it midway. Put needs neither the age nor the save data, so its first step already sends.
    Routine routine = connection.Put("id", nullptr, API, "{}", TextOk(), Fail(), 5.0);
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(Sent(), 1u);
    routine.Dispose();
    // Gives a callback left behind by the disposed routine two frames in which to show itself
    // before the list is checked.
    host.Step(2);
    EXPECT_EQ(web->Aborted(), (std::vector<std::string>{API}));
    EXPECT_TRUE(outcomes.empty());

    // A time-out aborts too.
    Routine timed = connection.Put("id", nullptr, API, "{}", TextOk(), Fail(), 1.0);
    EXPECT_TRUE(timed.MoveNext());
    // One tick past the one second time-out. The next step reports 408 and ends, and the list of
    // aborted transfers grows to two because it still holds the disposed one.
    Advance(TimeSpan::TicksPerSecond + 1);
    EXPECT_FALSE(timed.MoveNext());
    EXPECT_EQ(web->Aborted().size(), 2u);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"id|fail|408|timeout. sec:1|-"}));
}

}  // namespace
