#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Home banners (read in id order), around 2019-10-31 10:00:00:
//   id  type  period
//   7   1     open
//   3   4     ends 2019-10-31 10:00:00
//   5   2     starts 2019-10-31 10:00:01
//   9   3     ended 2019-10-30
inline MasterSet MypageBanners() {
    return {"MypageBanners", R"sql(
INSERT INTO m_mypage_banner (mypage_banner_id, mypage_banner_type, transition_id, web_url, sort_num, start_at, end_at,
                             resource_code) VALUES
  (7, 1, 70, 'https://web.example.test/7', 2, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'banner_7'),
  (3, 4, 30, 'https://web.example.test/3', 1, '2019-10-01 00:00:00', '2019-10-31 10:00:00', 'banner_3'),
  (5, 2, 50, 'https://web.example.test/5', 3, '2019-10-31 10:00:01', '2019-11-30 00:00:00', 'banner_5'),
  (9, 3, 90, 'https://web.example.test/9', 4, '2019-10-01 00:00:00', '2019-10-30 23:59:59', 'banner_9');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
