#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "domain/account/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/system/Protocol.h"
#include "domain/transfer/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/transfer/TransferOutputs.h"
#include "usecase/transfer/TransferProtocols.h"

// Linking the account to take-over credentials: the link state, the take-over password, linking and
// unlinking an external login.
namespace VRDA::UseCase::Transfer {

// The link state of each external service, with the player's own user id (the take-over id).
class FetchTransferDataUseCase final
    : public UseCase<FetchTransferDataUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    FetchTransferDataUseCase(Domain::Transfer::IRepository& transferRepository,
                             Domain::Player::IRepository& playerRepository)
        : m_transferRepository(transferRepository), m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Transfer::IRepository& m_transferRepository;
    Domain::Player::IRepository& m_playerRepository;
};

// Sets the take-over password, passed on as typed: the server decides what it accepts.
class RegisterTransferPasswordUseCase final
    : public UseCase<RegisterTransferPasswordUseCaseOutput, Domain::Transfer::Password> {
public:
    class RegisterTransferPasswordProtocol {
    public:
        RegisterTransferPasswordProtocol() = delete;
        static ValueProtocol<Domain::Transfer::Password, std::string> Create(std::string password) {
            return ValueProtocol<Domain::Transfer::Password, std::string>(std::move(password));
        }
    };

    explicit RegisterTransferPasswordUseCase(Domain::Transfer::IRepository& transferRepository)
        : m_transferRepository(transferRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::Password password) override;

private:
    Domain::Transfer::IRepository& m_transferRepository;
};

// Before linking: logs in to the external service (which keeps the player's id there for the
// link that follows) and tells which other account that login already belongs to; no value when
// it belongs to none.
class ConfirmTransferUserDataByTransferTypeUseCase final
    : public UseCase<std::optional<ConfirmTransferUserDataByTransferTypeUseCaseOutput>,
                     Domain::Transfer::TransferType> {
public:
    using ConfirmTransferUserDataByTransferTypeProtocol = detail::TransferTypeProtocolFactory;

    ConfirmTransferUserDataByTransferTypeUseCase(Domain::Transfer::IRepository& transferRepository,
                                                 Domain::Account::IRepository& accountRepository)
        : m_transferRepository(transferRepository), m_accountRepository(accountRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::TransferType transferType) override;

private:
    Domain::Transfer::IRepository& m_transferRepository;
    Domain::Account::IRepository& m_accountRepository;
};

// Links the external login whose id the preceding confirmation stored.
class RegisterUseCase final : public UseCase<RegisterUseCaseOutput, Domain::Transfer::TransferType> {
public:
    using RegisterProtocol = detail::TransferTypeProtocolFactory;

    // The external-login repository is the screen's chosen service; linking needs no new login.
    RegisterUseCase(Domain::Transfer::IRepository& transferRepository,
                    Domain::Account::IRepository& accountRepository)
        : m_transferRepository(transferRepository), m_accountRepository(accountRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::TransferType transferType) override;

private:
    Domain::Transfer::IRepository& m_transferRepository;
    [[maybe_unused]] Domain::Account::IRepository& m_accountRepository;
};

// Unlinks an external login.
class UnRegisterTransferUseCase final
    : public UseCase<UnRegisterTransferUseCaseOutput, Domain::Transfer::TransferType> {
public:
    using UnRegisterTransferProtocol = detail::TransferTypeProtocolFactory;

    UnRegisterTransferUseCase(Domain::Transfer::IRepository& transferRepository,
                              Domain::Player::IRepository& playerRepository)
        : m_transferRepository(transferRepository), m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Transfer::TransferType transferType) override;

private:
    Domain::Transfer::IRepository& m_transferRepository;
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Transfer

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::FetchTransferDataUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::FetchTransferDataUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::RegisterTransferPasswordUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::RegisterTransferPasswordUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByTransferTypeUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByTransferTypeUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Transfer::RegisterUseCase::InstanceResult,
                                               ::VRDA::UseCase::Transfer::RegisterUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::UnRegisterTransferUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::UnRegisterTransferUseCase::InstanceProtocol>;
