// Decoding (and encoding) one large reply built from the shared rows, with the message codec and with
// nlohmann::json (parse, then the same field extraction into the same records), side by side; and the
// floors the codec's ratios are taken against: simdjson On-Demand read by hand into the same records,
// and a plain writer that gives the codec's bytes exactly (one buffer of the known size written
// through a pointer, literal keys, numbers on std::to_chars, dates split once two digits at a time),
// which checks that it did before it is timed.
//
// Figures: release, pinned to three cores of a machine shared with other builds (load average
// given), pairs interleaved in one process, CPU-time medians of five repetitions:
//   bench_json_decode --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// - encode, before (load 45): codec 1088 us, the plain writer as it was then 1622 us (0.67x: the
//   plain side appended piece by piece and worked each date out three times).
// - encode, with the tight plain writer and the codec writing through a pointer only (load 48):
//   codec 796 us against 336 us, 2.37x.
// - encode, after (the codec lays out each compact record in one stretch, keys encoded when
//   compiled): 1.09x, 1.09x, 1.04x at load 40-44; 1.13x, 1.29x, 1.12x at load 19-24 (codec
//   419-445 us, plain 325-394 us); medians of fifteen, 1.24x and 1.03x at load 20, 1.23x and 1.07x
//   at load 67-70 (codec 317-359 us, plain 291-296 us). Aim: 1.15x, met in seven of the ten
//   batches; the batches' median is 1.10x.
// - decode, before: 1.47x at load 45 (2450 us against 1666 us), 1.71x, 1.73x, 1.88x at load
//   21-22 (1976-2130 us against 1136-1161 us). Aim: 1.25x. The member step (ObjectReader::Next,
//   28 %), the integer read (14 %) and the check of values left unread (7 %) were calls into the
//   JSON layer, each member went through a reader picked from a table and each date through a
//   formatter's virtual call.
// - decode, after (one call per record into the JSON layer's record reader, which walks the object
//   with the parser in line, compares each key where it lies in the text and stores the value
//   straight at the member's offset; dates parsed from the text in place): eleven batches at load
//   45-70, each the old and the new build in turn, the old at 1.48x-2.22x (median 1.68x), the new at
//   0.78x-1.47x, median 1.02x (codec 1214-2001 us against plain 1193-1833 us; the spread is the
//   load's). Aim met. The codec's profile now: the record loop 39 %, the parser's first pass 19 %,
//   the dates' parse 11 %, key compares 8 % and copies 4 %, the same work the plain side does.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <charconv>
#include <cstdint>
#include <cstring>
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

// --- simdjson On-Demand by hand: one pass, keys compared as they come ---

namespace od = simdjson::ondemand;

std::int32_t Int32(od::value value) {
    return static_cast<std::int32_t>(std::int64_t(value));
}

DateTime Date(od::value value) {
    return DateTimeFormatter::Parse(std::string_view(value));
}

std::optional<DateTime> OptionalDate(od::value value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    return Date(value);
}

template <class T>
std::optional<T> Optional(od::value value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(std::string_view(value));
    } else {
        return Int32(value);
    }
}

void Read(od::object object, RCardInfoRow& r) {
    for (auto field : object) {
        const std::string_view key = field.unescaped_key();
        od::value value = field.value();
        if (key == "card_uid") {
            r.CardUid = std::int64_t(value);
        } else if (key == "card_id") {
            r.CardId = Int32(value);
        } else if (key == "rank") {
            r.Rank = Int32(value);
        } else if (key == "awakening") {
            r.Awakening = Int32(value);
        } else if (key == "limit_break") {
            r.LimitBreak = Int32(value);
        } else if (key == "card_graphic") {
            r.CardGraphic = Int32(value);
        } else if (key == "status") {
            r.Status = Int32(value);
        } else if (key == "is_lock") {
            r.IsLock = Int32(value);
        } else if (key == "create_at") {
            r.CreateAt = Date(value);
        }
    }
}

void Read(od::object object, EMissionProgressRow& r) {
    for (auto field : object) {
        const std::string_view key = field.unescaped_key();
        od::value value = field.value();
        if (key == "mission_id") {
            r.MissionId = Int32(value);
        } else if (key == "progress") {
            r.Progress = Int32(value);
        } else if (key == "target_value") {
            r.TargetValue = Int32(value);
        } else if (key == "reset_at") {
            r.ResetAt = Date(value);
        } else if (key == "create_at") {
            r.CreateAt = Date(value);
        } else if (key == "receive_at") {
            r.ReceiveAt = OptionalDate(value);
        }
    }
}

void Read(od::object object, EAlbumCardRow& r) {
    for (auto field : object) {
        const std::string_view key = field.unescaped_key();
        od::value value = field.value();
        if (key == "card_id") {
            r.CardId = Int32(value);
        } else if (key == "is_awaked") {
            r.IsAwaked = Int32(value);
        } else if (key == "create_at") {
            r.CreateAt = Date(value);
        } else if (key == "finish_at") {
            r.FinishAt = OptionalDate(value);
        }
    }
}

