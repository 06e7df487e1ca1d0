/*
 * Turns a campaign row of the master database into the domain's campaign by wrapping each column
 * in its own value type and handing them to CampaignFactory.
 */
#include "infrastructure/db/master/CampaignExt.h"

#include "domain/campaign/CampaignFactory.h"

namespace VRDA::Infrastructure::DB::Master {

std::shared_ptr<const Domain::Campaign::ICampaign> CampaignExt::Convert(const Campaign& campaign) {
    namespace DomainCampaign = Domain::Campaign;
    // CreateBy runs while the arguments are being built, so an unknown campaign type throws before
    // the factory is entered.
    return DomainCampaign::CampaignFactory::Create(DomainCampaign::CampaignId(campaign.CampaignId),
                                                   DomainCampaign::Attribute::CreateBy(campaign.CampaignType),
                                                   DomainCampaign::Amount(campaign.EffectValue),
                                                   DomainCampaign::StartAt(campaign.StartAt),
                                                   DomainCampaign::EndAt(campaign.EndAt));
}

}  // namespace VRDA::Infrastructure::DB::Master
