// The novel content the server hands out: a script package for every script the resource data
// names, the character define table, and the voices of the full-voice episodes under their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/AssetBundles/AssetBundleList.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/resource/StoryScript.h"
#include "infrastructure/db/resource/StoryVoice.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageRequest.h"
#include "platform/assets/TextAsset.h"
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

// Compares the bundle lists the server hands out over HTTP with the rows of the sample databases.
// List asks for one list by identity, Find picks a bundle out of it by name, and Download sends
// that bundle through the client's package request with the listed checksum, hash and size. Find
// returns a pointer into the list it searched, so each test keeps that list in a local while it
// uses the result.
class SampleServerNovelContentTest : public SampleServerTest {
protected:
    AssetBundleList List(const std::string& identity) {
        Platform::Net::WebRequest request;
        // The path loses its first character before it is joined, which fits a base URL that
        // already ends with the separator. An empty path would make substr throw
        // std::out_of_range.
        request.url = server.BaseUrl() + server.Content().ListPath(identity).substr(1);
        const auto response = Await(Platform::Net::WebClient::Instance()->Send(std::move(request)));
        // ASSERT_EQ needs a function returning void, so a bad status is only recorded here and the
        // body is still parsed.
        EXPECT_EQ(response.statusCode, 200);
        return AssetBundleList::FromJson(response.body);
    }
    static const AssetBundleInfo* Find(const AssetBundleList& list, const std::string& name) {
        const auto found =
            std::find_if(list.assetBundles.begin(), list.assetBundles.end(),
                         [&](const AssetBundleInfo& bundle) { return bundle.bundleName == name; });
        return found == list.assetBundles.end() ? nullptr : &*found;
    }
    std::shared_ptr<Platform::Assets::PackageRequest> Download(const std::string& identity,
                                                               const AssetBundleInfo& bundle) {
        Platform::Assets::PackageRequest::Options options;
        options.url = server.BaseUrl() + server.Content().PackagePath(identity, bundle.bundleName).substr(1);
        options.crc = bundle.crc;
        options.hash = *Platform::Assets::Hash128::Parse(bundle.hash);
        options.expectedSize = static_cast<std::uint64_t>(bundle.size);
        auto request = Platform::Assets::PackageRequest::Send(options, cache);
        // Running the context lets the request make progress on this thread. When HANG_GUARD runs
        // out the failure is recorded and the unfinished request is still returned, so the caller
        // checks Package() itself.
        EXPECT_TRUE(context->RunUntil([&] { return request->IsDone(); }, HANG_GUARD));
        return request;
    }

    // Declared before the cache, whose initializer reads its path; members are destroyed in
    // reverse, so the folder also outlives the cache.
    Tests::Support::TempDirectory cacheFolder;
    Platform::Assets::PackageCache cache{cacheFolder.Path(), 64u << 20};
};

TEST_F(SampleServerNovelContentTest, EveryScriptAndTheDefineTableAreServedAsTextPackages) {
    namespace Resource = Infrastructure::DB::Resource;
    const auto resource = Platform::Sqlite::Database::Open(
        Tests::Support::SampleDatabasePath("resource").string(), Platform::Sqlite::OpenMode::ReadOnly);
    const AssetBundleList main = List("main_assets");
    // The define table has no row among the scripts, so its name is put in by hand.
    std::vector<std::string> names{"novel_character_define"};
    for (const auto& script : Resource::StoryScript::Map().ReadAll(*resource)) {
        names.push_back(script.ScriptName);
    }
    // With the define table counted, more than 10 names means at least 10 script rows; an empty
    // table would otherwise leave the loop with almost nothing to check.
    ASSERT_GT(names.size(), 10u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const AssetBundleInfo* bundle = Find(main, name);
        ASSERT_NE(bundle, nullptr);
        // The package holds exactly one asset, under the bundle's own name, which is why the load
        // below can use one name for both.
        EXPECT_EQ(bundle->assetNames, std::vector<std::string>{name});
    }
    // One of them read through the client's download and package checks.
    const auto request = Download("main_assets", *Find(main, "script_story_010102"));
    ASSERT_TRUE(request->Package()) << request->Error();
    const auto text = request->Package()
                          ->LoadAsset("script_story_010102", typeid(Platform::Assets::TextAsset))
                          .As<Platform::Assets::TextAsset>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Text().starts_with("LabelId,Command,"));
}

TEST_F(SampleServerNovelContentTest, AFullVoiceEpisodesVoicesBeginWithItsVoiceName) {
    namespace Resource = Infrastructure::DB::Resource;
    const auto master = Platform::Sqlite::Database::Open(
        Tests::Support::SampleDatabasePath("master").string(), Platform::Sqlite::OpenMode::ReadOnly);
    const auto resource = Platform::Sqlite::Database::Open(
        Tests::Support::SampleDatabasePath("resource").string(), Platform::Sqlite::OpenMode::ReadOnly);
    const AssetBundleList voices = List("voice_assets");
    int fullVoice = 0;
    for (const auto& story : Infrastructure::DB::Master::Story::Map().ReadAll(*master)) {
        if (story.IsFullVoiceDownload == 0) {
            continue;
        }
        ++fullVoice;
        for (const auto& voice : Resource::StoryVoice::Map().ReadAll(*resource)) {
            if (voice.ResourceCode != story.ResourceCode) {
                continue;
            }
            SCOPED_TRACE(voice.Voice);
            // The underscore ends the voice name, so a voice "a1" counts "a1_x" but not "a10_x".
            // Two matches are the least accepted; more are fine.
            EXPECT_GE(std::count_if(voices.assetBundles.begin(), voices.assetBundles.end(),
                                    [&](const AssetBundleInfo& bundle) {
                                        return bundle.bundleName.starts_with(voice.Voice + "_");
                                    }),
                      2);
        }
    }
    // The checks above run only for flagged stories, so this count keeps the test from passing
    // when none is flagged.
    EXPECT_EQ(fullVoice, 2);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
