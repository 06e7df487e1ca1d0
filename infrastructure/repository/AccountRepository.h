#pragma once

#include <string>
#include <vector>

#include "domain/account/IRepository.h"
#include "infrastructure/data/transfer/TransferInfoData.h"

namespace VRDA::Infrastructure::Repository {

// The external logins, one repository per service: LINE and Twitter. Each login's user id is kept in
// the open-id holder for the link that follows it.
class AccountRepository {
public:
    AccountRepository() = delete;

    // The scopes asked of LINE.
    static inline const std::vector<std::string> LINE_SCOPES{"profile"};

    // Line gives the LINE repository and Twitter the Twitter one, the same object on every call; any
    // other number throws ArgumentException.
    static Domain::Account::IRepository& Instance(Data::Transfer::TransferInfoData::TransferType type);
};

}  // namespace VRDA::Infrastructure::Repository
