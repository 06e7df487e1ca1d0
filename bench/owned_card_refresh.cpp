// The owned-card list as every card operation reads it: a 1,000-card reply (and the team list)
// decoded, joined with the master cards of a full game's size and converted into owned cards, on
// the calling thread. Beside it, decoding the same reply alone: the difference is the conversion.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/GeneratedMaster.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/net/endpoint/Team.h"
#include "infrastructure/protocol/Card/CardFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Team/TeamFormatters.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/cache/PossessionItemCache.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"

namespace {

namespace DB = VRDA::Infrastructure::DB;
namespace Protocol = VRDA::Infrastructure::Networking::API::Protocol;
namespace EndPoint = VRDA::Infrastructure::Networking::API::EndPoint;
using VRDA::Infrastructure::Networking::JsonSerializer;
using VRDA::Infrastructure::Repository::MyCardRepository;
using VRDA::Infrastructure::Repository::Cache::PossessionItemCache;

constexpr int OWNED = 1000;

// Every card of the generated catalogue can stand at levels 1 to 45 at any awakening stage.
std::string CardList() {
    Protocol::Card::CardListGetResponse reply;
    reply.Cards.emplace();
    const Platform::DateTime base(2019, 10, 31, 4, 0, 0);
    for (int i = 0; i < OWNED; ++i) {
        reply.Cards->push_back({10'000'000'000LL + i, 1 + (i * 7) % 3000, 1 + i % 45, i % 4, i % 3, i % 2, 0,
                                i % 5 == 0, base.AddSeconds(i * 37.0)});
    }
    return JsonSerializer::Serialize(reply);
}

// Ten fight teams and five favourite teams of three.
std::string TeamList() {
    using Teams = Protocol::Team::TeamListGetResponse;
    Teams reply;
    reply.Battle.Teams.emplace();
    reply.Training.Teams.emplace();
    reply.Favorite.Teams.emplace();
    for (int team = 0; team < 10; ++team) {
        Teams::BattleGetResponse::TeamGetResponse entry{
            team + 1, std::vector<Teams::BattleGetResponse::TeamGetResponse::EntryGetResponse>{}};
        for (int slot = 0; slot < 3; ++slot) {
            entry.Entry->push_back({10'000'000'000LL + team * 3 + slot, 1 + slot});
        }
        reply.Battle.Teams->push_back(std::move(entry));
    }
    for (int team = 0; team < 5; ++team) {
        Teams::FavoriteGetResponse::TeamGetResponse entry{
            team + 1, std::vector<Teams::FavoriteGetResponse::TeamGetResponse::EntryGetResponse>{}};
        for (int slot = 0; slot < 3; ++slot) {
            entry.Entry->push_back({10'000'000'100LL + team * 3 + slot, 0});
        }
        reply.Favorite.Teams->push_back(std::move(entry));
    }
    return JsonSerializer::Serialize(reply);
}

// Answers the two list reads at once, as a server on the same machine would, with no transport
// in between.
class CannedClient final : public VRDA::Infrastructure::Networking::IHttpClient {
public:
    CannedClient() : m_cards(CardList()), m_teams(TeamList()) {}

    Platform::Task<Platform::Net::WebResponse> Get(std::string url) override {
        Platform::Net::WebResponse response;
        response.url = url;
        response.statusCode = 200;
        response.body = url == EndPoint::Card::List ? m_cards : m_teams;
        return Platform::Tasks::FromResult(std::move(response));
    }
    Platform::Task<Platform::Net::WebResponse> Post(std::string, std::string) override {
        throw std::logic_error("the benchmark sends no POST");
    }
    Platform::Task<Platform::Net::HttpHeaders> GetHttpHeaders(std::string) override {
        return Platform::Tasks::FromResult(Platform::Net::HttpHeaders{});
    }

    const std::string& Cards() const { return m_cards; }

private:
    std::string m_cards;
    std::string m_teams;
};

void BM_OwnedCardListDecodeOnly(benchmark::State& state) {
    const std::string body = CardList();
    for (auto _ : state) {
        auto reply = JsonSerializer::Deserialize<Protocol::Card::CardListGetResponse>(body);
        benchmark::DoNotOptimize(reply);
    }
    state.counters["cards"] = OWNED;
}
BENCHMARK(BM_OwnedCardListDecodeOnly)->Unit(benchmark::kMillisecond);

void BM_OwnedCardRefresh(benchmark::State& state) {
    DB::Connection::TestScope scope({VRDA::Bench::Generated().Folder(), "/nonexistent-package-folder"},
                                    nullptr);
    DB::Connection::MasterConnection()->Init().Wait();
    DB::Component::CardExt::FetchCards(DB::Connection::Master());  // built once, as after the first screen

    CannedClient client;
    PossessionItemCache::PossessionItemCacheImpl cache;
    MyCardRepository::MyCardRepositoryImpl repository(client, cache);
    std::size_t cards = 0;
    for (auto _ : state) {
        auto fetching = repository.FetchAll();
        const auto all = fetching.Result();
        if (all.AsFailure() != nullptr) {
            state.SkipWithError("the refresh failed");
            return;
        }
        cards = all.AsSuccess()->Result().Cards().size();
    }
    state.counters["cards"] = static_cast<double>(cards);
    if (cards != OWNED) {
        state.SkipWithError("the refresh lost cards");
    }
}
BENCHMARK(BM_OwnedCardRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
