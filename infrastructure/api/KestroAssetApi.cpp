/*
 * Finds an asset package by resource id in the stored lists and loads the first asset it names. A
 * request runs inside Guarded, looks up the name, and then starts a coroutine that waits for the
 * framework's callback. There are three outcomes besides a loaded asset: a default answer when
 * there is nothing to load, a success holding null when a sprite, clip or text fails to load, and
 * a faulted task for broken package data or an unusable template.
 */
#include "infrastructure/api/KestroAssetApi.h"

#include <memory>
#include <utility>

#include "framework/AssetBundles/AssetBundleLoadError.h"
#include "framework/Kestro.h"
#include "framework/KestroAssetBundleLoad.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Templates.h"

namespace VRDA::Infrastructure::Api {
namespace {

using KestroFramework::Kestro;
using KestroFramework::AssetBundles::AssetBundleList;

// The first asset of the package named resourceId in the list; none when the list is not stored.
std::optional<std::string> AssetName(const char* listName, const std::string& resourceId) {
    const auto list = KestroAssetApi::GetAssetBundleList(listName);
    if (!list) {
        return std::nullopt;
    }
    const auto info = KestroAssetApi::GetAssetBundleInfo(*list, resourceId);
    // GetAssetBundleInfo returns an empty record when nothing matches, so an empty bundleName
    // means the package was not found.
    if (info.bundleName.empty()) {
        throw Platform::InvalidOperationException("no package " + resourceId + " in " + listName);
    }
    if (info.assetNames.empty()) {
        throw Platform::InvalidOperationException("package " + resourceId + " lists no asset");
    }
    return info.assetNames.front();
}

// One load: the framework calls exactly one of its callbacks on the main thread; the wait checks
// once per frame.
template <class T>
struct Completion {
    // Set by both callbacks, since the wait ends on this flag and not on the asset.
    bool completed = false;
    // Stays null when the load fails, which is how the failure reaches the caller of Load.
    std::shared_ptr<T> asset;
};

// Turns the framework's callback style into a task. A failed load is logged and gives null instead
// of throwing, so each caller decides whether null is acceptable.
template <class T>
Platform::Task<std::shared_ptr<T>> Load(std::string assetName) {
    // Shared by both callbacks, the wait condition and this coroutine, so the state lives as long
    // as any of them may still touch it.
    auto completion = std::make_shared<Completion<T>>();
    KestroFramework::AssetBundle_LoadAsset<T>(
        assetName,
        [completion](const std::string&, std::shared_ptr<T> asset) {
            completion->asset = std::move(asset);
            completion->completed = true;
        },
        [completion](const std::string& name, KestroFramework::AssetBundles::AssetBundleLoadError error,
                     const std::string& reason, KestroFramework::KestroStatus) {
            Platform::Log::Error("アセット読み込み失敗 : " + name +
                                 " err:" + std::string(KestroFramework::AssetBundles::ToString(error)) +
                                 " reason:" + reason);
            // Without this, a failed load would leave the coroutine waiting forever.
            completion->completed = true;
        });
    auto waiting = Platform::Engine::WaitUntil([completion] { return completion->completed; });
    co_await waiting;
    co_return completion->asset;
}

template <class T>
using Answer = IAssetApi::Answer<T>;
template <class T>
using Success = ::VRDA::Infrastructure::Response::Response<std::shared_ptr<T>>;

// The asset is loaded as a texture and wrapped in a sprite afterwards. A null texture skips Create
// and gives a success holding null.
Platform::Task<Answer<Platform::Assets::Sprite>> LoadSprite(std::string assetName) {
    auto loading = Load<Platform::Assets::Texture2D>(std::move(assetName));
    const auto texture = co_await loading;
    // The whole texture, pivot at its centre, the default pixels per unit.
    co_return Success<Platform::Assets::Sprite>::Success(texture ? Platform::Assets::Sprite::Create(texture)
                                                                 : nullptr);
}

// For types that need no work after loading; null from a failed load is passed on inside a
// success.
template <class T>
Platform::Task<Answer<T>> LoadPlain(std::string assetName) {
    auto loading = Load<T>(std::move(assetName));
    co_return Success<T>::Success(co_await loading);
}

Platform::Task<Answer<Platform::Assets::TemplateReference>> LoadTemplate(std::string assetName) {
    // The name is copied, not moved, because the error message below still needs it.
    auto loading = Load<Platform::Assets::TemplateReference>(assetName);
    const auto reference = co_await loading;
    if (!reference) {
        throw Platform::InvalidOperationException("the template " + assetName + " did not load");
    }
    // Checked at load time, so a template that cannot be built fails here with its name and not
    // later when it is used.
    if (!Platform::Engine::Templates::Contains(reference->TemplateName())) {
        throw Platform::InvalidOperationException("the template " + reference->TemplateName() +
                                                  " has no builder");
    }
    co_return Success<Platform::Assets::TemplateReference>::Success(reference);
}

// An already finished task with a default answer, used when there is no asset to load; no frame is
// waited.
template <class T>
Platform::Task<Answer<T>> Nothing() {
    return Platform::Tasks::FromResult(Answer<T>());
}

// The name lookup runs before any coroutine exists, so its exceptions would escape directly to the
// caller. Catching them here lets callers handle them in one place, by awaiting the task. The
// start function runs before Guarded returns, which is why the lambdas passed in may capture the
// resource id by reference.
template <class T, class Start>
Platform::Task<Answer<T>> Guarded(Start start) {
    try {
        return start();
    } catch (...) {
        return Platform::Tasks::FromException<Answer<T>>(std::current_exception());
    }
}

}  // namespace

// The name must match exactly, and the search stops at the first hit.
std::optional<AssetBundleList> KestroAssetApi::GetAssetBundleList(const std::string& assetBundleListName) {
    for (auto& list : Kestro::AssetBundle_AssetBundleLists()) {
        if (list.identity == assetBundleListName) {
            return std::move(list);
        }
    }
    return std::nullopt;
}

KestroFramework::AssetBundles::AssetBundleInfo KestroAssetApi::GetAssetBundleInfo(
    const AssetBundleList& abList, const std::string& bundleName) {
    for (const auto& info : abList.assetBundles) {
        if (info.bundleName == bundleName) {
            return info;
        }
    }
    // Callers recognise a miss by the empty bundleName of this record.
    return {};
}

Platform::Task<IAssetApi::Answer<Platform::Assets::Sprite>> KestroAssetApi::GetSprite(
    std::string resourceId) {
    return Guarded<Platform::Assets::Sprite>([&] {
        auto name = AssetName(MainAssetsName, resourceId);
        // No name means that the main list itself is not stored; a stored list without the package
        // has already thrown in AssetName.
        return name ? LoadSprite(std::move(*name)) : Nothing<Platform::Assets::Sprite>();
    });
}

Platform::Task<IAssetApi::Answer<Platform::Assets::AudioClip>> KestroAssetApi::GetAudioClip(
    std::string resourceId) {
    return Guarded<Platform::Assets::AudioClip>([&] {
        // The order sets the priority: a package present in both the main and the music list is
        // taken from the main list. A list that is not stored is skipped.
        for (const char* listName : {MainAssetsName, MusicAssetsName, VoiceAssetsName}) {
            const auto list = GetAssetBundleList(listName);
            if (!list) {
                continue;
            }
            const auto info = GetAssetBundleInfo(*list, resourceId);
            if (info.bundleName.empty()) {
                // A miss only moves on to the next list. An id found in none of them therefore
                // gives the default answer, where GetSprite would fault.
                continue;
            }
            if (info.assetNames.empty()) {
                throw Platform::InvalidOperationException("package " + resourceId + " lists no asset");
            }
            if (info.assetNames.front().empty()) {
                // The package was found but its first asset has no name, so the search ends with
                // the default answer and later lists are not tried.
                break;
            }
            return LoadPlain<Platform::Assets::AudioClip>(info.assetNames.front());
        }
        return Nothing<Platform::Assets::AudioClip>();
    });
}

Platform::Task<IAssetApi::Answer<Platform::Assets::TextAsset>> KestroAssetApi::GetTextAsset(
    std::string resourceId) {
    return Guarded<Platform::Assets::TextAsset>([&] {
        auto name = AssetName(MainAssetsName, resourceId);
        // A failed load still answers success with a null text, unlike the default answer for a
        // list that is not stored.
        return name ? LoadPlain<Platform::Assets::TextAsset>(std::move(*name))
                    : Nothing<Platform::Assets::TextAsset>();
    });
}

Platform::Task<IAssetApi::Answer<Platform::Assets::TemplateReference>> KestroAssetApi::GetPrefab(
    std::string resourceId) {
    return Guarded<Platform::Assets::TemplateReference>([&] {
        auto name = AssetName(MainAssetsName, resourceId);
        // Goes through LoadTemplate, so here a failed load faults the task instead of answering
        // null.
        return name ? LoadTemplate(std::move(*name)) : Nothing<Platform::Assets::TemplateReference>();
    });
}

}  // namespace VRDA::Infrastructure::Api
