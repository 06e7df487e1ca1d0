#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// The level each card reaches after its last limit break (leans on Cards): 60 for rarity 2, 70
// for rarity 3, 80 for rarity 4, each card's special-skill strength there 2000 + its rarity.
inline MasterSet TopCardRanks() {
    return {"TopCardRanks", R"sql(
INSERT INTO m_card_rank (rarity, rank, next_rank_require_point) VALUES (2, 60, 0), (3, 70, 0), (4, 80, 0);
INSERT INTO m_card_special_skill_effect (card_id, rank, effect_value)
  SELECT card_id, 40 + rarity * 10, 2000 + rarity FROM m_card;
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
