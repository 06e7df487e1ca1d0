#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct CardSpecialSkillEffect;

// Row of m_card_rank. The card levels of a rarity and the fight stars each step costs.
struct CardRank {
    std::int32_t Rarity = 0;
    std::int32_t Rank = 1;
    std::int32_t NextRankRequirePoint = 0;

    // Not stored: filled by the cached queries after reading.
    // The m_card_special_skill_effect rows of this rank for one card.
    std::vector<std::shared_ptr<const CardSpecialSkillEffect>> CardSpecialSkillEffects;

    static const ::Platform::Sqlite::RowMap<CardRank>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardRank);
