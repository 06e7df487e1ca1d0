#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/KestroURLCaching.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/net/IWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/net/FakeWebClient.h"

namespace {

using VRDA::Tests::Support::HANG_GUARD;
namespace fs = std::filesystem;
using KestroFramework::Kestro;
using Platform::Engine::HeadlessHost;
using VRDA::Tests::Support::FakeReply;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::KestroTestGuard;

const std::string V1 = "https://cdn.game.invalid/img/a%20b.png?v=1";
const std::string V2 = "https://cdn.game.invalid/img/a%20b.png?v=2";
const std::string OTHER = "https://cdn.game.invalid/img/other.png";

class URLCacheTest : public ::testing::Test {
public:
    URLCacheTest() { host.BootEmptyScene(); }

    // Commits one load; its outcome joins outcomes as "ok|body" or "fail|code|reason".
    void Load(const std::string& domain, const std::string& url) {
        Kestro::Persist_URLCaching_Load<std::string>(domain, url, Converter(), Loaded(), Failed());
    }
    void LoadKeyed(const std::string& domain, const std::string& key, const std::string& url) {
        Kestro::Persist_URLCaching_Load<std::string>(domain, key, url, Converter(), Loaded(), Failed());
    }

    std::function<std::shared_ptr<std::string>(const Kestro::Bytes&)> Converter() {
        return [this](const Kestro::Bytes& bytes) {
            ++conversions;
            offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
            return std::make_shared<std::string>(bytes.begin(), bytes.end());
        };
    }
    std::function<void(std::shared_ptr<std::string>)> Loaded() {
        return [this](std::shared_ptr<std::string> object) {
            offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
            outcomes.push_back("ok|" + *object);
        };
    }
    Kestro::URLCacheLoadFailed Failed() {
        return [this](int code, const std::string& reason) {
            offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
            outcomes.push_back("fail|" + std::to_string(code) + "|" + reason);
        };
    }

    // Steps frames until count outcomes arrived; answers them.
    std::vector<std::string> Outcomes(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (outcomes.size() < count && std::chrono::steady_clock::now() < deadline) {
            host.Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return outcomes;
    }
    std::string Next() {
        const std::size_t before = outcomes.size();
        const auto all = Outcomes(before + 1);
        return all.size() > before ? all.back() : "none";
    }

    // The contents of every file under the domain folder.
    std::vector<std::string> Stored(const std::string& domain) const {
        std::vector<std::string> bodies;
        if (!fs::exists(guard.BasePath() / domain)) {
            return bodies;
        }
        for (const auto& entry : fs::recursive_directory_iterator(guard.BasePath() / domain)) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path());
                std::stringstream body;
                body << in.rdbuf();
                bodies.push_back(body.str());
            }
        }
        return bodies;
    }

    std::size_t RequestsTo(const std::string& url) const {
        std::size_t count = 0;
        for (const auto& request : web->Requests()) {
            count += request.url == url ? 1 : 0;
        }
        return count;
    }

    HeadlessHost host;
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    KestroTestGuard guard;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> outcomes;
    int conversions = 0;
    bool offMainThread = false;
};

TEST_F(URLCacheTest, TwoLoadsInOneFrameShareOneDownloadAndMemoryServesTheNext) {
    web->Script(V1, FakeReply::Ok("first"));
    Load("images", V1);
    Load("images", V1);

    EXPECT_EQ(Outcomes(2), (std::vector<std::string>{"ok|first", "ok|first"}));
    Load("images", V1);
    EXPECT_EQ(Next(), "ok|first");

    EXPECT_EQ(RequestsTo(V1), 1u);
    EXPECT_EQ(conversions, 1);
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(Stored("images"), (std::vector<std::string>{"first"}));
    const auto request = web->LastRequest();
    EXPECT_EQ(request.timeout, std::chrono::milliseconds(5000));
}

