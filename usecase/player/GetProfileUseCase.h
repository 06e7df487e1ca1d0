#pragma once

#include <memory>

#include "domain/player/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/player/PlayerProfile.h"

namespace VRDA::UseCase::Player {

// The profile screen: a fresh header (which the player cache then keeps) and the profile.
class GetProfileUseCase final
    : public UseCase<PlayerProfile, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetProfileUseCase(Domain::Player::IRepository& playerRepository)
        : m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(
        std::shared_ptr<const Domain::System::Protocol::IVoid> protocol) override;

private:
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Player

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::GetProfileUseCase::InstanceResult,
                                               ::VRDA::UseCase::Player::GetProfileUseCase::InstanceProtocol>;
