#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// The item list's tabs for the items of Items (leans on Items): group 1 (every item the list shows)
// holds 1001, 2001, 3002, 4001 and 5001 in that sort order; 1001 is also a TP drink (group 5);
// 5002 is only a dumbbell (group 8), so the list never shows it.
inline MasterSet ItemDisplayGroups() {
    return {"ItemDisplayGroups", R"sql(
INSERT INTO m_item_disp_group (item_disp_group_id, item_id, can_use, sort_num) VALUES
  (1, 1001, 1, 1), (5, 1001, 1, 1), (1, 2001, 0, 2), (1, 3002, 0, 3), (1, 4001, 0, 4), (1, 5001, 1, 5),
  (8, 5002, 1, 1);
)sql"};
}

// What selling a card pays (leans on Cards and Items): the fight stars (9001) and the SR and SSR
// trophies (9101, 9102) as items, and for a rarity 2 card at awakening 0, besides the fight coins
// (4001) of Cards, 300 fight stars, one SR trophy and 5 of item 7777, which the master data lacks.
inline MasterSet SalePayouts() {
    return {"SalePayouts", R"sql(
INSERT INTO m_item (item_id, item_name, item_effect_description, start_at, end_at, limit_quantity, platform, is_billing_item, resource_code) VALUES
  (9001, 'ファイトスター', 'カードの強化に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999999, 0, 0, 'item_9001'),
  (9101, 'SRトロフィー', '交換に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_9101'),
  (9102, 'SSRトロフィー', '交換に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_9102');
INSERT INTO m_card_sale (rarity, awakening, item_id, quantity) VALUES (2, 0, 9001, 300), (2, 0, 9101, 1), (2, 0, 7777, 5);
)sql"};
}

// Levels 6 to 60 for rarity 2 (leans on Cards, which has 1 to 5), each costing rank * 10 fight
// stars, with card 301's special-skill strength 1000 + 200 + (rank - 1) * 5 at each.
inline MasterSet RarityTwoRanksToSixty() {
    return {"RarityTwoRanksToSixty", R"sql(
INSERT INTO m_card_rank (rarity, rank, next_rank_require_point)
  WITH RECURSIVE r(n) AS (SELECT 6 UNION ALL SELECT n + 1 FROM r WHERE n < 60) SELECT 2, n, n * 10 FROM r;
INSERT INTO m_card_special_skill_effect (card_id, rank, effect_value)
  WITH RECURSIVE r(n) AS (SELECT 6 UNION ALL SELECT n + 1 FROM r WHERE n < 60) SELECT 301, n, 1200 + (n - 1) * 5 FROM r;
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
