/*
 * Answers the training-point gauge through the same shared step and the same header read as the
 * fight points. What differs is the notification scheduled, the full time used and the fields
 * copied.
 */
#include "usecase/player/GetTPlUseCase.h"

#include "domain/notification/LocalNotification.h"
#include "usecase/player/PlayerSteps.h"

namespace VRDA::UseCase::Player {

::Platform::Task<GetTPlUseCase::Answer> GetTPlUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    // The full time covers the whole gauge, while the recovery time put in the output below is a
    // separate value of the player.
    return detail::ReadGaugeAndSchedule(
        m_playerRepository, m_notificationRepository, Domain::Notification::LocalNotification::TPRecovery(),
        [](const Domain::Player::IPlayer& player) { return player.AllTPRecoveryTime(); },
        [](const Domain::Player::IPlayer& player) {
            GetTPlUseCaseOutput output;
            output.SetTP(player.TP());
            output.SetMaxTP(player.MaxTP());
            output.SetRecoveryTime(player.RecoveryTimeTP());
            return output;
        });
}

}  // namespace VRDA::UseCase::Player

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::GetTPlUseCase::InstanceResult,
                                        ::VRDA::UseCase::Player::GetTPlUseCase::InstanceProtocol>;
