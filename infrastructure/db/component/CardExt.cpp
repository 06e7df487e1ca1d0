#include "infrastructure/db/component/CardExt.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

using EventPair = std::pair<std::shared_ptr<const Event>, std::shared_ptr<const EventSpecialEffect>>;

RowsCache<Card>& Cache() {
    static RowsCache<Card> cache("CardExt");
    return cache;
}

// Every row of Row's table, as ReadTable reads it, but all in one block: the catalogue reads
// hundreds of thousands of rows, and a heap object each cost more than reading them.
template <class Row>
std::vector<std::shared_ptr<Row>> ReadTableInOneBlock(Platform::Sqlite::Database& db) {
    auto block = std::make_shared<std::vector<Row>>(Row::Map().ReadAll(db));
    std::vector<std::shared_ptr<Row>> out;
    out.reserve(block->size());
    for (Row& row : *block) {
        out.emplace_back(block, &row);
    }
    return out;
}

template <class To, class From>
std::vector<std::shared_ptr<const To>> Shared(const std::vector<std::shared_ptr<From>>& rows) {
    return {rows.begin(), rows.end()};
}

// The skill rows of one slot, each with the passive-skill rows of its skill and slot.
std::vector<std::shared_ptr<CardSkill>> SlotSkills(const std::vector<std::shared_ptr<CardSkill>>& skills,
                                                   const std::vector<std::shared_ptr<PassiveSkill>>& passives,
                                                   std::int32_t slot) {
    auto ofSlot = Seq::Where(skills, [&](const auto& s) { return s->Num == slot; });
    const auto passivesOfSlot = Seq::Where(passives, [&](const auto& p) { return p->Num == slot; });
    return Seq::GroupJoinAttach(
        ofSlot, passivesOfSlot, [](const auto& s) { return s->PassiveSkillId; },
        [](const auto& p) { return p->PassiveSkillId; },
        [](const auto& s, const auto& matches) { s->PassiveSkills = Shared<PassiveSkill>(matches); });
}

// An effect's card and rank beside its place in the effects, kept in one array: the look-ups
// below then walk plain memory instead of following a pointer to each row.
struct EffectKey {
    std::int32_t cardId;
    std::int32_t rank;
    std::uint32_t at;
};

// Compares an effect key with a card id or a rank.
struct ByCard {
    bool operator()(const EffectKey& key, std::int32_t cardId) const { return key.cardId < cardId; }
};
struct ByRank {
    bool operator()(const EffectKey& key, std::int32_t rank) const { return key.rank < rank; }
};

// The catalogue's rank entries with the effects they list, in one block: the catalogue holds an
// entry per card and level, and a heap block each, or a list of shared effect rows each, cost more
// than reading the rows. Each entry lists its effects as a run of `listed`, which points into
// `effects`; neither changes once the block is built.
struct RankBlock {
    std::vector<CardSpecialSkillEffect> effects;
    std::vector<const CardSpecialSkillEffect*> listed;
    std::vector<CardRank> ranks;
};

// Each card's own copies of the rank rows of its rarity, with its effects at that rank, found
// through their keys sorted by card and rank.
void AttachRanks(const std::vector<std::shared_ptr<Card>>& cards,
                 const std::vector<std::shared_ptr<CardRank>>& ranks,
                 std::vector<CardSpecialSkillEffect> effects) {
    std::unordered_map<std::int32_t, std::vector<const CardRank*>> ranksByRarity;
    for (const auto& rank : ranks) {
        ranksByRarity[rank->Rarity].push_back(rank.get());
    }
    auto block = std::make_shared<RankBlock>();
    block->effects = std::move(effects);
    const std::vector<CardSpecialSkillEffect>& rows = block->effects;
    std::vector<EffectKey> keys;
    keys.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        keys.push_back({rows[at].CardId, rows[at].Rank, static_cast<std::uint32_t>(at)});
    }
    // Stable: the effects of one card and rank keep the table's order.
    const auto byCardAndRank = [](const EffectKey& x, const EffectKey& y) {
        return x.cardId != y.cardId ? x.cardId < y.cardId : x.rank < y.rank;
    };
    if (!std::is_sorted(keys.begin(), keys.end(), byCardAndRank)) {
        std::stable_sort(keys.begin(), keys.end(), byCardAndRank);
    }
    std::size_t entries = 0;
    for (const auto& card : cards) {
        if (const auto found = ranksByRarity.find(card->Rarity); found != ranksByRarity.end()) {
            entries += found->second.size();
        }
    }
    // Reserved whole: the entries are pointed at as they are made.
    block->ranks.reserve(entries);
    block->listed.reserve(rows.size());
    // How many effects each entry lists, in entry order: the runs are cut once `listed` is whole.
    std::vector<std::uint32_t> counts;
    counts.reserve(entries);
    // Cards and ranks mostly come in the order of the keys: each search first tries where the last
    // one ended, and looks the key up only when it is not there.
    auto cardCursor = keys.cbegin();
    for (const auto& card : cards) {
        card->CardRanks.clear();
        const auto found = ranksByRarity.find(card->Rarity);
        if (found == ranksByRarity.end()) {
            continue;
        }
        auto cardFirst = cardCursor;
        if (cardFirst == keys.cend() || cardFirst->cardId != card->CardId) {
            cardFirst = std::lower_bound(keys.cbegin(), keys.cend(), card->CardId, ByCard{});
        }
        auto cardLast = cardFirst;
        while (cardLast != keys.cend() && cardLast->cardId == card->CardId) {
            ++cardLast;
        }
        cardCursor = cardLast;
        auto rankCursor = cardFirst;
        card->CardRanks.reserve(found->second.size());
        for (const CardRank* rank : found->second) {
            CardRank& own =
                block->ranks.emplace_back(CardRank{rank->Rarity, rank->Rank, rank->NextRankRequirePoint, {}});
            auto first = rankCursor;
            if (first == cardLast || first->rank != rank->Rank) {
                first = std::lower_bound(cardFirst, cardLast, rank->Rank, ByRank{});
            }
            auto last = first;
            while (last != cardLast && last->rank == rank->Rank) {
                ++last;
            }
            rankCursor = last;
            for (auto key = first; key != last; ++key) {
                block->listed.push_back(&rows[key->at]);
            }
            counts.push_back(static_cast<std::uint32_t>(last - first));
            card->CardRanks.emplace_back(block, &own);
        }
    }
    const CardSpecialSkillEffect* const* run = block->listed.data();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        block->ranks[i].CardSpecialSkillEffects = {run, counts[i]};
        run += counts[i];
    }
}

