#include "infrastructure/db/component/CardExt.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpecialSkill.h"
#include "infrastructure/db/master/CardSpecialSkillEffect.h"
#include "infrastructure/db/master/EventSpecialEffect.h"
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

// Compares an effect, by its place in effects, with a card id or a rank (either way round).
struct ByCard {
    const std::vector<std::shared_ptr<CardSpecialSkillEffect>>* effects;
    bool operator()(std::uint32_t at, std::int32_t cardId) const { return (*effects)[at]->CardId < cardId; }
    bool operator()(std::int32_t cardId, std::uint32_t at) const { return cardId < (*effects)[at]->CardId; }
};
struct ByRank {
    const std::vector<std::shared_ptr<CardSpecialSkillEffect>>* effects;
    bool operator()(std::uint32_t at, std::int32_t rank) const { return (*effects)[at]->Rank < rank; }
    bool operator()(std::int32_t rank, std::uint32_t at) const { return rank < (*effects)[at]->Rank; }
};

// Each card's own copies of the rank rows of its rarity, with its effects at that rank. A card's
// entries share one block (the catalogue holds one per card and level, and a heap object each
// cost more than the reads); the effects are found through an order sorted by card and rank.
void AttachRanks(const std::vector<std::shared_ptr<Card>>& cards,
                 const std::vector<std::shared_ptr<CardRank>>& ranks,
                 const std::vector<std::shared_ptr<CardSpecialSkillEffect>>& effects) {
    std::unordered_map<std::int32_t, std::vector<const CardRank*>> ranksByRarity;
    for (const auto& rank : ranks) {
        ranksByRarity[rank->Rarity].push_back(rank.get());
    }
    // Stable: the effects of one card and rank keep the table's order.
    const auto byCardAndRank = [&](std::uint32_t a, std::uint32_t b) {
        const auto& x = *effects[a];
        const auto& y = *effects[b];
        return x.CardId != y.CardId ? x.CardId < y.CardId : x.Rank < y.Rank;
    };
    std::vector<std::uint32_t> order(effects.size());
    std::iota(order.begin(), order.end(), 0u);
    if (!std::is_sorted(order.begin(), order.end(), byCardAndRank)) {
        std::stable_sort(order.begin(), order.end(), byCardAndRank);
    }
    for (const auto& card : cards) {
        card->CardRanks.clear();
        const auto found = ranksByRarity.find(card->Rarity);
        if (found == ranksByRarity.end()) {
            continue;
        }
        const auto [cardFirst, cardLast] =
            std::equal_range(order.begin(), order.end(), card->CardId, ByCard{&effects});
        auto block = std::make_shared<std::vector<CardRank>>();
        block->reserve(found->second.size());
        for (const CardRank* rank : found->second) {
            CardRank& own =
                block->emplace_back(CardRank{rank->Rarity, rank->Rank, rank->NextRankRequirePoint, {}});
            const auto [first, last] = std::equal_range(cardFirst, cardLast, rank->Rank, ByRank{&effects});
            own.CardSpecialSkillEffects.reserve(static_cast<std::size_t>(last - first));
            for (auto at = first; at != last; ++at) {
                own.CardSpecialSkillEffects.push_back(effects[*at]);
            }
        }
        card->CardRanks.reserve(block->size());
        for (CardRank& own : *block) {
            card->CardRanks.emplace_back(block, &own);
        }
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
    const auto effects = ReadTableInOneBlock<CardSpecialSkillEffect>(db);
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
    AttachRanks(cards, ranks, effects);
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
