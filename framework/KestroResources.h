#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/Kestro.h"
#include "framework/KestroRequestCoroutine.h"
#include "platform/assets/Resources.h"

namespace KestroFramework {

// Loads a built-in resource of kind T on a worker and answers on a later frame: succeeded with the
// asset, or failed with NotContained (no such name) or NullAssetFound (another kind).
template <class T>
void Kestro::Resources_LoadAsset(std::string assetPath,
                                 std::function<void(const std::string&, std::shared_ptr<T>)> succeeded,
                                 std::function<void(const std::string&, AssetBundles::AssetBundleLoadError,
                                                    const std::string&, KestroStatus)>
                                     failed) {
    std::shared_ptr<Platform::Assets::AssetRequest> request =
        Platform::Assets::Resources::LoadAsync<T>(assetPath);
    auto remembered = [request, succeeded = std::move(succeeded)](const std::string& path,
                                                                  std::shared_ptr<T> asset) {
        RememberBuiltInResource(asset, request);
        if (succeeded) {
            succeeded(path, std::move(asset));
        }
    };
    Mainthread_Commit(
        RequestCoroutine<T>(std::move(assetPath), request, std::move(remembered), std::move(failed)));
}

}  // namespace KestroFramework
