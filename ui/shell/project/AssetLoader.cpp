/*
 * Loads sprites, sound clips, texts and templates by id, through the asset facade or from built-in
 * resources, into one cache keyed by id. The public loads are generated from VRDA_ASSET_LOADS;
 * each passes its row to Run, which picks the source by shape. Both sources then take the same
 * path: wait while the id is in flight, look in the cache, take a slot, load, admit the result,
 * release the slot. The cache getters and InstantiatePrefab start no load, so one must have
 * finished before they find anything.
 */
#include "ui/shell/project/AssetLoader.h"

#include <algorithm>
#include <array>
#include <exception>
#include <typeindex>
#include <utility>

#include "framework/Kestro.h"
#include "infrastructure/api/IAssetApi.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/animation/PackagedTemplates.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "ui/api/ApiLinks.h"

namespace VRDA::UI::Project {
namespace {

using Infrastructure::Api::IAssetApi;
using Platform::Task;
using Platform::Engine::LoopTiming;
using Platform::Engine::OwnedTask;

// The title's built-in defaults.
constexpr const char* DEFAULT_BG_NAME = "title_bg";
constexpr const char* DEFAULT_BGM_NAME = "music_title_theme";
// The size has to match the names: spare elements would be empty views, and those would match an
// empty id in Run's search.
constexpr std::array<std::string_view, 15> DEFAULT_TITLE_CALL_VOICE_NAMES = {
    "voice_tit_00101", "voice_tit_00102", "voice_tit_00103", "voice_tit_00104", "voice_tit_00105",
    "voice_tit_00106", "voice_tit_00107", "voice_tit_00108", "voice_tit_00109", "voice_tit_00110",
    "voice_tit_00111", "voice_tit_00112", "voice_tit_00113", "voice_tit_00114", "voice_tit_00115"};

// Null when the entry holds another type. The cache key carries no type, so an id cached as a
// Sprite and then asked for as an AudioClip gives null.
template <class R>
std::shared_ptr<R> AsType(const AssetObject& entry) {
    const auto* held = std::get_if<std::shared_ptr<R>>(&entry);
    return held ? *held : nullptr;
}

// False for an entry that is present but holds a null pointer, which is how an empty success is
// cached.
bool IsAsset(const AssetObject& entry) {
    return std::visit([](const auto& pointer) { return pointer != nullptr; }, entry);
}

// Maps a result type to its facade call. The primary template has no body, so a type without a
// specialisation fails to compile.
template <class R>
struct Facade;
template <>
struct Facade<Sprite> {
    static Task<IAssetApi::Answer<Sprite>> Call(IAssetApi& api, std::string id) {
        return api.GetSprite(std::move(id));
    }
};
template <>
struct Facade<AudioClip> {
    static Task<IAssetApi::Answer<AudioClip>> Call(IAssetApi& api, std::string id) {
        return api.GetAudioClip(std::move(id));
    }
};
template <>
struct Facade<TextAsset> {
    static Task<IAssetApi::Answer<TextAsset>> Call(IAssetApi& api, std::string id) {
        return api.GetTextAsset(std::move(id));
    }
};
template <>
struct Facade<TemplateReference> {
    static Task<IAssetApi::Answer<TemplateReference>> Call(IAssetApi& api, std::string id) {
        return api.GetPrefab(std::move(id));
    }
};

// What a built-in resource is read as: sprites come from a 2D texture.
template <class R>
struct BuiltIn {
    using Stored = R;
    static std::shared_ptr<R> Make(const Platform::Assets::AssetHandle& handle) { return handle.As<R>(); }
};
template <>
struct BuiltIn<Sprite> {
    using Stored = Platform::Assets::Texture2D;
    static std::shared_ptr<Sprite> Make(const Platform::Assets::AssetHandle& handle) {
        auto texture = handle.As<Platform::Assets::Texture2D>();
        return texture ? Sprite::Create(std::move(texture)) : nullptr;
    }
};

// Takes the task by value, so the coroutine frame keeps it alive while awaiting it. A failed load
// becomes an AssetObject holding a null pointer of type R, which IsAsset reports as false.
template <class R>
Task<AssetObject> Erase(Task<std::shared_ptr<R>> load) {
    auto asset = co_await load;
    co_return AssetObject(std::move(asset));
}

void DefaultUnloadPackage(const std::string& bundleName) {
    KestroFramework::Kestro::AssetBundle_UnloadOnMemoryAssetBundle(bundleName);
}

}  // namespace

AssetLoader::AssetLoader(Links links) : m_links(std::move(links)) {
    if (!m_links.assetApi) {
        throw Platform::ArgumentNullException("assetApi");
    }
    // Filled in once here, so CacheClear and Unload can call it without a check.
    if (!m_links.unloadPackage) {
        m_links.unloadPackage = DefaultUnloadPackage;
    }
}

// LoadFromLocal appends the id to its folder as plain text, so separators, ".." and an embedded
// NUL are refused. "voice_tit_00101" passes; "a/b" and "a..b" do not.
bool AssetLoader::IsSafeLocalId(const std::string& id) {
    return id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
           id.find("..") == std::string::npos && id.find('\0') == std::string::npos;
}

// Spares the entry of the last scene music that loaded. Loads in flight are not stopped, so one
// that finishes after the clear still adds its entry.
void AssetLoader::CacheClear() {
    std::vector<std::string> dropped;
    // Ids are gathered first and erased afterwards, because erasing the current entry here would
    // invalidate the loop's iterator.
    for (const auto& [id, entry] : m_cache) {
        if (id != m_cachedSceneBgmResourceId) {
            dropped.push_back(id);
            m_links.unloadPackage(id);
        }
    }
    for (const auto& id : dropped) {
        m_cache.erase(id);
        m_templateData.erase(id);
    }
}

// The id is taken by value: a reference to the cache's own key would dangle after the first erase,
// with two uses still to come.
void AssetLoader::Unload(std::string resourceId) {
    m_cache.erase(resourceId);
    m_templateData.erase(resourceId);
    // The framework's in-memory table is where every downloaded package is held open, so releasing
    // it there releases the package and the objects loaded from it.
    m_links.unloadPackage(resourceId);
}

std::shared_ptr<Sprite> AssetLoader::GetSpriteFromCache(const std::string& resourceId) const {
    const auto found = m_cache.find(resourceId);
    return found == m_cache.end() ? nullptr : AsType<Sprite>(found->second);
}

std::shared_ptr<AudioClip> AssetLoader::GetAudioClipFromCache(const std::string& resourceId) const {
    const auto found = m_cache.find(resourceId);
    return found == m_cache.end() ? nullptr : AsType<AudioClip>(found->second);
}

std::shared_ptr<TemplateReference> AssetLoader::GetPrefabFromCache(const std::string& resourceId) const {
    const auto found = m_cache.find(resourceId);
    return found == m_cache.end() ? nullptr : AsType<TemplateReference>(found->second);
}

// Puts a finished load into the cache; false means the asset must be treated as failed. A null
// asset is admitted as an empty entry.
template <class R>
bool AssetLoader::Admit(const std::string& id, const std::shared_ptr<R>& asset) {
    if constexpr (std::is_same_v<R, TemplateReference>) {
        if (asset) {
            // Read once here, so a package whose figure does not read fails its load like any other
            // broken asset instead of every instantiation later.
            Platform::Animation::PackagedTemplates::Data data;
            try {
                data = Platform::Animation::PackagedTemplates::Read(*asset);
            } catch (const std::exception& e) {
                Platform::Log::Warning("asset loader: the template " + id + " does not build: " + e.what());
                return false;
            }
            // Two loads of one id can overlap when both passed the cache check while waiting for a
            // slot. The first entry stays, and the parsed data is stored only with the entry it
            // was read from.
            if (m_cache.try_emplace(id, AssetObject(asset)).second) {
                m_templateData.insert_or_assign(id, std::move(data));
            }
            return true;
        }
    }
    m_cache.try_emplace(id, AssetObject(asset));
    return true;
}

// Null when the id is not cached as a template. The data parsed by Admit is reused when present,
// which spares reading the template again for each instance.
Platform::Engine::GameObject* AssetLoader::InstantiatePrefab(const std::string& resourceId,
                                                             Platform::Engine::GameObject* parent,
                                                             bool keepWorldPosition) const {
    const auto reference = GetPrefabFromCache(resourceId);
    if (!reference) {
        return nullptr;
    }
    const auto data = m_templateData.find(resourceId);
    return data == m_templateData.end()
               ? Platform::Animation::PackagedTemplates::Instantiate(*reference, parent, keepWorldPosition)
               : Platform::Animation::PackagedTemplates::Instantiate(*reference, data->second, parent,
                                                                     keepWorldPosition);
}

// Waits a frame at a time until no load of this id is in flight, so a second caller shares the
// first one's result. Nullopt means no entry, as after a failed load, and the caller then loads
// for itself.
OwnedTask<std::optional<AssetObject>> AssetLoader::GetAssetFromCache(std::string path) {
    while (std::find(m_loadingAsset.begin(), m_loadingAsset.end(), path) != m_loadingAsset.end()) {
        auto yield = Platform::Engine::NextFrame(LoopTiming::LateUpdate);
        co_await yield;
    }
    const auto found = m_cache.find(path);
    if (found == m_cache.end()) {
        co_return std::nullopt;
    }
    // Returned as a copy, so the caller's pointer outlives a later cache clear.
    co_return found->second;
}

// There is no suspension between the size check and the push, so two waiters resumed in turn
// cannot both take the last slot.
OwnedTask<void> AssetLoader::TakeSlot(std::string id) {
    while (m_loadingAsset.size() >= LOAD_PARALLEL_MAX) {
        auto yield = Platform::Engine::NextFrame(LoopTiming::LateUpdate);
        co_await yield;
    }
    m_loadingAsset.push_back(std::move(id));
}

// Removes one occurrence only: if the same id is being loaded twice, the other load keeps its
// slot.
void AssetLoader::ReleaseSlot(const std::string& id) {
    const auto found = std::find(m_loadingAsset.begin(), m_loadingAsset.end(), id);
    if (found != m_loadingAsset.end()) {
        m_loadingAsset.erase(found);
    }
}

// Every way out after TakeSlot has to release the slot. An id left in the list would cost a slot
// for good and keep later loads of that id waiting forever in GetAssetFromCache.
template <class R>
OwnedTask<std::shared_ptr<R>> AssetLoader::LoadFromPackage(std::string id) {
    // A C++ string cannot be absent: the empty id stands for no id.
    if (id.empty()) {
        co_return nullptr;
    }
    auto waiting = GetAssetFromCache(id);
    const auto cached = co_await waiting;
    if (cached && IsAsset(*cached)) {
        co_return AsType<R>(*cached);
    }
    auto slot = TakeSlot(id);
    co_await slot;

    IAssetApi::Answer<R> answer;
    try {
        auto call = Facade<R>::Call(m_links.assetApi(), id);
        answer = co_await call;
    } catch (...) {
        ReleaseSlot(id);
        throw;
    }
    if (!answer) {
        ReleaseSlot(id);
        co_return nullptr;
    }
    // The slot stays taken while the error policy runs, so other callers of this id wait for it
    // too. The policy's answer is not used and nothing is cached, so the next call asks the facade
    // again.
    if (!answer->IsSuccess()) {
        try {
            auto policy =
                Api::ApiLinks::ErrorPolicy().ProcError(Infrastructure::Response::ResponseSimple(*answer));
            co_await policy;
        } catch (...) {
            ReleaseSlot(id);
            throw;
        }
        ReleaseSlot(id);
        co_return nullptr;
    }
    std::shared_ptr<R> data = answer->Data();
    // An empty success is cached too: the entry stands for the id until the next clear.
    if (!Admit(id, data)) {
        data = nullptr;
    }
    ReleaseSlot(id);
    co_return data;
}

// Folder and id are joined only for the read; the cache key is the id alone. An id already cached
// from a package therefore answers here without touching the folder.
template <class R>
OwnedTask<std::shared_ptr<R>> AssetLoader::LoadFromLocal(std::string path, std::string id) {
    if (id.empty()) {
        co_return nullptr;
    }
    // Ids come from servers and downloaded scripts: one that could leave its folder reads nothing.
    if (!IsSafeLocalId(id)) {
        Platform::Log::Warning("asset loader: refused the built-in resource id \"" + id + "\" under " + path);
        co_return nullptr;
    }
    auto waiting = GetAssetFromCache(id);
    const auto cached = co_await waiting;
    if (cached && IsAsset(*cached)) {
        co_return AsType<R>(*cached);
    }
    auto slot = TakeSlot(id);
    co_await slot;

    std::shared_ptr<R> asset;
    try {
        // Asks for the stored type, not R: a Sprite is requested as a Texture2D and wrapped by
        // Make.
        auto request = Platform::Assets::Resources::LoadAsync(path + id, typeid(typename BuiltIn<R>::Stored));
        auto reading =
            Platform::Engine::WaitUntil([request] { return request->IsDone(); }, {}, LoopTiming::LateUpdate);
        co_await reading;
        asset = BuiltIn<R>::Make(request->Asset());
    } catch (...) {
        ReleaseSlot(id);
        throw;
    }
    // Unlike a package load, a missing resource leaves no entry, so the next call looks it up
    // again.
    if (asset && !Admit(id, asset)) {
        asset = nullptr;
    }
    ReleaseSlot(id);
    co_return asset;
}

OwnedTask<std::shared_ptr<AudioClip>> AssetLoader::LoadSceneBgmClip(std::string id) {
    auto loading = LoadFromPackage<AudioClip>(id);
    auto clip = co_await loading;
    // A failed load leaves the earlier music spared. Once a new clip is in, the previous one is
    // dropped by the next CacheClear.
    if (clip) {
        m_cachedSceneBgmResourceId = id;
    }
    co_return clip;
}

// Not a coroutine itself: the local-load mode is read during the call, and the exception at the
// end reaches the caller directly instead of through the task.
template <class R>
Task<std::shared_ptr<R>> AssetLoader::Run(const TypedLoad& load, std::string id) {
    if constexpr (std::is_same_v<R, TemplateReference>) {
        // A template load checks that its builder is registered, and packaged figures name these.
        Platform::Animation::PackagedTemplates::RegisterBuilders();
    }
    switch (load.shape) {
        case LoadShape::Package:
            return LoadFromPackage<R>(std::move(id));
        case LoadShape::Switchable:
            return m_isLocalLoad ? LoadFromLocal<R>(load.folder, std::move(id))
                                 : LoadFromPackage<R>(std::move(id));
        case LoadShape::BuiltIn:
            return LoadFromLocal<R>(load.folder, std::move(id));
        default:
            break;
    }
    // The type checks must be compile-time, since a Sprite task could not be returned from the
    // other instantiations.
    if constexpr (std::is_same_v<R, Sprite>) {
        if (load.shape == LoadShape::TitleBg) {
            // An empty id means the default here, so it reads "Images/Title/Bg/title_bg" and is
            // cached as "title_bg".
            return id.empty() || id == DEFAULT_BG_NAME ? LoadFromLocal<Sprite>(load.folder, DEFAULT_BG_NAME)
                                                       : LoadFromPackage<Sprite>(std::move(id));
        }
    }
    if constexpr (std::is_same_v<R, AudioClip>) {
        switch (load.shape) {
            case LoadShape::TitleBgm:
                return id.empty() || id == DEFAULT_BGM_NAME
                           ? LoadFromLocal<AudioClip>(load.folder, DEFAULT_BGM_NAME)
                           : LoadBgm(std::move(id));
            case LoadShape::TitleCallVoice:
                // "voice_tit_00115" is in the list and is read from the built-in folder;
                // "voice_tit_00116" goes to LoadVoice.
                return std::find(DEFAULT_TITLE_CALL_VOICE_NAMES.begin(), DEFAULT_TITLE_CALL_VOICE_NAMES.end(),
                                 id) != DEFAULT_TITLE_CALL_VOICE_NAMES.end()
                           ? LoadFromLocal<AudioClip>(load.folder, std::move(id))
                           : LoadVoice(std::move(id));
            case LoadShape::SceneBgm:
                return LoadSceneBgmClip(std::move(id));
            default:
                break;
        }
    }
    // Reached when a row pairs a shape with the wrong type, such as TitleBg with AudioClip.
    throw Platform::InvalidOperationException(std::string("no load of that shape for ") + load.operation);
}

namespace {

// Expanded from the same list as TYPED_LOADS, so each value is its row's position: LoadSe is 0,
// LoadBgm 1, LoadSceneBgm 2.
enum class TypedLoadIndex : std::size_t {
#define VRDA_ASSET_LOAD_INDEX(name, R, kind, shape, folder) name,
    VRDA_ASSET_LOADS(VRDA_ASSET_LOAD_INDEX)
#undef VRDA_ASSET_LOAD_INDEX
};

template <class R>
constexpr AssetResult ResultOf() {
    if constexpr (std::is_same_v<R, Sprite>) {
        return AssetResult::Sprite;
    } else if constexpr (std::is_same_v<R, AudioClip>) {
        return AssetResult::AudioClip;
    } else if constexpr (std::is_same_v<R, TextAsset>) {
        return AssetResult::TextAsset;
    } else {
        return AssetResult::TemplateReference;
    }
}

// Each row's function erases the result type, so callers can run any load through the table and
// get an AssetObject.
const TypedLoad TYPED_LOADS[] = {
#define VRDA_ASSET_LOAD_ROW(name, R, kind, shape, folder) \
    {#name,  ResultOf<R>(),                               \
     kind,   LoadShape::shape,                            \
     folder, [](AssetLoader& loader, std::string id) { \
         return Erase<R>(loader.name(std::move(id))); }},
    VRDA_ASSET_LOADS(VRDA_ASSET_LOAD_ROW)
#undef VRDA_ASSET_LOAD_ROW
};

const TypedLoad& Row(TypedLoadIndex index) {
    return TYPED_LOADS[static_cast<std::size_t>(index)];
}

}  // namespace

std::span<const TypedLoad> AssetLoader::TypedLoads() {
    return TYPED_LOADS;
}

#define VRDA_DEFINE_ASSET_LOAD(name, R, kind, shape, folder)     \
    Task<std::shared_ptr<R>> AssetLoader::name(std::string id) { \
        return Run<R>(Row(TypedLoadIndex::name), std::move(id)); \
    }
VRDA_ASSET_LOADS(VRDA_DEFINE_ASSET_LOAD)
#undef VRDA_DEFINE_ASSET_LOAD

}  // namespace VRDA::UI::Project
