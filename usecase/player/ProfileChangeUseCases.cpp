/*
 * Runs the four profile changes, each as one repository call whose task goes to
 * WithRefreshedHeader. That helper waits for the change, reads the header again and builds the
 * profile, so these methods hold no logic of their own.
 */
#include "usecase/player/ProfileChangeUseCases.h"

#include "usecase/player/PlayerSteps.h"

namespace VRDA::UseCase::Player {

::Platform::Task<RenamePlayerUseCase::Answer> RenamePlayerUseCase::ExecuteImpl(Domain::Player::Name name) {
    // The rename is requested while the arguments are evaluated; the header read follows only when
    // its answer has arrived.
    return detail::WithRefreshedHeader(m_playerRepository, m_playerRepository.RenamePlayer(std::move(name)));
}

::Platform::Task<RenameAvatarFirstNameUseCase::Answer> RenameAvatarFirstNameUseCase::ExecuteImpl(
    Domain::Player::HeroineFirstName name) {
    // If the change fails, its failure is the answer and no header is read.
    return detail::WithRefreshedHeader(m_playerRepository,
                                       m_playerRepository.RenameAvatarFirstName(std::move(name)));
}

::Platform::Task<RenameAvatarLastNameUseCase::Answer> RenameAvatarLastNameUseCase::ExecuteImpl(
    Domain::Player::HeroineLastName name) {
    return detail::WithRefreshedHeader(m_playerRepository,
                                       m_playerRepository.RenameAvatarLastName(std::move(name)));
}

::Platform::Task<RegisterBirthdayUseCase::Answer> RegisterBirthdayUseCase::ExecuteImpl(
    Domain::Player::Birthday birthday) {
    // The month and day were already joined into one value by the protocol's ToUseCaseProtocol.
    return detail::WithRefreshedHeader(m_playerRepository, m_playerRepository.RegisterBirthDay(birthday));
}

}  // namespace VRDA::UseCase::Player

// Each use case needs its own definition here to match the extern declaration in the header;
// without it, linking may fail.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::RenamePlayerUseCase::InstanceResult,
                                        ::VRDA::UseCase::Player::RenamePlayerUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RenameAvatarFirstNameUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RenameAvatarFirstNameUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RenameAvatarLastNameUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RenameAvatarLastNameUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::RegisterBirthdayUseCase::InstanceResult,
                                        ::VRDA::UseCase::Player::RegisterBirthdayUseCase::InstanceProtocol>;
