#pragma once

#include <memory>
#include <utility>

#include "domain/player/IPlayer.h"
#include "domain/player/IRepository.h"
#include "domain/system/Protocol.h"
#include "domain/user/IRepository.h"
#include "domain/user/NotificationCountTable.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::User {

// The header with the menu counts.
class FetchStatusDataUseCaseOutput {
public:
    const std::shared_ptr<const Domain::Player::IPlayer>& IPlayer() const noexcept { return m_player; }
    void SetIPlayer(std::shared_ptr<const Domain::Player::IPlayer> player) { m_player = std::move(player); }
    const Domain::User::NotificationCountTable& NotificationCountTable() const noexcept { return m_counts; }
    void SetNotificationCountTable(const Domain::User::NotificationCountTable& counts) noexcept {
        m_counts = counts;
    }

private:
    std::shared_ptr<const Domain::Player::IPlayer> m_player;
    Domain::User::NotificationCountTable m_counts{
        Domain::User::NotificationCount(0), Domain::User::NotificationCount(0),
        Domain::User::NotificationCount(0), Domain::User::NotificationCount(0),
        Domain::User::NotificationCount(0), Domain::User::NotificationCount(0)};
};

// A fresh header (which the player cache then keeps), then the menu counts.
class FetchStatusDataUseCase final
    : public UseCase<FetchStatusDataUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    FetchStatusDataUseCase(Domain::User::IRepository& userRepository,
                           Domain::Player::IRepository& playerRepository)
        : m_userRepository(userRepository), m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::User::IRepository& m_userRepository;
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::User

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::User::FetchStatusDataUseCase::InstanceResult,
    ::VRDA::UseCase::User::FetchStatusDataUseCase::InstanceProtocol>;
