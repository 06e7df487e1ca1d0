#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/animation/PackagedTemplates.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/AssetLoadTable.h"

namespace VRDA::Infrastructure::Api {
class IAssetApi;
}

namespace VRDA::UI::Project {

using Sprite = Platform::Assets::Sprite;
using AudioClip = Platform::Assets::AudioClip;
using TextAsset = Platform::Assets::TextAsset;
using TemplateReference = Platform::Assets::TemplateReference;

// One cached asset of whichever type; a null pointer is an empty entry, which no reader takes for
// an asset.
using AssetObject = std::variant<std::shared_ptr<Sprite>, std::shared_ptr<AudioClip>,
                                 std::shared_ptr<TextAsset>, std::shared_ptr<TemplateReference>>;

enum class LoadShape { Package, Switchable, BuiltIn, TitleBg, TitleBgm, TitleCallVoice, SceneBgm };
enum class AssetResult { Sprite, AudioClip, TextAsset, TemplateReference };

class AssetLoader;

// One row of the typed loads (AssetLoadTable.h), with a call of its operation that hands back the
// asset as an AssetObject.
struct TypedLoad {
    const char* operation;
    AssetResult result;
    const char* kind;
    LoadShape shape;
    const char* folder;
    Platform::Task<AssetObject> (*invoke)(AssetLoader& loader, std::string id);
};

// The one door to pictures, sounds, texts and object templates by resource id: from the downloaded
// packages through the asset facade, or from the built-in resources (local-load mode and a few fixed
// assets). Everything fetched stays in one cache until the next scene change; at most
// LOAD_PARALLEL_MAX loads hold a slot at once, the others try again at the next post-late-update
// step. Main thread only.
class AssetLoader {
public:
    static constexpr std::size_t LOAD_PARALLEL_MAX = 20;

    // Where package loads go and how a cleared entry's package is released; the defaults of the
    // scene root are the API manager's asset facade and the framework's in-memory packages.
    struct Links {
        std::function<Infrastructure::Api::IAssetApi&()> assetApi;
        std::function<void(const std::string& bundleName)> unloadPackage;
    };

    explicit AssetLoader(Links links);
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    void SetEnabledLocalLoad(bool enabled) noexcept { m_isLocalLoad = enabled; }
    bool IsEnabledLocalLoad() const noexcept { return m_isLocalLoad; }

    // Drops every entry but the scene music's and releases the packages of those dropped.
    void CacheClear();
    // Drops the entry and releases the package of that name, cached or not.
    void Unload(std::string resourceId);

    // Never wait and never load: the entry of the id when it is an asset of that type.
    std::shared_ptr<Sprite> GetSpriteFromCache(const std::string& resourceId) const;
    std::shared_ptr<AudioClip> GetAudioClipFromCache(const std::string& resourceId) const;
    std::shared_ptr<TemplateReference> GetPrefabFromCache(const std::string& resourceId) const;
    // An instance of the cached template of the id, with the skeleton and animator states its package
    // carries (Platform::Animation::PackagedTemplates); null when no template of the id is cached.
    // Throws as PackagedTemplates::Instantiate does, for a builder that makes no skeleton component.
    Platform::Engine::GameObject* InstantiatePrefab(const std::string& resourceId,
                                                    Platform::Engine::GameObject* parent = nullptr,
                                                    bool keepWorldPosition = false) const;

    // The next cache clear drops the scene music with the rest.
    void RemoveCachedSceneBgm() { m_cachedSceneBgmResourceId.clear(); }
    const std::string& CachedSceneBgmResourceId() const noexcept { return m_cachedSceneBgmResourceId; }

    std::size_t CacheCount() const noexcept { return m_cache.size(); }
    bool IsCached(const std::string& resourceId) const { return m_cache.contains(resourceId); }
    std::size_t LoadingCount() const noexcept { return m_loadingAsset.size(); }

    // The typed loads: each completes with the asset, or with none when it cannot be had.
#define VRDA_DECLARE_ASSET_LOAD(name, R, kind, shape, folder) \
    Platform::Task<std::shared_ptr<R>> name(std::string id);
    VRDA_ASSET_LOADS(VRDA_DECLARE_ASSET_LOAD)
#undef VRDA_DECLARE_ASSET_LOAD

    // Every typed load, in declared order.
    static std::span<const TypedLoad> TypedLoads();

    // A resource id that may be joined to a built-in folder: no separator, "..", NUL or leading "/".
    static bool IsSafeLocalId(const std::string& id);

    // Loads in flight end with the loader: the scene root's teardown leaves some waiting on a frame
    // or an answer, and none may come back to a loader that is gone.
    const std::shared_ptr<Platform::Engine::detail::ObjectLife>& Life() const noexcept {
        return m_lifespan.Life();
    }

private:
    template <class R>
    Platform::Task<std::shared_ptr<R>> Run(const TypedLoad& load, std::string id);
    Platform::Engine::OwnedTask<std::shared_ptr<AudioClip>> LoadSceneBgmClip(std::string id);

    // Completes, once the id is no longer in flight, with its entry (none when it has none).
    Platform::Engine::OwnedTask<std::optional<AssetObject>> GetAssetFromCache(std::string path);
    Platform::Engine::OwnedTask<void> TakeSlot(std::string id);
    void ReleaseSlot(const std::string& id);

    template <class R>
    Platform::Engine::OwnedTask<std::shared_ptr<R>> LoadFromPackage(std::string id);
    template <class R>
    Platform::Engine::OwnedTask<std::shared_ptr<R>> LoadFromLocal(std::string path, std::string id);
    // Caches a loaded asset (an empty one too); false, and nothing cached, for a template whose packaged
    // figure does not read.
    template <class R>
    bool Admit(const std::string& id, const std::shared_ptr<R>& asset);

    Links m_links;
    std::unordered_map<std::string, AssetObject> m_cache;
    std::unordered_map<std::string, Platform::Animation::PackagedTemplates::Data> m_templateData;
    std::vector<std::string> m_loadingAsset;
    std::string m_cachedSceneBgmResourceId;
    bool m_isLocalLoad = false;
    Platform::Engine::Lifespan m_lifespan;
};

}  // namespace VRDA::UI::Project
