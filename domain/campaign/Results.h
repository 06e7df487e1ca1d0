#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/campaign/ICampaign.h"

namespace VRDA::Domain::Campaign {

// What the campaign repository answers: records created empty and filled by the repository.
class CampaignsRecord {
public:
    const std::vector<std::shared_ptr<const ICampaign>>& Campaigns() const noexcept { return m_campaigns; }
    void SetCampaigns(std::vector<std::shared_ptr<const ICampaign>> campaigns) {
        m_campaigns = std::move(campaigns);
    }

private:
    std::vector<std::shared_ptr<const ICampaign>> m_campaigns;
};

class FetchAllResult final : public CampaignsRecord {};
class FetchOpenCampaignsResult final : public CampaignsRecord {};

}  // namespace VRDA::Domain::Campaign