Rows<Card> Build(const DatabaseHandle& connection) {
    Platform::Sqlite::Database& db = RequireDatabase(connection);
    std::vector<EventPair> eventPairs;
    for (const auto& event : *EventEx::FetchEvents(connection)) {
        for (const auto& effect : event->EventSpecialEffects) {
            eventPairs.emplace_back(event, effect);
        }
    }

    auto cards = ReadTable<Card>(db);
    const auto rankLimits = ReadTable<CardRankLimit>(db);
    const auto ranks = ReadTable<CardRank>(db);
    auto effects = CardSpecialSkillEffect::Map().ReadAll(db);
    const auto skills = ReadTableInOneBlock<CardSkill>(db);
    const auto passives = ReadTableInOneBlock<PassiveSkill>(db);
    const auto specialSkills = ReadTable<CardSpecialSkill>(db);
    const auto limitBreaks = ReadTable<CardLimitBreak>(db);
    const auto awakenings = ReadTable<CardAwakening>(db);
    const auto sales = ReadTable<CardSale>(db);

    const auto cardId = [](const auto& c) { return c->CardId; };
    const auto rarity = [](const auto& row) { return row->Rarity; };

    // The inner joins first: a card they drop needs none of the rest.
    cards = Seq::JoinAttach(cards, SlotSkills(skills, passives, 1), cardId, cardId,
                            [](const auto& c, const auto& s) { c->CardSkill1 = s; });
    cards = Seq::JoinAttach(cards, SlotSkills(skills, passives, 2), cardId, cardId,
                            [](const auto& c, const auto& s) { c->CardSkill2 = s; });
    cards = Seq::JoinAttach(cards, specialSkills, cardId, cardId,
                            [](const auto& c, const auto& s) { c->CardSpecialSkill = s; });

    cards = Seq::GroupJoinAttach(cards, rankLimits, rarity, rarity, [](const auto& c, const auto& matches) {
        c->CardRankLimits = Shared<CardRankLimit>(matches);
    });
    AttachRanks(cards, ranks, std::move(effects));
    cards = Seq::GroupJoinAttach(
        cards, eventPairs, cardId, [](const EventPair& p) { return p.second->CardId; },
        [](const auto& c, const auto& matches) { c->EventAndEventSpecialEffects = matches; });
    cards = Seq::GroupJoinAttach(
        cards, limitBreaks, [](const auto& c) { return std::tuple(c->Rarity, c->Attribute); },
        [](const auto& l) { return std::tuple(l->Rarity, l->Attribute); },
        [](const auto& c, const auto& matches) {
            c->CardLimitBreak = Shared<Master::CardLimitBreak>(matches);
        });
    cards = Seq::GroupJoinAttach(cards, awakenings, rarity, rarity, [](const auto& c, const auto& matches) {
        c->CardAwakening = Shared<Master::CardAwakening>(matches);
    });
    cards = Seq::GroupJoinAttach(cards, sales, rarity, rarity, [](const auto& c, const auto& matches) {
        c->CardSalePrices = Shared<CardSale>(matches);
    });
    return Publish(cards);
}

}  // namespace

Rows<Card> CardExt::FetchCards(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(connection); });
}

void CardExt::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
