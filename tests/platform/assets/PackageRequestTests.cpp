/*
 * Runs PackageRequest against a scripted web client and a real PackageCache in a temporary folder.
 * A request goes out through Send, and Finish then runs the main thread's context until it is
 * done; after that the tests look at the request, the cache and the staging folder together. They
 * cover a download and its reuse from the cache, refused files, network errors, an abort, two
 * requests at once and the limits put on the web request.
 */
#include "platform/assets/PackageRequest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/TextAsset.h"
#include "platform/core/Settings.h"
#include "tests/platform/assets/PackageTestFiles.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/net/FakeWebClient.h"

namespace Platform::Assets {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using Testing::MakePackage;
using VRDA::Tests::Support::FakeReply;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::MainThread;
using VRDA::Tests::Support::TempDirectory;

constexpr const char* URL = "https://cdn.test/main_assets/Android/1.0.0/ui_common";

class PackageRequestTest : public ::testing::Test {
protected:
    // Hash and CRC come from the package passed in, which hides the fixture's own member of that
    // name. No expected size is given, so the checks rest on the digest.
    std::shared_ptr<PackageRequest> Send(const Testing::TestPackage& package, Net::HttpHeaders headers = {}) {
        return PackageRequest::Send(
            {URL, package.digest.hash, package.digest.crc, std::move(headers), std::nullopt}, cache, web);
    }
    // Waits at most HANG_GUARD, so a request that never ends fails the test instead of blocking
    // it. A failed ASSERT leaves only this helper; the calling test goes on.
    void Finish(const std::shared_ptr<PackageRequest>& request) {
        ASSERT_TRUE(main.Context()->RunUntil([&] { return request->IsDone(); }, HANG_GUARD));
    }
    // is_empty throws when the folder does not exist, so this may only be asked once the cache has
    // made its staging folder.
    bool Staged() const { return !std::filesystem::is_empty(folder / "staging"); }

    MainThread main;
    TempDirectory folder;
    // Must stay below folder: its initializer uses the folder's path, and members are destroyed in
    // reverse order, so the cache goes before the folder it works in.
    PackageCache cache{folder.Path(), 1 << 20};
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Testing::TestPackage package = MakePackage({{"greeting", "hello"}});
};

TEST_F(PackageRequestTest, DownloadsChecksCachesAndOpens) {
    web->Script(URL, FakeReply::Ok(package.Text(), {{"resversion", "main_assets:1.0.1"}}));
    auto request = Send(package, {{"X-Test", "1"}});
    Finish(request);
    EXPECT_TRUE(request->IsSendFinished());
    EXPECT_FALSE(request->WasCached());
    EXPECT_EQ(request->StatusCode(), 200);
    ASSERT_TRUE(request->ResponseHeaders());
    EXPECT_EQ(request->ResponseHeaders()->Get("resversion"), "main_assets:1.0.1");
    ASSERT_NE(request->Package(), nullptr);
    EXPECT_EQ(request->Package()->LoadAsset("greeting", typeid(TextAsset)).As<TextAsset>()->Text(), "hello");
    EXPECT_TRUE(cache.IsVersionCached(URL, package.digest.hash));
    EXPECT_EQ(web->LastRequest().headers.Get("X-Test"), "1");
    // The package handed out holds its cached version open: a clear under it is refused.
    EXPECT_FALSE(cache.ClearCache());

    // The next request for the version needs no network.
    auto again = Send(package);
    Finish(again);
    EXPECT_TRUE(again->WasCached());
    // A cached version reports 200 too, though no reply came, so callers can treat both ways
    // alike. The request count of 1 below proves the network was left alone.
    EXPECT_EQ(again->StatusCode(), 200);
    EXPECT_NE(again->Package(), nullptr);
    EXPECT_EQ(web->RequestCount(), 1u);
}

TEST_F(PackageRequestTest, WrongOrTornFilesNeverEnterTheCache) {
    const auto other = MakePackage({{"greeting", "bye"}});
    const std::string torn = package.Text().substr(0, package.bytes.size() / 2);
    struct Case {
        const char* what;
        FakeReply reply;
        std::uint32_t crc;
        std::int64_t status;
    };
    // The first two replies carry bytes that do not match the digest. In the third the bytes and
    // the hash are right and only the lowest bit of the CRC is flipped, so a match of the hash
    // alone must not be enough.
    const std::vector<Case> cases = {
        {"another file", FakeReply::Ok(other.Text()), package.digest.crc, 200},
        {"a torn file", FakeReply::Ok(torn), package.digest.crc, 200},
        {"the right file under a wrong CRC", FakeReply::Ok(package.Text()), package.digest.crc ^ 1, 200},
        {"a 404", FakeReply::Status(404, "missing"), package.digest.crc, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        web->ScriptOnce(URL, c.reply);
        auto request = PackageRequest::Send({URL, package.digest.hash, c.crc, {}, std::nullopt}, cache, web);
        Finish(request);
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Package(), nullptr);
        // Demands an error text only where the status is 200; for the 404 the status already tells
        // the failure.
        EXPECT_FALSE(request->Error().empty() && c.status == 200);
        EXPECT_FALSE(cache.IsVersionCached(URL, package.digest.hash));
        EXPECT_FALSE(Staged());
    }
}

TEST_F(PackageRequestTest, NetworkErrorIsReported) {
    web->Script(URL, FakeReply::NetworkError());
    auto request = Send(package);
    Finish(request);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->Package(), nullptr);
    EXPECT_FALSE(request->ResponseHeaders());
}

