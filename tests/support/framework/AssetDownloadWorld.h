#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/AssetBundles/KestroAssetBundleSource.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/From.h"
#include "infrastructure/net/asset/Version.h"
#include "infrastructure/repository/AssetBundleRepository.h"
#include "platform/net/IWebClient.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/BootedFramework.h"

namespace VRDA::Tests::Support {

// Sends what goes to one address prefix to another, through the web client it wraps.
class PrefixRedirect final : public Platform::Net::IWebClient {
public:
    PrefixRedirect(std::shared_ptr<Platform::Net::IWebClient> inner, std::string from, std::string to)
        : m_inner(std::move(inner)), m_from(std::move(from)), m_to(std::move(to)) {}

    Platform::Task<Platform::Net::WebResponse> Send(Platform::Net::WebRequest request) override {
        if (request.url.rfind(m_from, 0) == 0) {
            request.url = m_to + request.url.substr(m_from.size());
        }
        return m_inner->Send(std::move(request));
    }

private:
    std::shared_ptr<Platform::Net::IWebClient> m_inner;
    std::string m_from;
    std::string m_to;
};

// The booted framework for asset downloads as the game makes them: the default content plus the
// two sample databases as packages "master" and "resource" of main_assets (the master one cut in
// half when torn) and story voice packages in voice_assets; the package lists asked of the asset
// host come from the loopback content server, at the current asset version "1.0.0"; the database
// connections read the sample databases as the shipped copies and the framework's packages.
class AssetDownloadWorld {
public:
    struct Options {
        std::vector<std::string> notStored;
        bool tornMaster = false;
        // More lines of the settings file.
        std::string settings{};
    };

    AssetDownloadWorld() : AssetDownloadWorld(Options{}) {}
    explicit AssetDownloadWorld(Options options)
        : m_booted(BootedFramework::Options{std::move(options.notStored),
                                            Fixture(m_folder, options.tornMaster),
                                            std::move(options.settings)}),
          m_webClient(std::make_shared<PrefixRedirect>(
              Platform::Net::WebClient::Instance(),
              Infrastructure::Repository::AssetBundleRepository::AssetBundleRepositoryImpl::ServerPath(),
              m_booted.Server().BaseUrl() + "/")),
          m_databases(
              Infrastructure::DB::DatabaseFolders{m_folder.Path() / "files",
                                                  SampleDatabasePath("master").parent_path().string()},
              std::make_shared<KestroFramework::AssetBundles::KestroAssetBundleSource>()),
          m_savedVersion(Infrastructure::Asset::Version::Instance().Value()) {
        Infrastructure::Asset::Version::Instance().SetValue("1.0.0");
    }
    ~AssetDownloadWorld() { Infrastructure::Asset::Version::Instance().SetValue(m_savedVersion); }
    AssetDownloadWorld(const AssetDownloadWorld&) = delete;
    AssetDownloadWorld& operator=(const AssetDownloadWorld&) = delete;

    BootedFramework& Booted() noexcept { return m_booted; }
    FakeContentServer& Server() noexcept { return m_booted.Server(); }

    // Steps frames until task ends; its result, or its fault rethrown.
    template <class T>
    T Run(Platform::Task<T> task) {
        if (!m_booted.StepUntil([&] { return task.IsCompleted(); })) {
            throw Platform::InvalidOperationException("the task did not end");
        }
        return task.Result();
    }
    void OpenLocalDatabases() {
        Platform::Task<void> opening =
            Infrastructure::DB::Connection::Initialize(Infrastructure::DB::From::Local);
        if (!m_booted.StepUntil([&] { return opening.IsCompleted(); }) ||
            !opening.IsCompletedSuccessfully()) {
            throw Platform::InvalidOperationException("the sample databases did not open");
        }
    }
    int ListRequests(const std::string& identity) {
        return Server().RequestCount(Server().ListPath(identity));
    }
    int PackageRequests(const std::string& identity, const std::string& package) {
        return Server().RequestCount(Server().PackagePath(identity, package));
    }
    // The listed bytes of these packages of identity.
    std::int64_t ListedBytes(const std::string& identity, const std::vector<std::string>& packages) {
        std::int64_t total = 0;
        for (const auto& info : BootedFramework::ListOf(Server(), identity).assetBundles) {
            if (std::find(packages.begin(), packages.end(), info.bundleName) != packages.end()) {
                total += info.size;
            }
        }
        return total;
    }

private:
    static std::filesystem::path Fixture(const TempDirectory& folder, bool tornMaster) {
        namespace fs = std::filesystem;
        const fs::path root = folder.Path() / "fixture";
        fs::copy(FakeContentServer::DefaultFixture(), root, fs::copy_options::recursive);
        for (const std::string name : {"master", "resource"}) {
            const fs::path target = root / "main_assets" / name / (name + ".bytes");
            fs::create_directories(target.parent_path());
            fs::copy_file(SampleDatabasePath(name), target);
            if (tornMaster && name == "master") {
                fs::resize_file(target, fs::file_size(target) / 2);
            }
        }
        for (const std::string name :
             {"voice_story_010101_01", "voice_story_010101_02", "voice_story_010201_01"}) {
            fs::create_directories(root / "voice_assets" / name);
            std::ofstream(root / "voice_assets" / name / (name + ".bytes")) << name;
        }
        return root;
    }

    TempDirectory m_folder;
    BootedFramework m_booted;
    Platform::Net::ScopedWebClientForTesting m_webClient;
    Infrastructure::DB::Connection::TestScope m_databases;
    std::string m_savedVersion;
};

}  // namespace VRDA::Tests::Support
