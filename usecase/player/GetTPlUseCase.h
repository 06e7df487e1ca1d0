#pragma once

#include <memory>

#include "domain/notification/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/player/GaugeOutputs.h"

namespace VRDA::UseCase::Player {

// The training-point gauge of the header; each read also reschedules the "training points full"
// notification for the moment the gauge is full.
class GetTPlUseCase final
    : public UseCase<GetTPlUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    GetTPlUseCase(Domain::Player::IRepository& playerRepository,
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
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::GetTPlUseCase::InstanceResult,
                                               ::VRDA::UseCase::Player::GetTPlUseCase::InstanceProtocol>;
