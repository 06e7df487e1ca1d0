#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/PackageBuilder.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace VRDA::Tests::Support {

// The content server on loopback HTTP: package lists and packages at
// <BaseUrl()>/<identity>/Android/<version>/<identity>.json and .../<package>, packed by the real pack
// tool from a fixture folder of list folders (tests/support/content/fixture by default: main_assets
// with "common" and "title" (which depends on "common"), music_assets and voice_assets, one text
// asset each). A path can be made to answer wrong bytes, 404, never, or a trickle; every reply can carry a
// "resversion" header; requests are counted per path.
class FakeContentServer {
public:
    enum class Mode {
        Normal,
        // A package's bytes with one changed, so its CRC no longer matches; a list's text cut short.
        WrongCrc,
        NotFound,
        // Holds the request until the server goes.
        NeverAnswer,
        // The right bytes, ten a second, until they are all sent or the server goes.
        Trickle,
    };

    static std::filesystem::path DefaultFixture();

    // Packs every list folder of fixture at version.
    explicit FakeContentServer(std::filesystem::path fixture = DefaultFixture(),
                               std::string version = "1.0.0");
    ~FakeContentServer();
    FakeContentServer(const FakeContentServer&) = delete;
    FakeContentServer& operator=(const FakeContentServer&) = delete;

    // Packs the list folder of another fixture as identity at version, beside what is there.
    void AddVersion(const std::filesystem::path& listFolder, const std::string& identity,
                    const std::string& version);

    // Scheme and host, the lists' download base URL.
    std::string BaseUrl() const;
    std::string ListPath(const std::string& identity, const std::string& version = "1.0.0") const;
    std::string PackagePath(const std::string& identity, const std::string& package,
                            const std::string& version = "1.0.0") const;
    std::string Url(const std::string& path) const { return m_http.Url(path); }

    // The packages of a packed list, as its list names them.
    const std::vector<Platform::Assets::PackedPackage>& Packages(const std::string& identity,
                                                                 const std::string& version = "1.0.0") const;
    const Platform::Assets::PackedPackage& Package(const std::string& identity, const std::string& package,
                                                   const std::string& version = "1.0.0") const;

    // Answers path with body (status 200) in place of what was packed, as a server with other content would.
    void ServeText(const std::string& path, std::string body);
    void SetMode(const std::string& path, Mode mode);
    void SetModeForAll(Mode mode);
    // Sent as "resversion" on every reply from now on; none stops it.
    void SetResVersion(std::optional<std::string> value);

    int RequestCount(const std::string& path) const;
    int TotalRequests() const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    TempDirectory m_root;
    std::map<std::string, std::vector<Platform::Assets::PackedPackage>> m_packages;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_stopping = false;
    std::map<std::string, Mode> m_modes;
    std::map<std::string, std::string> m_texts;
    std::optional<Mode> m_modeForAll;
    std::optional<std::string> m_resVersion;
    std::map<std::string, int> m_counts;
    int m_total = 0;
    // Last, so it stops first when the server goes.
    LoopbackHttpServer m_http;
};

}  // namespace VRDA::Tests::Support
