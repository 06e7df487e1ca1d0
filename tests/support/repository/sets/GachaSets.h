/*
 * Builds gacha master data as one named SQL text whose rows hang together by id: a gacha names its
 * group, a group its category and its card lot. Tickets join on from the item side, since a ticket
 * gacha carries the item id it costs, while the card-select ticket carries the lot id as its
 * effect value. The item rows go into the same m_item table that Items fills, so the ticket ids
 * must stay apart from the ids there. A renumbered row has to be followed through each of these
 * links.
 */
#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Gachas (lean on Items, ItemDisplayGroups and Cards). Ticket items in display group 7: 6001 and
// 6003 gacha tickets, 6002 a card-select ticket for lot 50 (cards 101, 201, 301).
//   category  type     period                                  sort  group (step)  gachas
//   10        normal   2019-10-01 to 2019-11-30 23:59:59       2     100 (0)       1001 crystal, no limit,
//   count 5
//                                                                                  1002 paid only, daily 3
//                                                                                  1003 ticket 6001, total 5
//                                                                    101 (0)       1004 crystal, daily 1
//   20        step-up  2019-10-01 to 2019-11-30 23:59:59       1     201 (1)       2001 total 1
//                                                                    202 (2)       2002 total 1
//   30        normal   2019-10-01 to 2019-10-31 12:00:00       1     300 (0)       3001 ticket 6001, total 0
//   40        type 3   open                                    0     400 (0)       4001
//   50        normal   from 2019-12-01                         0     500 (0)       5001
inline MasterSet Gachas() {
    // The harness's default 06:20 UTC is 15:20 in Asia/Tokyo, so on 2019-10-31 category 30 has
    // been over since 12:00 and category 50 has yet to start. Table order differs from sort order:
    // 10 is stored first but sorts after 20, and 20 ties with 30. Gacha 1001 has a count of 5
    // although its limit type 1 means no limit, while 3001 has a total limit of 0. Gacha ids such
    // as 1001 and 2001 are also item ids in Items, so only the column tells them apart. Lot 50
    // serves every group, and its ratios 10, 20 and 70 add up to 100.
    return {"Gachas", R"sql(
INSERT INTO m_item (item_id, item_name, item_effect_description, start_at, end_at, limit_quantity, platform, is_billing_item, resource_code) VALUES
  (6001, 'ガチャチケット', '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_6001'),
  (6002, '選択チケット', '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_6002'),
  (6003, '古いチケット', '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_6003');
INSERT INTO m_item_use_effect (item_id, effect_process_pattern, effect_value) VALUES (6001, 3, 0), (6002, 4, 50), (6003, 3, 0);
INSERT INTO m_item_disp_group (item_disp_group_id, item_id, can_use, sort_num) VALUES (7, 6001, 1, 1), (7, 6002, 1, 2), (7, 6003, 1, 3);
INSERT INTO m_gacha_category (gacha_category_id, gacha_type, step_up_loop_num, start_at, end_at, sort_num, resource_code) VALUES
  (10, 1, 0, '2019-10-01 00:00:00', '2019-11-30 23:59:59', 2, 'cat_10'),
  (20, 2, 0, '2019-10-01 00:00:00', '2019-11-30 23:59:59', 1, 'cat_20'),
  (30, 1, 0, '2019-10-01 00:00:00', '2019-10-31 12:00:00', 1, 'cat_30'),
  (40, 3, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 0, 'cat_40'),
  (50, 1, 0, '2019-12-01 00:00:00', '9999-12-31 23:59:59', 0, 'cat_50');
INSERT INTO m_gacha_group (gacha_group_id, gacha_category_id, gacha_group_name, gacha_group_text, step_up_num, gacha_card_lot_id, resource_code) VALUES
  (100, 10, 'group 100', 'text 100', 0, 50, 'grp_100'), (101, 10, 'group 101', 'text 101', 0, 50, 'grp_101'),
  (201, 20, 'group 201', 'text 201', 1, 50, 'grp_201'), (202, 20, 'group 202', 'text 202', 2, 50, 'grp_202'),
  (300, 30, 'group 300', 'text 300', 0, 50, 'grp_300'), (400, 40, 'group 400', '', 0, 50, 'grp_400'),
  (500, 50, 'group 500', '', 0, 50, 'grp_500');
INSERT INTO m_gacha (gacha_id, gacha_name, gacha_group_id, currency_type, item_id, price, gacha_rarity_lot_group_id, disp_draw_quantity, limit_type, count_limit, description_1, description_2) VALUES
  (1001, 'gacha 1001', 100, 1, 0, 300, 1, 1, 1, 5, 'pop 1001', ''),
  (1002, 'gacha 1002', 100, 2, 0, 100, 1, 1, 2, 3, '', ''),
  (1003, 'gacha 1003', 100, 3, 6001, 1, 1, 1, 3, 5, '', ''),
  (1004, 'gacha 1004', 101, 1, 0, 50, 1, 1, 2, 1, '', ''),
  (2001, 'gacha 2001', 201, 1, 0, 500, 1, 10, 3, 1, '', ''),
  (2002, 'gacha 2002', 202, 1, 0, 1000, 1, 10, 3, 1, '', ''),
  (3001, 'gacha 3001', 300, 3, 6001, 1, 1, 1, 3, 0, '', ''),
  (4001, 'gacha 4001', 400, 1, 0, 1, 1, 1, 1, 0, '', ''),
  (5001, 'gacha 5001', 500, 1, 0, 1, 1, 1, 1, 0, '', '');
INSERT INTO m_gacha_card_lot (gacha_card_lot_id, card_id, ratio) VALUES (50, 101, 10), (50, 201, 20), (50, 301, 70);
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
