#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct CardRankLimit;
struct CardRank;
struct CardSkill;
struct CardSpecialSkill;
struct Event;
struct EventSpecialEffect;
struct CardAwakening;
struct CardLimitBreak;
struct CardSale;

// Row of m_card. One collectable card.
struct Card {
    std::int32_t CardId = 0;
    std::int32_t FighterId = 0;
    std::int32_t Rarity = 1;
    std::string CardName;
    std::int32_t Attribute = 1;
    std::int32_t CardCategory = 0;
    std::string DrawCardMessage;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    // The m_card_rank_limit rows of the card's rarity.
    std::vector<std::shared_ptr<const CardRankLimit>> CardRankLimits;
    // The m_card_rank rows of the card's rarity, each with this card's special-skill effects.
    std::vector<std::shared_ptr<const CardRank>> CardRanks;
    // The m_card_skill rows of this card in slot 1 and slot 2.
    std::shared_ptr<const CardSkill> CardSkill1;
    std::shared_ptr<const CardSkill> CardSkill2;
    std::shared_ptr<const Master::CardSpecialSkill> CardSpecialSkill;
    // Every event with each of its special effects for this card.
    std::vector<std::pair<std::shared_ptr<const Event>, std::shared_ptr<const EventSpecialEffect>>>
        EventAndEventSpecialEffects;
    // The m_card_awakening rows of the card's rarity.
    std::vector<std::shared_ptr<const Master::CardAwakening>> CardAwakening;
    // The m_card_limit_break rows of the card's rarity and attribute.
    std::vector<std::shared_ptr<const Master::CardLimitBreak>> CardLimitBreak;
    // The m_card_sale rows of the card's rarity.
    std::vector<std::shared_ptr<const CardSale>> CardSalePrices;

    std::string DisplayDrawCardMessage() const { return DisplayText(DrawCardMessage); }

    static const ::Platform::Sqlite::RowMap<Card>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Card);
