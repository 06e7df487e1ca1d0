#include "usecase/user/FetchStatusDataUseCase.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::User {

::Platform::Task<FetchStatusDataUseCase::Answer> FetchStatusDataUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    auto& users = m_userRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        m_playerRepository.GetHeaderInfoRefresh(),
        [&users](const std::shared_ptr<const Domain::Player::IPlayer>& player) {
            return Domain::System::ResultExt::MapAsync(
                users.FetchNotificationInfo(), [player](const Domain::User::NotificationCountTable& counts) {
                    FetchStatusDataUseCaseOutput output;
                    output.SetIPlayer(player);
                    output.SetNotificationCountTable(counts);
                    return output;
                });
        });
}

}  // namespace VRDA::UseCase::User

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::User::FetchStatusDataUseCase::InstanceResult,
                                        ::VRDA::UseCase::User::FetchStatusDataUseCase::InstanceProtocol>;
