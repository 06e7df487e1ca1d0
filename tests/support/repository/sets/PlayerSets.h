#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// The configuration rows the repositories read.
inline MasterSet Config() {
    return {"Config", R"sql(
INSERT INTO m_config ("key", value) VALUES
  ('AP_RECOVERY_SEC', '180'), ('BP_RECOVERY_SEC', '1800'), ('AP_RECOVERY_PRICE', '50'), ('BP_RECOVERY_PRICE', '50'),
  ('CARD_CAPACITY_EXTEND_PRICE', '50'), ('CARD_CAPACITY_EXTEND_UNIT', '10'), ('CARD_CAPACITY_EXTEND_LIMIT', '20'),
  ('INIT_CARD_CAPACITY', '100'), ('FIGHTER_RANK_LIMIT', '20'), ('TERM_OF_USE_VERSION', '1');
)sql"};
}

// Player ranks 1 to 10: rank n from 20 * (n - 1) * n to 20 * n * (n + 1) - 1 experience, rank 10
// open-ended.
inline MasterSet UserRanks() {
    return {"UserRanks", R"sql(
INSERT INTO m_user_rank (rank, min_exp, max_exp)
  WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 10)
  SELECT n, 20 * (n - 1) * n, CASE WHEN n = 10 THEN 9999999999 ELSE 20 * n * (n + 1) - 1 END FROM r;
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
