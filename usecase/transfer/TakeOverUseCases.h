#pragma once

#include <memory>
#include <string>
#include <utility>

#include "domain/account/IRepository.h"
#include "domain/transfer/IRepository.h"
#include "domain/transfer/IUserHeaderInfo.h"
#include "usecase/UseCase.h"
#include "usecase/transfer/TransferProtocols.h"

// Taking an account over on this device: first which account a credential belongs to, then the
// take-over, which replaces the credentials of the save file.
namespace VRDA::UseCase::Transfer {

// The account a user id and password belong to (name, rank and premium currency), without taking it.
class ConfirmTransferUserDataByAuthInfoUseCase final
    : public UseCase<std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>,
                     Domain::Transfer::IRepository::UserInfo> {
public:
    using ConfirmTransferUserDataByAuthInfoProtocol = detail::AuthInfoProtocolFactory;

    explicit ConfirmTransferUserDataByAuthInfoUseCase(Domain::Transfer::IRepository& transferRepository)
        : m_transferRepository(transferRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::IRepository::UserInfo userInfo) override {
        return m_transferRepository.FindTransferUserDataByAuthInfo(std::move(userInfo));
    }

private:
    Domain::Transfer::IRepository& m_transferRepository;
};

// Takes the account of a user id and password over; false when the save file then does not hold
// exactly the credentials received.
class TransferByUserIdPasswordUseCase final : public UseCase<bool, Domain::Transfer::IRepository::UserInfo> {
public:
    using TransferProtocol = detail::AuthInfoProtocolFactory;

    explicit TransferByUserIdPasswordUseCase(Domain::Transfer::IRepository& transferRepository)
        : m_transferRepository(transferRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::IRepository::UserInfo userInfo) override {
        return m_transferRepository.TransferByUserIdPassword(std::move(userInfo));
    }

private:
    Domain::Transfer::IRepository& m_transferRepository;
};

// Logs in to the external service and tells which account that login is linked to.
class ConfirmTransferUserDataExternalServiceUseCase final
    : public UseCase<std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>,
                     Domain::Transfer::TransferType> {
public:
    using ConfirmTransferUserDataByExternalServiceProtocol = detail::TransferTypeProtocolFactory;

    ConfirmTransferUserDataExternalServiceUseCase(Domain::Transfer::IRepository& transferRepository,
                                                  Domain::Account::IRepository& accountRepository)
        : m_transferRepository(transferRepository), m_accountRepository(accountRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::TransferType transferType) override;

private:
    Domain::Transfer::IRepository& m_transferRepository;
    Domain::Account::IRepository& m_accountRepository;
};

// Logs in to the external service again and takes over the account linked to it; answers the type.
class TransferByExternalAccountUseCase final
    : public UseCase<Domain::Transfer::TransferType, Domain::Transfer::TransferType> {
public:
    using TransferProtocol = detail::TransferTypeProtocolFactory;

    TransferByExternalAccountUseCase(Domain::Transfer::IRepository& transferRepository,
                                     Domain::Account::IRepository& accountRepository)
        : m_transferRepository(transferRepository), m_accountRepository(accountRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::TransferType transferType) override;

private:
    Domain::Transfer::IRepository& m_transferRepository;
    Domain::Account::IRepository& m_accountRepository;
};

}  // namespace VRDA::UseCase::Transfer

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataExternalServiceUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataExternalServiceUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::TransferByExternalAccountUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::TransferByExternalAccountUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByAuthInfoUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByAuthInfoUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::TransferByUserIdPasswordUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::TransferByUserIdPasswordUseCase::InstanceProtocol>;
