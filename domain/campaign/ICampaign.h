/*
 * Describes a campaign by read-only getters and treats its id as its whole identity.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "domain/IValueObject.h"
#include "domain/campaign/Amount.h"
#include "domain/campaign/Attribute.h"
#include "domain/campaign/CampaignId.h"
#include "domain/campaign/EndAt.h"
#include "domain/campaign/StartAt.h"

namespace VRDA::Domain::Campaign {

// A time-limited bonus of the master data, fetched to be shown.
class ICampaign : public IEntity<CampaignId> {
public:
    virtual Campaign::Attribute::IType Attribute() const = 0;
    // The type is written Campaign::Amount because inside the class the plain name means this
    // getter.
    virtual Campaign::Amount Amount() const = 0;
    virtual Campaign::StartAt StartAt() const = 0;
    virtual Campaign::EndAt EndAt() const = 0;

    // Hashes the id alone to agree with ==: two campaigns with the same id but different amounts
    // are equal and must hash alike.
    std::size_t GetHashCode() const { return std::hash<CampaignId>{}(Id()); }
    friend bool operator==(const ICampaign& left, const ICampaign& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Campaign
