#pragma once

#include <utility>

#include "domain/transfer/TransferType.h"
#include "infrastructure/protocol/Account/UserAccountLinkRegisterPostResponse.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

class TransferLinkExt {
public:
    // The transfer type of a link entry and whether it is linked. Link types 0, 1 and 2 are User,
    // Twitter and Line; any other throws InvalidOperationException. Linked means status 1 exactly.
    static std::pair<Domain::Transfer::TransferType, bool> Convert(
        const UserAccountLinkRegisterPostResponse::LinksGetResponse& source);
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