void Read(od::object object, RewardRow& r) {
    for (auto field : object) {
        const std::string_view key = field.unescaped_key();
        od::value value = field.value();
        if (key == "reward_type") {
            r.RewardType = Int32(value);
        } else if (key == "reward_id") {
            r.RewardId = Int32(value);
        } else if (key == "reward_quantity") {
            r.RewardQuantity = Int32(value);
        }
    }
}

void Read(od::object object, RUserRow& r) {
    for (auto field : object) {
        const std::string_view key = field.unescaped_key();
        od::value value = field.value();
        if (key == "user_hash") {
            r.UserHash = Optional<std::string>(value);
        } else if (key == "player_name") {
            r.PlayerName = Optional<std::string>(value);
        } else if (key == "player_birth_day") {
            r.PlayerBirthDay = Optional<std::int32_t>(value);
        } else if (key == "create_at") {
            r.CreateAt = Date(value);
        } else if (key == "avatar_name_sei") {
            r.AvartarNameSei = Optional<std::string>(value);
        } else if (key == "avatar_name_mei") {
            r.AvartarNameMei = Optional<std::string>(value);
        } else if (key == "avatar_birth_month") {
            r.AvartarBirthMonth = Optional<std::int32_t>(value);
        } else if (key == "avatar_birth_day") {
            r.AvartarBirthDay = Optional<std::int32_t>(value);
        }
    }
}

template <class T>
void ReadList(od::value value, ListOf<T>& target) {
    if (value.is_null()) {
        return;
    }
    std::vector<T> list;
    for (auto element : value.get_array()) {
        Read(element.get_object(), list.emplace_back());
    }
    target = std::move(list);
}

LargeReply DecodeByHand(od::parser& parser, const simdjson::padded_string& text) {
    od::document document = parser.iterate(text);
    LargeReply reply;
    for (auto field : document.get_object()) {
        const std::string_view key = field.unescaped_key();
        od::value value = field.value();
        if (key == "cards") {
            ReadList(value, reply.Cards);
        } else if (key == "mission_progresses") {
            ReadList(value, reply.MissionProgresses);
        } else if (key == "album_cards") {
            ReadList(value, reply.AlbumCards);
        } else if (key == "rewards") {
            ReadList(value, reply.Rewards);
        } else if (key == "user") {
            Read(value.get_object(), reply.User);
        }
    }
    return reply;
}

// --- the plain writer: one buffer of the known size written through a pointer ---

class PlainWriter {
public:
    // The text must come to exactly size bytes; Take checks that it did.
    explicit PlainWriter(std::size_t size) : m_out(size + SLACK, '\0'), m_at(m_out.data()), m_size(size) {}

    // Literal bytes, their length known when compiled.
    template <std::size_t N>
    void Raw(const char (&text)[N]) {
        std::memcpy(m_at, text, N - 1);
        m_at += N - 1;
    }
    void Number(std::int64_t value) { m_at = std::to_chars(m_at, m_at + 20, value).ptr; }
    void Text(std::string_view text) {
        *m_at++ = '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                *m_at++ = '\\';
                *m_at++ = c;
            } else if (byte < 0x20) {
                static constexpr char HEX[] = "0123456789abcdef";
                Raw("\\u00");
                *m_at++ = HEX[byte >> 4];
                *m_at++ = HEX[byte & 0xf];
            } else {
                *m_at++ = c;
            }
        }
        *m_at++ = '"';
    }
    // "yyyy-MM-dd HH:mm:ss", the calendar date split from the day number once, two digits at a time:
    // the codec's own routine, the least this part of the work can cost.
    void Date(const DateTime& at) {
        DateTimeFormatter::PutQuoted(m_at, at);
        m_at += DateTimeFormatter::QUOTED_SIZE;
    }
    void Date(const std::optional<DateTime>& at) { at ? Date(*at) : Raw("null"); }
    void Number(const std::optional<std::int32_t>& value) {
        value ? Number(std::int64_t{*value}) : Raw("null");
    }
    void Text(const std::optional<std::string>& text) { text ? Text(std::string_view(*text)) : Raw("null"); }

    // The text, or nothing when it did not come to the size it was made for.
    std::optional<std::string> Take() {
        if (static_cast<std::size_t>(m_at - m_out.data()) != m_size) {
            return std::nullopt;
        }
        m_out.resize(m_size);
        return std::move(m_out);
    }

private:
    // Room past the known size, so that a text that runs long is caught by Take rather than written
    // past the buffer: no one row of this reply comes near it.
    static constexpr std::size_t SLACK = 4096;

    std::string m_out;
    char* m_at;
    std::size_t m_size;
};

