/*
 * Lays out a folder of package lists and packages to serve, and answers request paths from a map
 * filled in advance. The constructor copies the built files, repacks the two databases of the
 * world and records each request path with its file. Locate looks a path up, and Serve builds on
 * it to return the bytes. PublishVersion adds paths for a new list version, and CorruptPackage
 * marks a path as damaged. One mutex guards the maps and the set after construction, and is held
 * for lookups and updates but not while files are read or written.
 */
#include "devtools/sampleserver/ContentCatalog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "devtools/sampleserver/SampleWorld.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "infrastructure/net/asset/Version.h"
#include "platform/assets/PackageBuilder.h"
#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace fs = std::filesystem;
using KestroFramework::AssetBundles::AssetBundleInfo;
using KestroFramework::AssetBundles::AssetBundleList;

// Names only the folder the built files are read from; the constructor rewrites each list to
// SERVED_VERSION before it is served.
constexpr const char* BUILT_VERSION = "1.0.0";
// A new client asks for the lists at its own asset version until a reply moves it, and it never
// takes a stored list version below its own; served at any other version, a new player's first
// download would find nothing.
const std::string SERVED_VERSION(Infrastructure::Asset::Version::DefaultValue);

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps every byte as stored, since packages are checked against the CRC in their
    // list.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Platform::IOException("the sample content has no file " + file.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing here brings a failed write, such as a full disk, to light while it can still be
    // thrown; the stream's destructor would drop the error.
    if (!out.flush()) {
        throw Platform::IOException("the sample server cannot write " + file.string());
    }
}

// One database of the world packed as a package of its own, named like its file.
AssetBundleInfo PackDatabase(const fs::path& database, const std::string& name, const fs::path& outFolder,
                             const fs::path& stage) {
    // PackFolder packs a whole folder, so each database gets one holding nothing but itself.
    const fs::path folder = stage / name;
    fs::create_directories(folder);
    fs::copy_file(database, folder / (name + ".db"), fs::copy_options::overwrite_existing);
    const Platform::Assets::PackedPackage packed =
        Platform::Assets::PackFolder(folder, name, outFolder / name);
    // The entry takes its CRC, hash and size from the package just packed, so the list matches the
    // file that is served.
    return AssetBundleInfo(packed.name, packed.assetNames, packed.dependencies, packed.digest.crc,
                           packed.digest.hash.ToString(), static_cast<std::int64_t>(packed.digest.size));
}

}  // namespace

ContentCatalog::ContentCatalog(const fs::path& builtFolder, const SampleWorld& world, const fs::path& folder)
    : m_folder(folder) {
    for (const std::string& identity : IDENTITIES) {
        const fs::path built = builtFolder / identity / PLATFORM / BUILT_VERSION;
        const fs::path out = m_folder / identity / PLATFORM / SERVED_VERSION;
        fs::create_directories(out);
        AssetBundleList list = AssetBundleList::FromJson(ReadFile(built / (identity + ".json")));
        list.version = SERVED_VERSION;
        // This copy comes before the databases are packed, so that for main_assets the packages
        // made from the world replace the built ones in the same folder.
        for (const AssetBundleInfo& bundle : list.assetBundles) {
            fs::copy_file(built / bundle.bundleName, out / bundle.bundleName,
                          fs::copy_options::overwrite_existing);
        }
        if (identity == "main_assets") {
            // The build packs its own databases too; the ones served are those of the world served.
            const fs::path stage = m_folder / "stage";
            for (const char* name : {"master", "resource"}) {
                AssetBundleInfo packed =
                    PackDatabase(world.Folder() / (std::string(name) + ".db"), name, out, stage);
                // An entry of the same name is replaced in place, which keeps the list free of
                // duplicates; a name the build did not list is appended.
                const auto built =
                    std::find_if(list.assetBundles.begin(), list.assetBundles.end(),
                                 [&](const AssetBundleInfo& bundle) { return bundle.bundleName == name; });
                if (built == list.assetBundles.end()) {
                    list.assetBundles.push_back(std::move(packed));
                } else {
                    *built = std::move(packed);
                }
            }
            fs::remove_all(stage);
        }
        WriteFile(out / (identity + ".json"), list.ToJson());
        m_versions[identity] = SERVED_VERSION;
        const std::string root = Root(identity, SERVED_VERSION);
        m_files[root + identity + ".json"] = out / (identity + ".json");
        for (const AssetBundleInfo& bundle : list.assetBundles) {
            m_files[root + bundle.bundleName] = out / bundle.bundleName;
        }
    }
}

