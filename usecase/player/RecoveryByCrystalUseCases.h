#pragma once

#include <memory>

#include "domain/player/IRepository.h"
#include "domain/player/Results.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Player {

// Restores the fight points with premium currency; the repository pays and re-reads the header.
class RecoveryFPByCrystalUseCase final
    : public UseCase<Domain::Player::RecoveryFPByCrystalResult,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit RecoveryFPByCrystalUseCase(Domain::Player::IRepository& playerRepository)
        : m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_playerRepository.RecoveryFpByCrystal();
    }

private:
    Domain::Player::IRepository& m_playerRepository;
};

// Restores the training points with premium currency.
class RecoveryTPByCrystalUseCase final
    : public UseCase<Domain::Player::RecoveryTPByCrystalResult,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit RecoveryTPByCrystalUseCase(Domain::Player::IRepository& playerRepository)
        : m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_playerRepository.RecoveryTpByCrystal();
    }

private:
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Player

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RecoveryFPByCrystalUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RecoveryFPByCrystalUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RecoveryTPByCrystalUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RecoveryTPByCrystalUseCase::InstanceProtocol>;
