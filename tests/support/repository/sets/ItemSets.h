/*
 * Supplies the basic item rows as named SQL, which other sets point to by id for costs and
 * rewards, so renumbering an item here breaks those links.
 */
#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Items, in this table order: 1001 (TP drink), 2001 (awakening crystal), 3002 (limit-break proof),
// 4001 (fight coin), 5001 (small dumbbell), 5002 (large dumbbell); none expires.
inline MasterSet Items() {
    // Holding limits differ on purpose of the data: 999 for 1001, 999999 for 4001 and 9999 for the
    // rest. Gachas adds 6001 to 6003 to this table.
    return {"Items", R"sql(
INSERT INTO m_item (item_id, item_name, item_effect_description, start_at, end_at, limit_quantity, platform, is_billing_item, resource_code) VALUES
  (1001, 'TP回復ドリンク', 'TPを50回復する。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_1001'),
  (2001, '覚醒の結晶', 'カードの覚醒に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_2001'),
  (3002, '限界突破の証', '限界突破に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_3002'),
  (4001, 'ファイトコイン', '交換所で使える。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999999, 0, 0, 'item_4001'),
  (5001, 'ダンベル（小）', '経験値が少し上がる。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_5001'),
  (5002, 'ダンベル（大）', '経験値が大きく上がる。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_5002');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
