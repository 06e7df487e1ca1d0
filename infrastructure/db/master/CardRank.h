#pragma once

#include <cstdint>
#include <span>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct CardSpecialSkillEffect;

// Row of m_card_rank. The card levels of a rarity and the fight stars each step costs.
struct CardRank {
    std::int32_t Rarity = 0;
    std::int32_t Rank = 1;
    std::int32_t NextRankRequirePoint = 0;

    // Not stored: filled by the cached queries after reading.
    // The m_card_special_skill_effect rows of this rank for one card. The rows and this list live in
    // the storage of whoever filled it (the card catalogue keeps them in the block that holds its
    // rank entries), so they are valid as long as this entry is, and no longer: a copy of the entry
    // does not keep them.
    std::span<const CardSpecialSkillEffect* const> CardSpecialSkillEffects;

    static const ::Platform::Sqlite::RowMap<CardRank>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardRank);
