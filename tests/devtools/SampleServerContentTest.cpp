// The content the server hands out, read by the client's own list reader and package checks, and the
// news list behind the web-content credentials.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "framework/AssetBundles/AssetBundleList.h"
#include "infrastructure/db/resource/AlbumMusic.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "infrastructure/db/resource/StoryVoice.h"
#include "infrastructure/net/MypageNewsHttpClient.h"
#include "infrastructure/net/endpoint/MyPage.h"
#include "infrastructure/protocol/MyPage/MyPageFormatters.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageRequest.h"
#include "platform/net/IWebClient.h"
#include "platform/sqlite/Database.h"
#include "tests/devtools/SampleServerTest.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/FixtureDatabase.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using KestroFramework::AssetBundles::AssetBundleInfo;
using KestroFramework::AssetBundles::AssetBundleList;
using VRDA::Tests::Support::HANG_GUARD;

// Fetches the sample server's content over HTTP and puts it through the client's own parsing and
// download code. A test goes from an identity to its list with List, from the list to one entry
// with Named, and from that entry to a package with Download, which passes on the crc, hash and
// size the entry states as the values to expect. The cache is a member, so downloads within one
// test share it, while the next test gets a new fixture and a new folder. Fetch adds no
// credentials of its own, which the news test relies on.
class SampleServerContentTest : public SampleServerTest {
protected:
    Platform::Net::WebResponse Fetch(const std::string& path, Platform::Net::HttpHeaders headers = {}) {
        Platform::Net::WebRequest request;
        // The base address already ends in a slash, so the path gives up its own: "/news/2" is
        // appended as "news/2". The path must not be empty, since substr(1) would throw.
        request.url = server.BaseUrl() + path.substr(1);
        request.headers = std::move(headers);
        return Await(Platform::Net::WebClient::Instance()->Send(std::move(request)));
    }
    AssetBundleList List(const std::string& identity) {
        const auto response = Fetch(server.Content().ListPath(identity));
        // EXPECT rather than ASSERT, because ASSERT can only return from a void function. After a
        // wrong status the body is therefore still parsed.
        EXPECT_EQ(response.statusCode, 200);
        return AssetBundleList::FromJson(response.body);
    }
    // The package through the client's download check, into a cache of the test's own.
    std::shared_ptr<Platform::Assets::PackageRequest> Download(const std::string& identity,
                                                               const AssetBundleInfo& bundle) {
        Platform::Assets::PackageRequest::Options options;
        options.url = server.BaseUrl() + server.Content().PackagePath(identity, bundle.bundleName).substr(1);
        options.crc = bundle.crc;
        // The hash text of the entry has to parse, as the result is dereferenced straight away.
        options.hash = *Platform::Assets::Hash128::Parse(bundle.hash);
        options.expectedSize = static_cast<std::uint64_t>(bundle.size);
        auto request = Platform::Assets::PackageRequest::Send(options, cache);
        // Runs the context until the request is done or the guard time is up. On a timeout the
        // test is marked failed but the unfinished request is still returned.
        EXPECT_TRUE(context->RunUntil([&] { return request->IsDone(); }, HANG_GUARD));
        return request;
    }

    Tests::Support::TempDirectory cacheFolder;
    // Declared after cacheFolder on purpose: members are built in order, so the path exists here,
    // and destroyed in reverse, so the cache goes before its folder.
    Platform::Assets::PackageCache cache{cacheFolder.Path(), 64u << 20};
};

// The result refers into the list, so the list must outlive it; a temporary list would leave it
// dangling. With duplicate names the first entry is returned.
const AssetBundleInfo& Named(const AssetBundleList& list, const std::string& name) {
    const auto found = std::find_if(list.assetBundles.begin(), list.assetBundles.end(),
                                    [&](const AssetBundleInfo& bundle) { return bundle.bundleName == name; });
    if (found == list.assetBundles.end()) {
        // There is no entry to refer to, so the exception ends the test and names the package that
        // was looked for.
        throw std::runtime_error("the list has no package " + name);
    }
    return *found;
}

TEST_F(SampleServerContentTest, EveryListsPackagesPassTheClientsChecksAndTheDatabasesAreAmongThem) {
    for (const std::string& identity : ContentCatalog::IDENTITIES) {
        SCOPED_TRACE(identity);
        const AssetBundleList list = List(identity);
        EXPECT_EQ(list.identity, identity);
        ASSERT_FALSE(list.assetBundles.empty());
        // One package stands for its list here; the check above keeps front() off an empty vector.
        const auto request = Download(identity, list.assetBundles.front());
        EXPECT_TRUE(request->Package()) << request->Error();
    }
    const AssetBundleList main = List("main_assets");
    for (const char* database : {"master", "resource"}) {
        const auto request = Download("main_assets", Named(main, database));
        ASSERT_TRUE(request->Package()) << request->Error();
    }
}

