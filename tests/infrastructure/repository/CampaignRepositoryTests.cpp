/*
 * Checks which campaigns the repository reports as open at a given game time, and that one bad
 * master row faults its fetches. Each test opens the master data first; those about open campaigns
 * then set the game clock before fetching, as the answer depends on both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/repository/CampaignRepository.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CampaignSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;

class CampaignRepositoryTest : public RepositoryTest {
protected:
    // Fetches anew on each call and keeps the repository's order, so the expected ids below are
    // also checked for order.
    std::vector<int> OpenIds() {
        const auto result = Await(CampaignRepository::Instance().FetchOpenCampaigns());
        EXPECT_TRUE(result.IsSuccess());
        std::vector<int> ids;
        for (const auto& campaign : result.AsSuccess()->Result().Campaigns()) {
            ids.push_back(campaign->Id().Value());
        }
        return ids;
    }
};

TEST_F(CampaignRepositoryTest, OpenCampaignsHoldTheGameClocksNowAtBothEnds) {
    OpenMaster({Sets::Campaigns()});
    struct Case {
        Platform::DateTime now;
        std::vector<int> open;
    };
    // The start counts as open and the end does not: at 15:20:00 campaign 2 is in and 3 is out,
    // while one second earlier 3 is still in and 2 is not.
    const Case cases[] = {
        // Campaign 2 starts and campaign 3 ends at this very second.
        {Platform::DateTime(2019, 10, 31, 15, 20, 0, Platform::DateTimeKind::Local), {1, 2}},
        {Platform::DateTime(2019, 10, 31, 15, 19, 59, Platform::DateTimeKind::Local), {1, 3}},
        {Platform::DateTime(2019, 11, 1, 0, 0, 0, Platform::DateTimeKind::Local), {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        // The clock moves while the master stays open, so each fetch must judge the campaigns by
        // the time then set.
        SetGameTime(c.now);
        EXPECT_EQ(OpenIds(), c.open);
    }
}

TEST_F(CampaignRepositoryTest, TheGameClockNotTheDeviceClockDecides) {
    OpenMaster({Sets::Campaigns()});
    // The device clock says 2019-10-31 15:20 in Tokyo; the server's clock says a week later.
    SetGameTime(Platform::DateTime(2019, 11, 7, 12, 0, 0, Platform::DateTimeKind::Local));
    // The device's time would have given campaigns 1 and 2, as in the test above.
    EXPECT_EQ(OpenIds(), (std::vector<int>{2, 4}));

    // FetchAll takes no account of the clock and returns all four campaigns.
    const auto all = Await(CampaignRepository::Instance().FetchAll());
    ASSERT_TRUE(all.IsSuccess());
    ASSERT_EQ(all.AsSuccess()->Result().Campaigns().size(), 4u);
    EXPECT_EQ(all.AsSuccess()->Result().Campaigns()[3]->Amount().Value(), 120);
}

TEST_F(CampaignRepositoryTest, ACampaignOfAnUnknownKindFaults) {
    MasterFixture fixture;
    // Only one row is changed, yet both fetches fault as a whole instead of skipping it.
    fixture.With(Sets::Campaigns()).Sql("UPDATE m_campaign SET campaign_type = 9 WHERE campaign_id = 4;");
    OpenMaster(fixture);
    AwaitFault(CampaignRepository::Instance().FetchAll());
    AwaitFault(CampaignRepository::Instance().FetchOpenCampaigns());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
