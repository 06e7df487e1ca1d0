// Decoding (and encoding) one large reply built from the shared rows, with the message codec and with
// nlohmann::json (parse, then the same field extraction into the same records), side by side.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Resolvers/DateTimeFormatter.h"
#include "infrastructure/protocol/Row/RowFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace {

using namespace VRDA::Infrastructure::Networking::API::Protocol::Row;
using Platform::DateTime;
using Platform::Json::Field;
using VRDA::Infrastructure::Networking::JsonSerializer;
using VRDA::Infrastructure::Networking::API::Resolvers::DateTimeFormatter;

template <class T>
using ListOf = std::optional<std::vector<T>>;

struct LargeReply {
    ListOf<RCardInfoRow> Cards;
    ListOf<EMissionProgressRow> MissionProgresses;
    ListOf<EAlbumCardRow> AlbumCards;
    ListOf<RewardRow> Rewards;
    RUserRow User;

    bool operator==(const LargeReply&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"cards", &LargeReply::Cards},
                          Field{"mission_progresses", &LargeReply::MissionProgresses},
                          Field{"album_cards", &LargeReply::AlbumCards},
                          Field{"rewards", &LargeReply::Rewards}, Field{"user", &LargeReply::User}};
    }
};

LargeReply MakeReply(int cards) {
    LargeReply reply;
    reply.Cards.emplace();
    reply.MissionProgresses.emplace();
    reply.AlbumCards.emplace();
    reply.Rewards.emplace();
    const DateTime base(2019, 10, 31, 4, 0, 0);
    for (int i = 0; i < cards; ++i) {
        DateTime at = base.AddSeconds(i * 37.0);
        reply.Cards->push_back(
            {10'000'000'000LL + i, 1000 + i % 400, 1 + i % 80, i % 4, i % 3, i % 2, 0, i % 5 == 0, at});
        if (i % 3 == 0) {
            reply.MissionProgresses->push_back(
                {i, i % 7, 7, at, base, (i % 2) ? std::optional<DateTime>(at) : std::nullopt});
            reply.AlbumCards->push_back(
                {1000 + i, i % 2, at, (i % 4) ? std::optional<DateTime>(at) : std::nullopt});
            reply.Rewards->push_back({1 + i % 8, i, 1 + i % 10});
        }
    }
    reply.User = {"0123456789abcdef", "プレイヤー名", std::nullopt, base, "姓", "名", 5, 12};
    return reply;
}

// --- nlohmann::json, reading the same keys into the same records (absent keys keep the defaults) ---

template <class T>
void Take(const nlohmann::json& object, const char* key, T& target) {
    auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, DateTime>) {
        target = DateTimeFormatter::Parse(it->template get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, std::optional<DateTime>>) {
        if (it->is_null()) {
            target.reset();
        } else {
            target = DateTimeFormatter::Parse(it->template get_ref<const std::string&>());
        }
    } else if constexpr (std::is_same_v<T, std::optional<std::string>> ||
                         std::is_same_v<T, std::optional<std::int32_t>>) {
        if (it->is_null()) {
            target.reset();
        } else {
            target = it->template get<typename T::value_type>();
        }
    } else {
        target = it->template get<T>();
    }
}

void FromJson(const nlohmann::json& j, RCardInfoRow& r) {
    Take(j, "card_uid", r.CardUid);
    Take(j, "card_id", r.CardId);
    Take(j, "rank", r.Rank);
    Take(j, "awakening", r.Awakening);
    Take(j, "limit_break", r.LimitBreak);
    Take(j, "card_graphic", r.CardGraphic);
    Take(j, "status", r.Status);
    Take(j, "is_lock", r.IsLock);
    Take(j, "create_at", r.CreateAt);
}

void FromJson(const nlohmann::json& j, EMissionProgressRow& r) {
    Take(j, "mission_id", r.MissionId);
    Take(j, "progress", r.Progress);
    Take(j, "target_value", r.TargetValue);
    Take(j, "reset_at", r.ResetAt);
    Take(j, "create_at", r.CreateAt);
    Take(j, "receive_at", r.ReceiveAt);
}

void FromJson(const nlohmann::json& j, EAlbumCardRow& r) {
    Take(j, "card_id", r.CardId);
    Take(j, "is_awaked", r.IsAwaked);
    Take(j, "create_at", r.CreateAt);
    Take(j, "finish_at", r.FinishAt);
}

void FromJson(const nlohmann::json& j, RewardRow& r) {
    Take(j, "reward_type", r.RewardType);
    Take(j, "reward_id", r.RewardId);
    Take(j, "reward_quantity", r.RewardQuantity);
}

void FromJson(const nlohmann::json& j, RUserRow& r) {
    Take(j, "user_hash", r.UserHash);
    Take(j, "player_name", r.PlayerName);
    Take(j, "player_birth_day", r.PlayerBirthDay);
    Take(j, "create_at", r.CreateAt);
    Take(j, "avatar_name_sei", r.AvartarNameSei);
    Take(j, "avatar_name_mei", r.AvartarNameMei);
    Take(j, "avatar_birth_month", r.AvartarBirthMonth);
    Take(j, "avatar_birth_day", r.AvartarBirthDay);
}

template <class T>
void TakeList(const nlohmann::json& object, const char* key, ListOf<T>& target) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return;
    }
    std::vector<T> list;
    list.reserve(it->size());
    for (const auto& element : *it) {
        if (element.is_null()) {
            throw std::runtime_error("null row");
        }
        T row{};
        FromJson(element, row);
        list.push_back(std::move(row));
    }
    target = std::move(list);
}

LargeReply DecodeWithNlohmann(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    LargeReply reply;
    TakeList(j, "cards", reply.Cards);
    TakeList(j, "mission_progresses", reply.MissionProgresses);
    TakeList(j, "album_cards", reply.AlbumCards);
    TakeList(j, "rewards", reply.Rewards);
    if (auto it = j.find("user"); it != j.end()) {
        FromJson(*it, reply.User);
    }
    return reply;
}

const std::string& Body(int cards) {
    static std::map<int, std::string> bodies;
    auto& body = bodies[cards];
    if (body.empty()) {
        body = JsonSerializer::Serialize(MakeReply(cards));
    }
    return body;
}

void BM_DecodeCodec(benchmark::State& state) {
    const std::string& body = Body(static_cast<int>(state.range(0)));
    if (!(JsonSerializer::Deserialize<LargeReply>(body) == DecodeWithNlohmann(body))) {
        state.SkipWithError("the two decoders disagree");
        return;
    }
    for (auto _ : state) {
        LargeReply reply = JsonSerializer::Deserialize<LargeReply>(body);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_DecodeNlohmann(benchmark::State& state) {
    const std::string& body = Body(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LargeReply reply = DecodeWithNlohmann(body);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_EncodeCodec(benchmark::State& state) {
    LargeReply reply = MakeReply(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = JsonSerializer::Serialize(reply);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_DecodeCodec)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeNlohmann)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeCodec)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
