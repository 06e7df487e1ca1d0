#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/assets/AssetHandle.h"

namespace Platform::Assets {

// The resources built into the app: one package shipped with it ("resources.vpk" in the shipped
// assets folder, else the one the build made), loaded by path ("BuildManifest", "Sounds/SE/...").
// Each load makes its own object, which UnloadAsset destroys alone.
class Resources {
public:
    static constexpr const char* PACKAGE_FILE_NAME = "resources.vpk";

    static std::filesystem::path PackagePath();
    // Tests point the resources at a package of their own; none puts the shipped one back.
    static void SetPackagePathForTesting(std::optional<std::filesystem::path> path);

    template <class T>
    static std::shared_ptr<AssetRequest> LoadAsync(std::string path) {
        return LoadAsync(std::move(path), typeid(T));
    }
    // Completes with no asset when the path is not there, is of another type, or the package is
    // missing or damaged (Error() says which).
    static std::shared_ptr<AssetRequest> LoadAsync(std::string path, std::type_index type);
    // The same load in the caller's thread; null when there is none.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return LoadHandle(path, typeid(T)).template As<T>();
    }
    static AssetHandle LoadHandle(const std::string& path, std::type_index type,
                                  std::string* error = nullptr);

    static void UnloadAsset(const AssetHandle& asset);
};

}  // namespace Platform::Assets
