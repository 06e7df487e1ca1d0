#pragma once

#include <memory>

#include "domain/notification/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/player/GaugeOutputs.h"

namespace VRDA::UseCase::Player {

// The fight-point gauge of the header, polled by the screens; each read also reschedules the
// "fight points full" notification for the moment the gauge is full.
class GetFPlUseCase final
    : public UseCase<FetchStatusDataUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    GetFPlUseCase(Domain::Player::IRepository& playerRepository,
                  Domain::Notification::IRepository& notificationRepository)
        : m_playerRepository(playerRepository), m_notificationRepository(notificationRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(
        std::shared_ptr<const Domain::System::Protocol::IVoid> protocol) override;

private:
    Domain::Player::IRepository& m_playerRepository;
    Domain::Notification::IRepository& m_notificationRepository;
};

}  // namespace VRDA::UseCase::Player

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::GetFPlUseCase::InstanceResult,
                                               ::VRDA::UseCase::Player::GetFPlUseCase::InstanceProtocol>;
