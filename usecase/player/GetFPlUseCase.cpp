/*
 * Answers the fight-point gauge by handing the shared gauge step three things: the notification to
 * move, how to find the moment of full, and how to build the output. The step calls both functions
 * on the same player, so the time scheduled and the numbers shown agree.
 */
#include "usecase/player/GetFPlUseCase.h"

#include "domain/notification/LocalNotification.h"
#include "usecase/player/PlayerSteps.h"

namespace VRDA::UseCase::Player {

::Platform::Task<GetFPlUseCase::Answer> GetFPlUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    return detail::ReadGaugeAndSchedule(
        m_playerRepository, m_notificationRepository, Domain::Notification::LocalNotification::FPRecovery(),
        [](const Domain::Player::IPlayer& player) { return player.AllFPRecoveryTime(); },
        [](const Domain::Player::IPlayer& player) {
            // Built only after scheduling has succeeded; a failed scheduling ends the chain before
            // this.
            FetchStatusDataUseCaseOutput output;
            output.SetFP(player.FP());
            output.SetMaxFP(player.MaxFP());
            output.SetRecoveryTime(player.RecoveryTimeFP());
            return output;
        });
}

}  // namespace VRDA::UseCase::Player

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::GetFPlUseCase::InstanceResult,
                                        ::VRDA::UseCase::Player::GetFPlUseCase::InstanceProtocol>;