std::string ContentCatalog::Root(const std::string& identity, const std::string& version) const {
    return "/" + identity + "/" + PLATFORM + "/" + version + "/";
}

std::optional<ContentCatalog::Located> ContentCatalog::Locate(const std::string& path) const {
    fs::path file;
    bool corrupted = false;
    {
        // The lock covers only the lookups. The file path is copied out, so the size query below
        // runs without holding up other requests.
        std::lock_guard lock(m_mutex);
        const auto found = m_files.find(path);
        if (found == m_files.end()) {
            return std::nullopt;
        }
        file = found->second;
        corrupted = m_corrupted.count(path) != 0;
    }
    std::optional<std::uint64_t> changedAt;
    if (corrupted) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file, error);
        if (!error && size > 0) {
            // The middle byte is the one changed: a file of 1001 bytes gets offset 500. An empty
            // file, or one whose size cannot be read, gets no offset.
            changedAt = size / 2;
        }
    }
    return Located{std::move(file), changedAt};
}

std::optional<std::string> ContentCatalog::Serve(const std::string& path) const {
    const std::optional<Located> located = Locate(path);
    if (!located) {
        return std::nullopt;
    }
    std::string bytes = ReadFile(located->file);
    // The file is read separately from the size query in Locate, so the offset is checked again
    // against the bytes actually read.
    if (located->changedAt && *located->changedAt < bytes.size()) {
        char& changed = bytes[static_cast<std::size_t>(*located->changedAt)];
        // XOR with a nonzero value always gives a different byte, 0x00 becoming 0x5A. Only the
        // copy in memory changes.
        changed = static_cast<char>(changed ^ 0x5A);
    }
    return bytes;
}

std::string ContentCatalog::Version(const std::string& identity) const {
    // The mutex is not recursive, so ListPath and PackagePath, which come through here, must be
    // called without holding it.
    std::lock_guard lock(m_mutex);
    const auto found = m_versions.find(identity);
    if (found == m_versions.end()) {
        throw Platform::ArgumentException("no package list " + identity);
    }
    return found->second;
}

std::string ContentCatalog::ListPath(const std::string& identity) const {
    return Root(identity, Version(identity)) + identity + ".json";
}

std::string ContentCatalog::PackagePath(const std::string& identity, const std::string& package) const {
    return Root(identity, Version(identity)) + package;
}

void ContentCatalog::PublishVersion(const std::string& identity, const std::string& version) {
    if (version.empty() || version.find_first_not_of("0123456789.") != std::string::npos) {
        throw Platform::ArgumentException("a list version is digits and dots: " + version);
    }
    const std::string current = ListPath(identity);
    // A served identity always has its current list in m_files, so the result holds a value.
    const std::optional<std::string> text = Serve(current);
    AssetBundleList list = AssetBundleList::FromJson(*text);
    list.version = version;
    const fs::path out = m_folder / identity / PLATFORM / version;
    fs::create_directories(out);
    WriteFile(out / (identity + ".json"), list.ToJson());
    // Taken only now, because ListPath and Serve lock the same mutex themselves.
    std::lock_guard lock(m_mutex);
    const std::string oldRoot = Root(identity, m_versions[identity]);
    const std::string root = Root(identity, version);
    m_files[root + identity + ".json"] = out / (identity + ".json");
    for (const AssetBundleInfo& bundle : list.assetBundles) {
        // No package is copied: the new path leads to the file the old one does. Old paths stay in
        // the map, so a client still on the earlier list can go on downloading. Damage is marked
        // by path and does not carry over to the new version.
        m_files[root + bundle.bundleName] = m_files.at(oldRoot + bundle.bundleName);
    }
    m_versions[identity] = version;
}

void ContentCatalog::CorruptPackage(const std::string& identity, const std::string& package) {
    const std::string path = PackagePath(identity, package);
    std::lock_guard lock(m_mutex);
    if (m_files.count(path) == 0) {
        throw Platform::ArgumentException("no package " + path);
    }
    m_corrupted.insert(path);
}

}  // namespace VRDA::DevTools::SampleServer
