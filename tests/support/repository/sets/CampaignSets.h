#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Campaigns, in this table order (local times):
//   1 experience up 150   2019-10-01 00:00:00 to 2019-10-31 23:59:59, target stage 1001
//   2 friendship up 200   2019-10-31 15:20:00 to 2019-11-30 23:59:59
//   3 fight stars up 300  2019-09-01 00:00:00 to 2019-10-31 15:19:59
//   4 limit-break up 120  2019-11-01 00:00:00 to 9999-12-31 23:59:59
inline MasterSet Campaigns() {
    return {"Campaigns", R"sql(
INSERT INTO m_campaign (campaign_id, campaign_type, start_at, end_at, effect_value) VALUES
  (1, 1, '2019-10-01 00:00:00', '2019-10-31 23:59:59', 150),
  (2, 2, '2019-10-31 15:20:00', '2019-11-30 23:59:59', 200),
  (3, 3, '2019-09-01 00:00:00', '2019-10-31 15:19:59', 300),
  (4, 4, '2019-11-01 00:00:00', '9999-12-31 23:59:59', 120);
INSERT INTO m_campaign_target (campaign_target_id, campaign_id, stage_id) VALUES (1, 1, 1001);
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