TEST_F(URLCacheTest, ANewVersionReplacesTheStoredOne) {
    web->Script(V1, FakeReply::Ok("version one"));
    web->Script(V2, FakeReply::Ok("version two"));

    Load("images", V1);
    EXPECT_EQ(Next(), "ok|version one");
    Load("images", V2);
    EXPECT_EQ(Next(), "ok|version two");
    EXPECT_EQ(Stored("images"), (std::vector<std::string>{"version two"}));

    // Memory still holds version one and answers before storage is looked at; once memory is
    // cleared, the replaced file means a new download.
    Load("images", V1);
    EXPECT_EQ(Next(), "ok|version one");
    EXPECT_EQ(RequestsTo(V1), 1u);
    KestroFramework::Kestro::Persist_URLCaching_PurgeByDomain("images");
    Load("images", V1);
    EXPECT_EQ(Next(), "ok|version one");
    EXPECT_EQ(RequestsTo(V1), 2u);
    EXPECT_EQ(Stored("images"), (std::vector<std::string>{"version one"}));
}

TEST_F(URLCacheTest, AFailedDownloadLeavesNothingAndTheNextLoadTriesAgain) {
    web->ScriptOnce(V1, FakeReply::Status(404, "missing"));
    web->ScriptOnce(V1, FakeReply::NetworkError());
    web->Script(V1, FakeReply::Ok("found"));

    Load("images", V1);
    EXPECT_EQ(Next().rfind("fail|404|", 0), 0u);
    EXPECT_TRUE(Stored("images").empty());
    Load("images", V1);
    EXPECT_EQ(Next().rfind("fail|0|", 0), 0u);
    Load("images", V1);
    EXPECT_EQ(Next(), "ok|found");
    EXPECT_EQ(RequestsTo(V1), 3u);
}

TEST_F(URLCacheTest, PurgeForgetsOneUrlAndPurgeByDomainOneDomain) {
    web->Script(V1, FakeReply::Ok("a"));
    web->Script(OTHER, FakeReply::Ok("other"));
    Load("images", V1);
    Load("images", OTHER);
    Load("sounds", OTHER);
    ASSERT_EQ(Outcomes(3).size(), 3u);
    ASSERT_EQ(conversions, 3);

    Kestro::Persist_URLCaching_Purge("images", V2);  // any version names the same URL
    EXPECT_EQ(Stored("images"), (std::vector<std::string>{"other"}));
    Load("images", OTHER);
    EXPECT_EQ(Next(), "ok|other");
    EXPECT_EQ(conversions, 3);  // from memory
    Load("images", V1);
    EXPECT_EQ(Next(), "ok|a");
    EXPECT_EQ(RequestsTo(V1), 2u);

    Kestro::Persist_URLCaching_PurgeByDomain("images");
    EXPECT_TRUE(Stored("images").empty());
    EXPECT_EQ(Stored("sounds"), (std::vector<std::string>{"other"}));
    // Every object in memory went: the other domain's comes back from storage, not the network.
    Load("sounds", OTHER);
    EXPECT_EQ(Next(), "ok|other");
    EXPECT_EQ(conversions, 5);
    EXPECT_EQ(RequestsTo(OTHER), 2u);
}

TEST_F(URLCacheTest, TheKeyedFormNamesTheEntryAfterItsKey) {
    web->Script(V1, FakeReply::Ok("from one"));
    web->Script(V2, FakeReply::Ok("from two"));
    LoadKeyed("banners", "cdn.game.invalid/banner", V1);
    EXPECT_EQ(Next(), "ok|from one");
    LoadKeyed("banners", "https://cdn.game.invalid/banner", V2);
    EXPECT_EQ(Next(), "ok|from one");
    EXPECT_EQ(RequestsTo(V2), 0u);
}

TEST_F(URLCacheTest, WhatCannotBeNamedFailsWithCodeZero) {
    Load("images", "not a url");
    EXPECT_EQ(Next(), "fail|0|invalid url:not a url");
    Load("../outside", OTHER);
    EXPECT_EQ(Next(), "fail|0|refused store path:../outside");
    EXPECT_EQ(web->RequestCount(), 0u);
}

TEST(URLCacheNamesTest, AuthorityAndDecodedPathNameTheUrlAndTheQueryItsVersion) {
    using KestroFramework::Persistence::URLCaching::URLCache;
    const auto names = URLCache::NamesOf("HTTPS://Cdn.Example:8443/a%20b/c.png?x=1&y=2#top");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->urlWithoutHash, "cdn.example:8443/a b/c.png");
    EXPECT_EQ(names->hashSource, "P3g9MSZ5PTI=");
    const auto plain = URLCache::NamesOf("https://cdn.example:443/c.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->urlWithoutHash, "cdn.example/c.png");
    EXPECT_EQ(plain->hashSource, "");
}

}  // namespace
