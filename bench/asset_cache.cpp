// The fight playback reads its assets from the asset loader's cache while it plays: 1,000 cache
// reads and 1,000 awaited typed loads of cached ids, beside plain lookups of the same ids in a
// std::unordered_map. A cached typed load must complete within its call, never a frame later.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "infrastructure/api/IAssetApi.h"
#include "platform/assets/Texture2D.h"
#include "platform/async/Task.h"
#include "ui/shell/project/AssetLoader.h"

namespace {

using VRDA::Infrastructure::Api::IAssetApi;
using VRDA::UI::Project::AssetLoader;
using VRDA::UI::Project::Sprite;

constexpr int IDS = 1000;

// Answers every sprite at once; the loader keeps what it gets.
class InstantAssetApi final : public IAssetApi {
public:
    Platform::Task<Answer<Sprite>> GetSprite(std::string) override {
        return Platform::Tasks::FromResult(Answer<Sprite>(
            VRDA::Infrastructure::Response::Response<std::shared_ptr<Sprite>>::Success(m_sprite)));
    }
    Platform::Task<Answer<Platform::Assets::AudioClip>> GetAudioClip(std::string) override {
        return Platform::Tasks::FromResult(Answer<Platform::Assets::AudioClip>());
    }
    Platform::Task<Answer<Platform::Assets::TextAsset>> GetTextAsset(std::string) override {
        return Platform::Tasks::FromResult(Answer<Platform::Assets::TextAsset>());
    }
    Platform::Task<Answer<Platform::Assets::TemplateReference>> GetPrefab(std::string) override {
        return Platform::Tasks::FromResult(Answer<Platform::Assets::TemplateReference>());
    }

private:
    std::shared_ptr<Sprite> m_sprite = Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4));
};

struct Fixture {
    Fixture() {
        for (int i = 0; i < IDS; ++i) {
            ids.push_back("battle_face_" + std::to_string(i));
            plain.emplace(ids.back(), std::make_shared<int>(i));
            auto load = loader.LoadBattleFace(ids.back());
            if (!load.IsCompleted() || !load.Result()) {
                throw std::runtime_error("the warm-up load did not complete in its call");
            }
        }
    }
    InstantAssetApi api;
    AssetLoader loader{{[this]() -> IAssetApi& { return api; }, [](const std::string&) {}}};
    std::vector<std::string> ids;
    std::unordered_map<std::string, std::shared_ptr<int>> plain;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_UnorderedMapLookup(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        for (const auto& id : fixture.ids) {
            const auto found = fixture.plain.find(id);
            benchmark::DoNotOptimize(found == fixture.plain.end() ? nullptr : found->second.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * IDS);
}
BENCHMARK(BM_UnorderedMapLookup);

void BM_GetSpriteFromCache(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        for (const auto& id : fixture.ids) {
            benchmark::DoNotOptimize(fixture.loader.GetSpriteFromCache(id));
        }
    }
    state.SetItemsProcessed(state.iterations() * IDS);
}
BENCHMARK(BM_GetSpriteFromCache);

Platform::Task<int> AwaitEvery(AssetLoader& loader, const std::vector<std::string>& ids) {
    int found = 0;
    for (const auto& id : ids) {
        auto load = loader.LoadBattleFace(id);
        const auto sprite = co_await load;
        found += sprite ? 1 : 0;
    }
    co_return found;
}

void BM_CachedTypedLoadAwaited(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        auto all = AwaitEvery(fixture.loader, fixture.ids);
        // Nothing drives frames here: a load that waited for one would leave the task running.
        if (!all.IsCompleted() || all.Result() != IDS) {
            state.SkipWithError("a cached typed load waited for a frame");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * IDS);
}
BENCHMARK(BM_CachedTypedLoadAwaited);

}  // namespace
