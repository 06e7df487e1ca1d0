#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/AssetBundles/AssetBundleLoadError.h"
#include "framework/Kestro.h"
#include "platform/assets/AssetHandle.h"

namespace KestroFramework {

namespace detail {
// The readable full name of a type, for the failure text.
inline std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    std::free(readable);
    return name;
}
}  // namespace detail

// Completes a load of a built-in resource: waits frame by frame until the request is done, then calls
// exactly one of succeeded and loadFailed. A name the resources do not hold is NotContained; one they
// hold as another kind is NullAssetFound.
template <class T>
Kestro::Routine Kestro::RequestCoroutine(
    std::string assetName, std::shared_ptr<Platform::Assets::AssetRequest> request,
    std::function<void(const std::string&, std::shared_ptr<T>)> succeeded,
    std::function<void(const std::string&, AssetBundles::AssetBundleLoadError, const std::string&,
                       KestroStatus)>
        loadFailed) {
    while (request && !request->IsDone()) {
        co_yield Platform::Engine::Wait::NextFrame();
    }
    std::shared_ptr<T> asset = request ? request->Asset().template As<T>() : nullptr;
    if (asset) {
        if (succeeded) {
            succeeded(assetName, std::move(asset));
        }
        co_return;
    }
    if (!loadFailed) {
        co_return;
    }
    if (request && request->NameFound()) {
        loadFailed(
            assetName, AssetBundles::AssetBundleLoadError::NullAssetFound,
            "loaded assetName:" + assetName + " type:" + detail::TypeName(typeid(T)) +
                " is null. maybe type does not matched. please check asset type and that bundle contains "
                "this asset.",
            KestroStatus());
    } else {
        loadFailed(assetName, AssetBundles::AssetBundleLoadError::NotContained,
                   "searching asset name:" + assetName +
                       " is not contained by any AssetBundles in all AssetBundleList.",
                   KestroStatus());
    }
}

}  // namespace KestroFramework
