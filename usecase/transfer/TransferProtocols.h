#pragma once

#include <string>
#include <utility>

#include "domain/login/UserIdHash.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "domain/transfer/IRepository.h"
#include "domain/transfer/Password.h"
#include "domain/transfer/TransferType.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Transfer::detail {

// A link type, passed on as chosen on the screen.
using TransferTypeProtocol = ValueProtocol<Domain::Transfer::TransferType, Domain::Transfer::TransferType>;

// The protocol classes of the use cases that take a link type.
struct TransferTypeProtocolFactory {
    TransferTypeProtocolFactory() = delete;
    static TransferTypeProtocol Create(Domain::Transfer::TransferType transferType) {
        return TransferTypeProtocol(transferType);
    }
};

// A take-over credential: a user id and the password set for it, both as typed.
class AuthInfoProtocol final : public Domain::System::IProtocol<Domain::Transfer::IRepository::UserInfo> {
public:
    AuthInfoProtocol(std::string playerId, std::string password)
        : m_playerId(std::move(playerId)), m_password(std::move(password)) {}

    Domain::System::IResult<Domain::Transfer::IRepository::UserInfo> ToUseCaseProtocol() const override {
        return Domain::System::Result::Success(Domain::Transfer::IRepository::UserInfo(
            Domain::Login::UserIdHash(m_playerId), Domain::Transfer::Password(m_password)));
    }

private:
    std::string m_playerId;
    std::string m_password;
};

// The protocol classes of the use cases that take a user id and password.
struct AuthInfoProtocolFactory {
    AuthInfoProtocolFactory() = delete;
    static AuthInfoProtocol Create(std::string playerId, std::string password) {
        return AuthInfoProtocol(std::move(playerId), std::move(password));
    }
};

}  // namespace VRDA::UseCase::Transfer::detail
