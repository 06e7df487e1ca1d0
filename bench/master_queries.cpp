// The cost of the two largest cached master queries over a master.db of a full game's size: the
// first build happens inside the first screen that needs cards or stories, every later read on
// every request that does. The first build stands beside a plain read of the same tables through
// the sqlite3 C API into the same row structs, the floor its ratio is taken against.
//
// Figures for the first build: release, pinned to three cores of a machine shared with other builds
// (load average given), pairs interleaved in one process, CPU-time medians:
//   bench_master_queries --benchmark_filter='FirstBuild|Plain' --benchmark_repetitions=5
//     --benchmark_enable_random_interleaving=true
// - before (load 47, medians of five): 78.2 ms against 32.6 ms, 2.40x.
// - after (each rank entry lists its effects as a run of pointers in the entries' block, not a list
//   of shared rows of its own): 90.4 ms against 43.6 ms, 2.07x at load 60; 1.84x, 1.63x, 2.37x at
//   load 19-21; median of fifteen at load 28, 51.1 ms against 33.2 ms, 1.54x. Aim: 1.3x. Of what
//   is left, the SQLite engine itself takes about half the build and the row mapper's reads a
//   quarter: a recursive lock taken per row by the read and per step, every value looked up with
//   sqlite3_column_value and its type before it is read, where the plain read asks
//   sqlite3_column_int once; the joins and the rank entries take about a tenth.
// - after (the row mapper holds the connection's lock once per query run and reads each value with
//   one call by its index), old and new builds interleaved in batches, build against plain read:
//   load 72: 1.76x and 2.14x before, 1.53x and 1.32x after; load 29: 1.71x and 1.65x before, 1.17x
//   and 1.34x after (46.5 and 43.8 ms against 39.9 and 32.6 ms); load 50-62: 1.77x, 1.59x, 1.72x,
//   1.34x, 2.38x, 1.69x before, 1.38x, 1.29x, 1.40x, 1.55x, 1.13x, 1.45x after. Medians of the ten:
//   1.72x before, 1.36x after; the aim is met in three of them. The mapper's own reads are now about
//   7 % of the build (the statement's step, the read of one table's rows and the 32-bit check);
//   SQLite's engine and value reads, which the plain read pays as well, about 45 %; the rank entries
//   7 %, the allocator about 5 %. Rank entries held by each card as a run of the entries' block
//   instead of a shared pointer each measured no faster: the build then faults in about six times as
//   many pages, as the allocator gives the block's memory back between builds, and with that turned
//   off it runs as fast as the shared pointers.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/GeneratedMaster.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/PassiveSkill.h"

namespace {

namespace Component = VRDA::Infrastructure::DB::Component;
using VRDA::Bench::CARDS;
using VRDA::Bench::Master;

void BM_CardCatalogueFirstBuild(benchmark::State& state) {
    const auto& db = Master();
    std::size_t cards = 0;
    for (auto _ : state) {
        Component::CardExt::Clear();
        Component::EventEx::Clear();
        cards = Component::CardExt::FetchCards(db)->size();
    }
    state.counters["cards"] = static_cast<double>(cards);
    if (cards != CARDS) {
        state.SkipWithError("the generated catalogue lost cards");
    }
}
BENCHMARK(BM_CardCatalogueFirstBuild)->Unit(benchmark::kMillisecond);

namespace Rows = VRDA::Infrastructure::DB::Master;

// Every row of one SELECT, by value, each column read by its index.
template <class Row, class Fill>
std::vector<Row> ReadAll(sqlite3* db, const char* sql, Fill fill) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        fill(statement, rows.emplace_back());
    }
    sqlite3_finalize(statement);
    return rows;
}

