/*
 * Builds campaigns as objects of a private class that stores the five values and answers them
 * through ICampaign. The class has no setters and Create hands out a pointer to const, so one
 * campaign can be shared by several holders without any of them changing it through that pointer.
 */
#include "domain/campaign/CampaignFactory.h"

namespace VRDA::Domain::Campaign {

class CampaignFactory::CampaignImpl final : public ICampaign {
public:
    CampaignImpl(CampaignId id, Attribute::IType attribute, Campaign::Amount amount,
                 Campaign::StartAt startAt, Campaign::EndAt endAt)
        : m_id(id), m_attribute(attribute), m_amount(amount), m_startAt(startAt), m_endAt(endAt) {}

    CampaignId Id() const override { return m_id; }
    Campaign::Attribute::IType Attribute() const override { return m_attribute; }
    Campaign::Amount Amount() const override { return m_amount; }
    Campaign::StartAt StartAt() const override { return m_startAt; }
    Campaign::EndAt EndAt() const override { return m_endAt; }

private:
    CampaignId m_id;
    Campaign::Attribute::IType m_attribute;
    Campaign::Amount m_amount;
    Campaign::StartAt m_startAt;
    Campaign::EndAt m_endAt;
};

std::shared_ptr<const ICampaign> CampaignFactory::Create(CampaignId id, Attribute::IType attribute,
                                                         Campaign::Amount amount, Campaign::StartAt startAt,
                                                         Campaign::EndAt endAt) {
    // The values are stored as given: startAt and endAt are not compared here, so their order is
    // up to the caller.
    return std::make_shared<const CampaignImpl>(id, attribute, amount, startAt, endAt);
}

}  // namespace VRDA::Domain::Campaign
