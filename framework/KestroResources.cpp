#include <unordered_map>

#include "framework/KestroResources.h"

namespace KestroFramework {

namespace {

struct HandedOut {
    std::weak_ptr<void> object;
    Platform::Assets::AssetHandle handle;
};

// The built-in assets handed out and not yet unloaded, by object; main thread only.
std::unordered_map<const void*, HandedOut>& HandedOutResources() {
    static std::unordered_map<const void*, HandedOut> table;
    return table;
}

}  // namespace

void Kestro::RememberBuiltInResource(const std::shared_ptr<void>& object,
                                     std::shared_ptr<Platform::Assets::AssetRequest> request) {
    if (!object || !request) {
        return;
    }
    auto& table = HandedOutResources();
    std::erase_if(table, [](const auto& entry) { return entry.second.object.expired(); });
    // The handle would keep the object's memory; the table keeps only what unloading needs.
    Platform::Assets::AssetHandle handle = Platform::Assets::AssetHandle::Make(
        request->Asset().Name(), std::shared_ptr<void>(), request->Asset().Type(), request->Asset().Life());
    table[object.get()] = {object, std::move(handle)};
}

void Kestro::Resources_Unload(const std::shared_ptr<void>& obj) {
    auto& table = HandedOutResources();
    const auto found = table.find(obj.get());
    if (found == table.end() || found->second.object.lock() != obj) {
        return;
    }
    Platform::Assets::Resources::UnloadAsset(found->second.handle);
    table.erase(found);
}

}  // namespace KestroFramework