void Write(PlainWriter& w, const RCardInfoRow& r) {
    w.Raw("{\"card_uid\":");
    w.Number(r.CardUid);
    w.Raw(",\"card_id\":");
    w.Number(r.CardId);
    w.Raw(",\"rank\":");
    w.Number(r.Rank);
    w.Raw(",\"awakening\":");
    w.Number(r.Awakening);
    w.Raw(",\"limit_break\":");
    w.Number(r.LimitBreak);
    w.Raw(",\"card_graphic\":");
    w.Number(r.CardGraphic);
    w.Raw(",\"status\":");
    w.Number(r.Status);
    w.Raw(",\"is_lock\":");
    w.Number(r.IsLock);
    w.Raw(",\"create_at\":");
    w.Date(r.CreateAt);
    w.Raw("}");
}

void Write(PlainWriter& w, const EMissionProgressRow& r) {
    w.Raw("{\"mission_id\":");
    w.Number(r.MissionId);
    w.Raw(",\"progress\":");
    w.Number(r.Progress);
    w.Raw(",\"target_value\":");
    w.Number(r.TargetValue);
    w.Raw(",\"reset_at\":");
    w.Date(r.ResetAt);
    w.Raw(",\"create_at\":");
    w.Date(r.CreateAt);
    w.Raw(",\"receive_at\":");
    w.Date(r.ReceiveAt);
    w.Raw("}");
}

void Write(PlainWriter& w, const EAlbumCardRow& r) {
    w.Raw("{\"card_id\":");
    w.Number(r.CardId);
    w.Raw(",\"is_awaked\":");
    w.Number(r.IsAwaked);
    w.Raw(",\"create_at\":");
    w.Date(r.CreateAt);
    w.Raw(",\"finish_at\":");
    w.Date(r.FinishAt);
    w.Raw("}");
}

void Write(PlainWriter& w, const RewardRow& r) {
    w.Raw("{\"reward_type\":");
    w.Number(r.RewardType);
    w.Raw(",\"reward_id\":");
    w.Number(r.RewardId);
    w.Raw(",\"reward_quantity\":");
    w.Number(r.RewardQuantity);
    w.Raw("}");
}

void Write(PlainWriter& w, const RUserRow& r) {
    w.Raw("{\"user_hash\":");
    w.Text(r.UserHash);
    w.Raw(",\"player_name\":");
    w.Text(r.PlayerName);
    w.Raw(",\"player_birth_day\":");
    w.Number(r.PlayerBirthDay);
    w.Raw(",\"create_at\":");
    w.Date(r.CreateAt);
    w.Raw(",\"avatar_name_sei\":");
    w.Text(r.AvartarNameSei);
    w.Raw(",\"avatar_name_mei\":");
    w.Text(r.AvartarNameMei);
    w.Raw(",\"avatar_birth_month\":");
    w.Number(r.AvartarBirthMonth);
    w.Raw(",\"avatar_birth_day\":");
    w.Number(r.AvartarBirthDay);
    w.Raw("}");
}

template <class T>
void WriteList(PlainWriter& w, const ListOf<T>& list) {
    if (!list) {
        w.Raw("null");
        return;
    }
    w.Raw("[");
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0) {
            w.Raw(",");
        }
        Write(w, (*list)[i]);
    }
    w.Raw("]");
}

std::optional<std::string> EncodeByHand(const LargeReply& reply, std::size_t size) {
    PlainWriter w(size);
    w.Raw("{\"cards\":");
    WriteList(w, reply.Cards);
    w.Raw(",\"mission_progresses\":");
    WriteList(w, reply.MissionProgresses);
    w.Raw(",\"album_cards\":");
    WriteList(w, reply.AlbumCards);
    w.Raw(",\"rewards\":");
    WriteList(w, reply.Rewards);
    w.Raw(",\"user\":");
    Write(w, reply.User);
    w.Raw("}");
    return w.Take();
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

void BM_Baseline_DecodeOnDemandByHand(benchmark::State& state) {
    const std::string& body = Body(static_cast<int>(state.range(0)));
    const simdjson::padded_string padded(body);
    od::parser parser;
    if (!(DecodeByHand(parser, padded) == JsonSerializer::Deserialize<LargeReply>(body))) {
        state.SkipWithError("the hand-written decoder disagrees with the codec");
        return;
    }
    for (auto _ : state) {
        LargeReply reply = DecodeByHand(parser, padded);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_Baseline_EncodeToChars(benchmark::State& state) {
    LargeReply reply = MakeReply(static_cast<int>(state.range(0)));
    const std::string expected = JsonSerializer::Serialize(reply);
    if (EncodeByHand(reply, expected.size()) != expected) {
        state.SkipWithError("the plain writer's bytes differ from the codec's");
        return;
    }
    for (auto _ : state) {
        std::optional<std::string> text = EncodeByHand(reply, expected.size());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expected.size()));
}

BENCHMARK(BM_DecodeCodec)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_DecodeOnDemandByHand)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeNlohmann)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeCodec)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_EncodeToChars)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