// The client loads a resource id as the package of that name in the list of its kind, and the
// package's first asset; a few ids read through the client's own resource rows stand for each kind.
TEST_F(SampleServerContentTest, EveryResourceIdIsAPackageOfItsOwnInTheListTheClientLooksIn) {
    namespace Resource = Infrastructure::DB::Resource;
    const auto resource = Platform::Sqlite::Database::Open(
        Tests::Support::SampleDatabasePath("resource").string(), Platform::Sqlite::OpenMode::ReadOnly);
    // The lambda returns by value, so the row is a copy that outlives the rows read. The table
    // needs at least one row for front().
    const auto first = [&](const auto& map) { return map.ReadAll(*resource).front(); };
    const struct {
        const char* identity;
        std::string id;
    } cases[] = {
        {"main_assets", first(Resource::CardThumbnailImage::Map()).Icon},
        {"main_assets", first(Resource::ItemImage::Map()).Image},
        {"main_assets", Infrastructure::DB::ResourceConstants::Item::CRYSTAL_ICON},
        {"music_assets", first(Resource::AlbumMusic::Map()).Music},
        {"voice_assets", first(Resource::FightVoice::Map()).AttackVoice01},
        // The episode's voice name is also the prefix its voice packages are chosen by.
        {"voice_assets", first(Resource::StoryVoice::Map()).Voice},
    };
    std::map<std::string, AssetBundleList> lists;
    for (const auto& [identity, id] : cases) {
        SCOPED_TRACE(id);
        // Three identities cover the six cases, so a list is fetched on first use and then reused.
        if (!lists.count(identity)) {
            lists.emplace(identity, List(identity));
        }
        const AssetBundleInfo& bundle = Named(lists.at(identity), id);
        ASSERT_EQ(bundle.assetNames, std::vector<std::string>{id});
        const auto request = Download(identity, bundle);
        EXPECT_TRUE(request->Package()) << request->Error();
    }
    // The databases of the build are in the list once, as the server packs those of its world.
    const auto& main = lists.at("main_assets").assetBundles;
    // Counted instead of looked up with Named, which would stop at the first match and hide a
    // duplicate.
    EXPECT_EQ(std::count_if(main.begin(), main.end(),
                            [](const AssetBundleInfo& b) { return b.bundleName == "master"; }),
              1);
}

TEST_F(SampleServerContentTest, APackageWithAWrongCrcIsRefusedAndANewerListIsServed) {
    const AssetBundleList main = List("main_assets");
    // The list was read before this, so its entry still carries the crc the download is compared
    // with.
    server.Content().CorruptPackage("main_assets", "master");
    const auto refused = Download("main_assets", Named(main, "master"));
    EXPECT_FALSE(refused->Package());
    EXPECT_NE(refused->Error().find("CRC"), std::string::npos) << refused->Error();

    server.Content().PublishVersion("music_assets", "2019.10.31.01");
    EXPECT_EQ(server.Content().ListPath("music_assets"),
              "/music_assets/Android/2019.10.31.01/music_assets.json");
    // List asks for the path again, so it follows the version just published.
    const AssetBundleList newer = List("music_assets");
    EXPECT_EQ(newer.version, "2019.10.31.01");
    EXPECT_TRUE(Download("music_assets", newer.assetBundles.front())->Package());
    // Names outside the catalog are not served.
    EXPECT_EQ(Fetch("/music_assets/Android/2019.10.31.01/../../../players.db").statusCode, 404);
}

// Every page the list names is there at its address, on the server itself, for a browser that has no
// credentials; no other news page is.
TEST_F(SampleServerContentTest, TheNewsListNeedsTheWebCredentialsAndItsPagesAreServed) {
    const auto news = Await(Infrastructure::Networking::MypageNewsHttpClient::Instance().Get(
        Infrastructure::Networking::API::EndPoint::MyPage::News));
    ASSERT_EQ(news.statusCode, 200);
    const auto list = Infrastructure::Networking::JsonSerializer::Deserialize<
        Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse>(news.body);
    // Also keeps the loop below from passing without checking a page.
    ASSERT_EQ(list.NewsList->size(), 1u);
    // The same address as above, this time without the news client's credentials.
    EXPECT_EQ(Fetch(Infrastructure::Networking::API::EndPoint::MyPage::News).statusCode, 401);

    for (const auto& entry : *list.NewsList) {
        const std::string url = entry.Url.value_or("");
        // rfind with position 0 matches only at the start. A missing address becomes an empty
        // string and fails here.
        ASSERT_EQ(url.rfind(server.BaseUrl(), 0), 0u) << url;
        // Cutting the base address also cuts its closing slash, so one is put back for Fetch to
        // drop.
        const auto page = Fetch("/" + url.substr(server.BaseUrl().size()));
        EXPECT_EQ(page.statusCode, 200) << url;
        ASSERT_TRUE(page.headers.has_value()) << url;
        EXPECT_EQ(page.headers->Get("Content-Type").value_or(""), "text/html; charset=utf-8") << url;
        EXPECT_NE(page.body.find("<title>サンプルワールドへようこそ</title>"), std::string::npos)
            << page.body;
    }
    EXPECT_EQ(Fetch("/news/2").statusCode, 404);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
