/*
 * Reads the header from the server, then the user info, and joins both into one profile. The two
 * reads run one after the other, and a failure of either one is the answer.
 */
#include "usecase/player/GetProfileUseCase.h"

#include "usecase/player/PlayerSteps.h"

namespace VRDA::UseCase::Player {

::Platform::Task<GetProfileUseCase::Answer> GetProfileUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    // A local reference lets the step below capture the repository instead of this, as it runs
    // after ExecuteImpl may have returned.
    auto& players = m_playerRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        players.GetHeaderInfoRefresh(), [&players](const detail::PlayerPtr& player) {
            // The header is captured by value, so it stays alive until the second read answers.
            return Domain::System::ResultExt::MapAsync(players.GetUserInfo(),
                                                       [player](const detail::UserInfoPtr& userInfo) {
                                                           PlayerProfile profile;
                                                           profile.SetIUserInfo(userInfo);
                                                           profile.SetIPlayer(player);
                                                           return profile;
                                                       });
        });
}

}  // namespace VRDA::UseCase::Player

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::GetProfileUseCase::InstanceResult,
                                        ::VRDA::UseCase::Player::GetProfileUseCase::InstanceProtocol>;
