#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Shop products, each with its store ids on both platforms:
//   product  sort  special_type  special mention
//   1        2     1 (ordinary)  ''
//   2        1     2 (special)   'おまけ\n50個'   (an escaped line break, shown as one)
//   3        2     1             ''
inline MasterSet ShopProducts() {
    return {"ShopProducts", R"sql(
INSERT INTO m_shop_product (shop_product_id, string_shop_product_id, price, paid_quantity, free_quantity, special_mention,
                            special_type, start_at, end_at, sort_num, purchase_limit, apple_product_id, google_product_id, resource_code) VALUES
  (1, 'crystal_1', 120, 60, 0, '', 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 2, 0, 'apple.1', 'google.1', 'shop_1'),
  (2, 'crystal_2', 490, 250, 50, 'おまけ\n50個', 2, '2019-10-01 00:00:00', '2019-11-30 23:59:59', 1, 1, 'apple.2', 'google.2', 'shop_2'),
  (3, 'crystal_3', 980, 500, 100, '', 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 2, 0, 'apple.3', 'google.3', 'shop_3');
INSERT INTO m_shop_product_item (shop_product_id, platform, item_id, quantity) VALUES
  (1, 1, 0, 60), (1, 2, 0, 60), (2, 1, 0, 250), (2, 2, 0, 250), (3, 1, 0, 500), (3, 2, 0, 500);
)sql"};
}

// The card-box extension: 100 slots at first, 5 more per extension for 50 crystals, 20 extensions.
inline MasterSet CardCapacityExtension() {
    return {"CardCapacityExtension", R"sql(
INSERT INTO m_config ("key", value) VALUES
  ('CARD_CAPACITY_EXTEND_PRICE', '50'), ('CARD_CAPACITY_EXTEND_UNIT', '5'), ('CARD_CAPACITY_EXTEND_LIMIT', '20'),
  ('INIT_CARD_CAPACITY', '100');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
