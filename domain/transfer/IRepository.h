#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "domain/login/UserIdHash.h"
#include "domain/system/IResult.h"
#include "domain/transfer/IUserHeaderInfo.h"
#include "domain/transfer/LinkToken.h"
#include "domain/transfer/Password.h"
#include "domain/transfer/Results.h"
#include "domain/transfer/TransferType.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Transfer {

// Linking the account to a take-over credential, and taking an account over on a new device.
class IRepository {
public:
    using UserInfo = std::pair<Login::UserIdHash, Password>;

    virtual ~IRepository() = default;

    // Links the external login whose id the cache holds for that type to the current account.
    virtual Platform::Task<System::IResult<RegisterResult>> Register(TransferType transferType) = 0;
    // Which account an external login id belongs to, without taking it over.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserHeaderInfo>>>
    TransferUserDataByExternalService(LinkToken token, TransferType type) = 0;
    // Which account a user id and password belong to, without taking it over.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserHeaderInfo>>>
    FindTransferUserDataByAuthInfo(UserInfo userInfo) = 0;
    // Before linking: the other account the external login already belongs to, or nothing.
    virtual Platform::Task<System::IResult<std::optional<FindTransferUserDataTransferTypeResult>>>
    FindTransferUserDataTransferType(TransferType transferType, LinkToken token) = 0;
    // The link state of the current account.
    virtual Platform::Task<System::IResult<FetchTransferDataResult>> FetchTransferData() = 0;
    // Takes the account over and stores its credentials; true when the stored credentials now equal
    // the received ones.
    virtual Platform::Task<System::IResult<bool>> TransferByUserIdPassword(UserInfo userInfo) = 0;
    // Takes over the account linked to the external login and stores its credentials; the type used.
    virtual Platform::Task<System::IResult<TransferType>> TransferByExternalAccount(TransferType transferType,
                                                                                    LinkToken token) = 0;
    // Sets the take-over password of the current account.
    virtual Platform::Task<System::IResult<RegistTransferPasssordResult>> RegistTransferPasssord(
        Password password) = 0;
    // Unlinks an external login.
    virtual Platform::Task<System::IResult<Transfer::UnRegistTransfer>> UnRegistTransfer(
        TransferType transferType) = 0;
};

}  // namespace VRDA::Domain::Transfer
