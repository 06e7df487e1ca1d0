#pragma once

#include "domain/transfer/TransferType.h"
#include "infrastructure/data/transfer/TransferInfoData.h"

namespace VRDA::Infrastructure::Data::Transfer {

// Crosses between the view's link types and the domain's. The view knows only the two external services, so
// each direction tests for Twitter and takes everything else for Line.
struct TransferTypeExt {
    static Domain::Transfer::TransferType ConvetInfraToDomain(TransferInfoData::TransferType type) noexcept {
        return type == TransferInfoData::TransferType::Twitter ? Domain::Transfer::TransferType::Twitter
                                                               : Domain::Transfer::TransferType::Line;
    }

    static TransferInfoData::TransferType ConvertDomainToInfra(Domain::Transfer::TransferType type) noexcept {
        return type == Domain::Transfer::TransferType::Twitter ? TransferInfoData::TransferType::Twitter
                                                               : TransferInfoData::TransferType::Line;
    }
};

}  // namespace VRDA::Infrastructure::Data::Transfer
