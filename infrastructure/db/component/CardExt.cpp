#include "infrastructure/db/component/CardExt.h"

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

// Each card's own copies of the rank rows of its rarity, with its effects at that rank. The
// catalogue holds one entry per card and level, so the indexes are hashed on packed keys.
void AttachRanks(const std::vector<std::shared_ptr<Card>>& cards,
                 const std::vector<std::shared_ptr<CardRank>>& ranks,
                 const std::vector<std::shared_ptr<CardSpecialSkillEffect>>& effects) {
    std::unordered_map<std::int32_t, std::vector<const CardRank*>> ranksByRarity;
    for (const auto& rank : ranks) {
        ranksByRarity[rank->Rarity].push_back(rank.get());
    }
    const auto cardRank = [](std::int32_t cardId, std::int32_t rank) {
        return (static_cast<std::int64_t>(cardId) << 32) | static_cast<std::uint32_t>(rank);
    };
    std::unordered_map<std::int64_t, std::vector<std::shared_ptr<const CardSpecialSkillEffect>>> effectIndex;
    effectIndex.reserve(effects.size());
    for (const auto& effect : effects) {
        effectIndex[cardRank(effect->CardId, effect->Rank)].push_back(effect);
    }
    for (const auto& card : cards) {
        card->CardRanks.clear();
        const auto found = ranksByRarity.find(card->Rarity);
        if (found == ranksByRarity.end()) {
            continue;
        }
        card->CardRanks.reserve(found->second.size());
        for (const CardRank* rank : found->second) {
            auto own = std::make_shared<CardRank>(
                CardRank{rank->Rarity, rank->Rank, rank->NextRankRequirePoint, {}});
            if (const auto match = effectIndex.find(cardRank(card->CardId, rank->Rank));
                match != effectIndex.end()) {
                own->CardSpecialSkillEffects = match->second;
            }
            card->CardRanks.push_back(std::move(own));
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
    const auto effects = ReadTable<CardSpecialSkillEffect>(db);
    const auto skills = ReadTable<CardSkill>(db);
    const auto passives = ReadTable<PassiveSkill>(db);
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
