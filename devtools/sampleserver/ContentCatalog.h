#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace VRDA::DevTools::SampleServer {

class SampleWorld;

// The content the server hands out: the three package lists with their packages, at
// "/<identity>/Android/<version>/<identity>.json" and ".../<package>". The lists and packages are the
// ones the build packs (the placeholder content of the sample world); "main_assets" also carries
// "master" and "resource", packed here from the world's databases. Only names the catalog holds are
// served, so a request path never becomes a file path.
class ContentCatalog {
public:
    static constexpr const char* PLATFORM = "Android";
    static inline const std::vector<std::string> IDENTITIES{"main_assets", "music_assets", "voice_assets"};

    // builtFolder holds what the build packed: <identity>/Android/<version>/. The served copies go
    // to folder.
    ContentCatalog(const std::filesystem::path& builtFolder, const SampleWorld& world,
                   const std::filesystem::path& folder);

    // Where the bytes at a request path are: the file, and the offset of the byte served changed
    // (a package damaged on purpose), if any.
    struct Located {
        std::filesystem::path file;
        std::optional<std::uint64_t> changedAt;
    };
    // None for a name the catalog does not hold.
    std::optional<Located> Locate(const std::string& path) const;
    // The bytes at a request path, or none for a name the catalog does not hold.
    std::optional<std::string> Serve(const std::string& path) const;

    // The version the list of identity is served at now: at first the client's own asset version.
    std::string Version(const std::string& identity) const;
    // "/<identity>/Android/<version>/<identity>.json" of the version served now.
    std::string ListPath(const std::string& identity) const;
    std::string PackagePath(const std::string& identity, const std::string& package) const;

    // Serves the same packages as a new version of the list, which becomes the one served now.
    void PublishVersion(const std::string& identity, const std::string& version);
    // Serves the package with one byte changed, so it no longer matches the CRC of its list.
    void CorruptPackage(const std::string& identity, const std::string& package);

private:
    std::string Root(const std::string& identity, const std::string& version) const;

    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    // Request path to served file.
    std::map<std::string, std::filesystem::path> m_files;
    std::map<std::string, std::string> m_versions;
    std::set<std::string> m_corrupted;
};

}  // namespace VRDA::DevTools::SampleServer