TEST_F(PackageRequestTest, AbortEndsAtOnceAndDropsWhatArrivesLater) {
    web->Script(URL, FakeReply::Ok(package.Text()).Held());
    auto request = Send(package);
    // Lets the request get under way before the abort, while the held reply keeps it from
    // finishing.
    main.RunPending();
    EXPECT_FALSE(request->IsSendFinished());
    request->Abort();
    // Checked without running the context again: the request must be done as soon as Abort
    // returns.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Package(), nullptr);
    web->ReleaseAll();
    // The condition is never true, so the context runs for the whole 200 ms and the released reply
    // has time to arrive. Without this the checks below would pass merely because nothing had been
    // handled yet.
    main.Context()->RunUntil([] { return false; }, 200ms);
    EXPECT_EQ(request->Package(), nullptr);
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_FALSE(cache.IsVersionCached(URL, package.digest.hash));
}

TEST_F(PackageRequestTest, TwoRequestsForOneVersionShareOneCachedCopy) {
    web->Script(URL, FakeReply::Ok(package.Text()));
    auto first = Send(package);
    // Sent before the context runs for the first, so both requests are under way together. The
    // total must still be the size of one package, and neither may leave a staged file.
    auto second = Send(package);
    Finish(first);
    Finish(second);
    ASSERT_NE(first->Package(), nullptr);
    ASSERT_NE(second->Package(), nullptr);
    EXPECT_EQ(cache.TotalBytes(), package.bytes.size());
    EXPECT_FALSE(Staged());
}

// A download is bounded by the speed floor of the settings over their window, and in all by the time
// its size takes at that floor; a package of no known size keeps the web layer's download time. A
// list that makes up a size of a terabyte used to lift the body bound to it and the time bound to
// days: neither bound may pass the absolute ones of the settings.
TEST_F(PackageRequestTest, TheDownloadIsBoundedByTheSpeedFloorTheListedSizeAndTheAbsoluteBounds) {
    const std::filesystem::path file = folder.Path() / "settings.toml";
    std::ofstream(file)
        << "[assets]\ndownload_min_bytes_per_second = 1000\ndownload_slow_window_seconds = 5\n"
           "download_max_bytes = 100000\ndownload_max_seconds = 100\n";
    std::filesystem::permissions(file, std::filesystem::perms(0600));
    Settings settings({std::filesystem::path(), file});
    // Has to be in place before the requests are sent, as they take their bounds from the
    // settings; it lasts to the end of the test.
    ScopedSettingsOverride installed(settings);
    struct Case {
        std::optional<std::uint64_t> expected;
        std::optional<std::uint64_t> listed;
        std::optional<std::uint64_t> maxBody;
        std::chrono::milliseconds timeout;
        std::uint64_t bodyBound;
    };
    constexpr std::uint64_t TERABYTE = 1ull << 40;
    // The time is the connect timeout, the 5 s window and the size at 1000 bytes per second, in
    // whole seconds plus one: 50,000 bytes give 51 s, 2,500 give 3 s. An expected size goes before
    // the listed one and also before the body bound, hence 2,500 in the third row. A terabyte
    // would take about 1.1 billion seconds, so the absolute 100 s and 100,000 bytes apply, as they
    // do when no size is known.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, 100s, 100'000},
        {std::nullopt, 50'000, 60'000, Net::DefaultConnectTimeout + 5s + 51s, 60'000},
        {2'500, 50'000, 60'000, Net::DefaultConnectTimeout + 5s + 3s, 2'500},
        {std::nullopt, TERABYTE, TERABYTE + TERABYTE / 16, 100s, 100'000},
        {TERABYTE, TERABYTE, std::nullopt, 100s, 100'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.value_or(0));
        // The 404 keeps the version out of the cache. A successful download would let the next
        // case be served from there, and LastRequest would still show the old request.
        web->Script(URL, FakeReply::Status(404, "missing"));
        auto request = PackageRequest::Send(
            {URL, package.digest.hash, package.digest.crc, {}, c.expected, c.listed, c.maxBody}, cache, web);
        Finish(request);
        const Net::WebRequest sent = web->LastRequest();
        EXPECT_EQ(sent.minBytesPerSecond, 1000u);
        EXPECT_EQ(sent.stallTimeout, 5s);
        EXPECT_EQ(sent.timeout, c.timeout);
        EXPECT_EQ(sent.maxBodyBytes, c.bodyBound);
    }
}

}  // namespace
}  // namespace Platform::Assets
