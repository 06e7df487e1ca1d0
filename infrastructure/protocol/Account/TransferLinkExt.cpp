/*
 * Maps the numeric link entry of a register reply to the domain's transfer type; entries of the
 * list and cancel replies are different types and are not accepted.
 */
#include "infrastructure/protocol/Account/TransferLinkExt.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

std::pair<Domain::Transfer::TransferType, bool> TransferLinkExt::Convert(
    const UserAccountLinkRegisterPostResponse::LinksGetResponse& source) {
    using Domain::Transfer::TransferType;
    // Left unset here because the three known cases assign it and the default throws before it is
    // read.
    TransferType type;
    switch (source.AccountLinkType) {
        case 0:
            type = TransferType::User;
            break;
        case 1:
            type = TransferType::Twitter;
            break;
        case 2:
            type = TransferType::Line;
            break;
        default:
            throw Platform::InvalidOperationException();
    }
    return {type, source.Status == 1};
}

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
