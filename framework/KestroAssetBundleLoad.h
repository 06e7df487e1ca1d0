#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/AssetBundles/AssetBundleLoadError.h"
#include "framework/Kestro.h"
#include "platform/assets/AssetHandle.h"

namespace KestroFramework {

// Kestro::AssetBundle_LoadAsset for an asset type named in the code: loadSucceeded receives the
// object as a T.
template <class T>
void AssetBundle_LoadAsset(
    const std::string& assetName,
    std::function<void(const std::string& assetName, std::shared_ptr<T> asset)> loadSucceeded,
    Kestro::AssetLoadFailed loadFailed) {
    Kestro::AssetBundle_LoadAsset(
        assetName, typeid(T),
        [loadSucceeded = std::move(loadSucceeded)](const std::string& name,
                                                   const Platform::Assets::AssetHandle& asset) {
            loadSucceeded(name, asset.As<T>());
        },
        std::move(loadFailed));
}

}  // namespace KestroFramework