int Int(sqlite3_stmt* statement, int column) {
    return sqlite3_column_int(statement, column);
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

Platform::DateTime Date(sqlite3_stmt* statement, int column) {
    return Platform::DateTime::TryParse(Text(statement, column)).value_or(Platform::DateTime());
}

struct PlainCatalogue {
    std::vector<Rows::Event> events;
    std::vector<Rows::EventSpecialEffect> eventEffects;
    std::vector<Rows::Card> cards;
    std::vector<Rows::CardRankLimit> rankLimits;
    std::vector<Rows::CardRank> ranks;
    std::vector<Rows::CardSpecialSkillEffect> effects;
    std::vector<Rows::CardSkill> skills;
    std::vector<Rows::PassiveSkill> passives;
    std::vector<Rows::CardSpecialSkill> specialSkills;
    std::vector<Rows::CardLimitBreak> limitBreaks;
    std::vector<Rows::CardAwakening> awakenings;
    std::vector<Rows::CardSale> sales;
};

PlainCatalogue ReadPlainCatalogue(sqlite3* db) {
    PlainCatalogue read;
    read.events = ReadAll<Rows::Event>(db,
                                       "SELECT event_id, event_name, story_chapter_id, event_type, "
                                       "start_at, end_at, resource_code FROM m_event",
                                       [](sqlite3_stmt* s, Rows::Event& r) {
                                           r.EventId = Int(s, 0);
                                           r.EventName = Text(s, 1);
                                           r.StoryChapterId = Int(s, 2);
                                           r.EventType = Int(s, 3);
                                           r.StartAt = Date(s, 4);
                                           r.EndAt = Date(s, 5);
                                           r.ResourceCode = Text(s, 6);
                                       });
    read.eventEffects = ReadAll<Rows::EventSpecialEffect>(
        db,
        "SELECT event_special_effect_id, special_effect_caption, special_effect_description, event_id, "
        "card_id, "
        "awakening, effect_type, effect_value FROM m_event_special_effect",
        [](sqlite3_stmt* s, Rows::EventSpecialEffect& r) {
            r.EventSpecialEffectId = Int(s, 0);
            r.SpecialEffectCaption = Text(s, 1);
            r.SpecialEffectDescription = Text(s, 2);
            r.EventId = Int(s, 3);
            r.CardId = Int(s, 4);
            r.Awakening = Int(s, 5);
            r.EffectType = Int(s, 6);
            r.EffectValue = Int(s, 7);
        });
    read.cards =
        ReadAll<Rows::Card>(db,
                            "SELECT card_id, fighter_id, rarity, card_name, attribute, card_category, "
                            "draw_card_message, resource_code FROM m_card",
                            [](sqlite3_stmt* s, Rows::Card& r) {
                                r.CardId = Int(s, 0);
                                r.FighterId = Int(s, 1);
                                r.Rarity = Int(s, 2);
                                r.CardName = Text(s, 3);
                                r.Attribute = Int(s, 4);
                                r.CardCategory = Int(s, 5);
                                r.DrawCardMessage = Text(s, 6);
                                r.ResourceCode = Text(s, 7);
                            });
    read.rankLimits =
        ReadAll<Rows::CardRankLimit>(db, "SELECT rarity, limit_break, max_rank FROM m_card_rank_limit",
                                     [](sqlite3_stmt* s, Rows::CardRankLimit& r) {
                                         r.Rarity = Int(s, 0);
                                         r.LimitBreak = Int(s, 1);
                                         r.MaxRank = Int(s, 2);
                                     });
    read.ranks = ReadAll<Rows::CardRank>(db, "SELECT rarity, rank, next_rank_require_point FROM m_card_rank",
                                         [](sqlite3_stmt* s, Rows::CardRank& r) {
                                             r.Rarity = Int(s, 0);
                                             r.Rank = Int(s, 1);
                                             r.NextRankRequirePoint = Int(s, 2);
                                         });
    read.effects = ReadAll<Rows::CardSpecialSkillEffect>(
        db, "SELECT card_id, rank, effect_value FROM m_card_special_skill_effect",
        [](sqlite3_stmt* s, Rows::CardSpecialSkillEffect& r) {
            r.CardId = Int(s, 0);
            r.Rank = Int(s, 1);
            r.EffectValue = Int(s, 2);
        });
    read.skills =
        ReadAll<Rows::CardSkill>(db, "SELECT card_id, num, passive_skill_id, resource_code FROM m_card_skill",
                                 [](sqlite3_stmt* s, Rows::CardSkill& r) {
                                     r.CardId = Int(s, 0);
                                     r.Num = Int(s, 1);
                                     r.PassiveSkillId = Int(s, 2);
                                     r.ResourceCode = Text(s, 3);
                                 });
    read.passives = ReadAll<Rows::PassiveSkill>(
        db,
        "SELECT passive_skill_id, num, awakening, effect_process_pattern, effect_area, target, effect_value, "
        "skill_level, skill_text, is_active FROM m_passive_skill",
        [](sqlite3_stmt* s, Rows::PassiveSkill& r) {
            r.PassiveSkillId = Int(s, 0);
            r.Num = Int(s, 1);
            r.Awakening = Int(s, 2);
            r.EffectProcessPattern = Int(s, 3);
            r.EffectArea = Int(s, 4);
            r.Target = Int(s, 5);
            r.EffectValue = Int(s, 6);
            r.SkillLevel = Int(s, 7);
            r.SkillText = Text(s, 8);
            r.IsActive = Int(s, 9);
        });
    read.specialSkills = ReadAll<Rows::CardSpecialSkill>(
        db,
        "SELECT card_id, special_skill_id, effect_area, special_skill_name, special_skill_text FROM "
        "m_card_special_skill",
        [](sqlite3_stmt* s, Rows::CardSpecialSkill& r) {
            r.CardId = Int(s, 0);
            r.SpecialSkillId = Int(s, 1);
            r.EffectArea = Int(s, 2);
            r.SpecialSkillName = Text(s, 3);
            r.SpecialSkillText = Text(s, 4);
        });
    read.limitBreaks = ReadAll<Rows::CardLimitBreak>(
        db, "SELECT rarity, attribute, limit_break, item_id, quantity FROM m_card_limit_break",
        [](sqlite3_stmt* s, Rows::CardLimitBreak& r) {
            r.Rarity = Int(s, 0);
            r.Attribute = Int(s, 1);
            r.LimitBreak = Int(s, 2);
            r.ItemId = Int(s, 3);
            r.Quantity = Int(s, 4);
        });
    const auto stage = [](sqlite3_stmt* s, auto& r) {
        r.Rarity = Int(s, 0);
        r.Awakening = Int(s, 1);
        r.ItemId = Int(s, 2);
        r.Quantity = Int(s, 3);
    };
    read.awakenings = ReadAll<Rows::CardAwakening>(
        db, "SELECT rarity, awakening, item_id, quantity FROM m_card_awakening", stage);
    read.sales =
        ReadAll<Rows::CardSale>(db, "SELECT rarity, awakening, item_id, quantity FROM m_card_sale", stage);
    return read;
}

void BM_Baseline_PlainCatalogueRead(benchmark::State& state) {
    sqlite3* db = Master()->Handle();
    std::size_t cards = 0;
    for (auto _ : state) {
        const PlainCatalogue read = ReadPlainCatalogue(db);
        cards = read.cards.size();
        benchmark::DoNotOptimize(read.effects.data());
    }
    state.counters["cards"] = static_cast<double>(cards);
    if (cards != CARDS) {
        state.SkipWithError("the plain read lost cards");
    }
}
BENCHMARK(BM_Baseline_PlainCatalogueRead)->Unit(benchmark::kMillisecond);

void BM_CardCatalogueCachedRead(benchmark::State& state) {
    const auto& db = Master();
    Component::CardExt::FetchCards(db);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Component::CardExt::FetchCards(db));
    }
}
BENCHMARK(BM_CardCatalogueCachedRead);

void BM_StoryTreeFirstBuild(benchmark::State& state) {
    const auto& db = Master();
    std::size_t episodes = 0;
    for (auto _ : state) {
        Component::StoryPartExt::Clear();
        episodes = Component::StoryPartExt::FetchStorySets(db)->size();
    }
    state.counters["episodes"] = static_cast<double>(episodes);
}
BENCHMARK(BM_StoryTreeFirstBuild)->Unit(benchmark::kMillisecond);

void BM_StoryTreeCachedRead(benchmark::State& state) {
    const auto& db = Master();
    Component::StoryPartExt::FetchStorySets(db);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Component::StoryPartExt::FetchStorySets(db));
    }
}
BENCHMARK(BM_StoryTreeCachedRead);

}  // namespace
