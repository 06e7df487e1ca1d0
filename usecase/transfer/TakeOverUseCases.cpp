#include "usecase/transfer/TakeOverUseCases.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Transfer {

::Platform::Task<ConfirmTransferUserDataExternalServiceUseCase::Answer>
ConfirmTransferUserDataExternalServiceUseCase::ExecuteImpl(Domain::Transfer::TransferType transferType) {
    auto& transfers = m_transferRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        m_accountRepository.Open(), [&transfers, transferType](const Domain::Transfer::LinkToken& id) {
            return transfers.TransferUserDataByExternalService(id, transferType);
        });
}

::Platform::Task<TransferByExternalAccountUseCase::Answer> TransferByExternalAccountUseCase::ExecuteImpl(
    Domain::Transfer::TransferType transferType) {
    auto& transfers = m_transferRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        m_accountRepository.Open(), [&transfers, transferType](const Domain::Transfer::LinkToken& id) {
            return transfers.TransferByExternalAccount(transferType, id);
        });
}

}  // namespace VRDA::UseCase::Transfer

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataExternalServiceUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataExternalServiceUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::TransferByExternalAccountUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::TransferByExternalAccountUseCase::InstanceProtocol>;

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByAuthInfoUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByAuthInfoUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::TransferByUserIdPasswordUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::TransferByUserIdPasswordUseCase::InstanceProtocol>;
