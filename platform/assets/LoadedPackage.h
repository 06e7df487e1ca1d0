#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/PackageFormat.h"

namespace Platform::Assets {

// Turns the body of one package entry into an object of one type; answers null when the entry's
// kind does not make that type. Throws when the body does not decode.
using AssetDecoder =
    std::function<std::shared_ptr<void>(const PackageEntry& entry, std::vector<std::uint8_t> body)>;

// The object types a package entry can be loaded as, with their decoders.
class AssetDecoders {
public:
    static void Register(std::type_index type, AssetDecoder decoder);
    // Null when no decoder knows the type.
    static const AssetDecoder* Find(std::type_index type);
};

// A package opened into memory, checked whole. Loads run on the thread pool and may be asked from
// any thread; every object loaded from the package is destroyed with it by Unload(true).
class LoadedPackage : public std::enable_shared_from_this<LoadedPackage> {
public:
    // Throws PackageFormatException for bytes that are not a sound package. pin is held as long as
    // the package is open (the disk cache counts its open packages with it).
    static std::shared_ptr<LoadedPackage> FromBytes(std::string name, std::vector<std::uint8_t> bytes,
                                                    std::shared_ptr<void> pin = nullptr);
    // Reads the file as a bounded read does: what stands there and is no regular file (a FIFO, a
    // device, a folder) is refused unread with a FormatException, without waiting on it, as is a file
    // of more than size bytes when size is given; one of fewer is a PackageFormatException, cut short.
    // Throws IOException when the file cannot be read.
    static std::shared_ptr<LoadedPackage> FromFile(std::string name, const std::filesystem::path& file,
                                                   std::optional<std::uint64_t> size = std::nullopt,
                                                   std::shared_ptr<void> pin = nullptr);

    const std::string& Name() const noexcept { return m_name; }
    const PackageIndex& Index() const noexcept { return m_index; }
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view assetName) const { return m_index.Find(assetName) != nullptr; }

    // Starts the load of assetName as T on the thread pool.
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string assetName) {
        return LoadAssetAsync(std::move(assetName), typeid(T));
    }
    // life: what the object's handles follow; by default the package's own, so Unload(true) destroys it.
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string assetName, std::type_index type,
                                                 std::shared_ptr<AssetLife> life = nullptr);
    // The same load in the caller's thread.
    AssetHandle LoadAsset(const std::string& assetName, std::type_index type, std::string* error = nullptr,
                          std::shared_ptr<AssetLife> life = nullptr);

    // Closes the package; with unloadAllLoadedObjects every object loaded from it answers
    // "destroyed" from now on. Later loads answer none.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const;

private:
    LoadedPackage() = default;
    // A template with the text of the skeleton and animator entries it names beside it.
    std::shared_ptr<void> LoadTemplate(const PackageEntry& entry) const;

    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
    PackageIndex m_index;
    std::shared_ptr<void> m_pin;
    mutable std::mutex m_mutex;
    std::shared_ptr<AssetLife> m_life = std::make_shared<AssetLife>();
    bool m_unloaded = false;
};

}  // namespace Platform::Assets
