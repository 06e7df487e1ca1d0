#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "domain/fight/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Fight {

class FightAttackResultUseCaseOutput {
public:
    // Every action of the fight, in the order taken.
    const std::vector<Domain::Fight::AttackResult>& AttackResults() const noexcept { return m_attackResults; }
    void SetAttackResults(std::vector<Domain::Fight::AttackResult> value) {
        m_attackResults = std::move(value);
    }

private:
    std::vector<Domain::Fight::AttackResult> m_attackResults;
};

// Plays the registered fight on the device, for the playback screen.
class FightAttackResultUseCase final
    : public UseCase<FightAttackResultUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit FightAttackResultUseCase(Domain::Fight::IRepository& fightRepository)
        : m_fightRepository(fightRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Fight::IRepository& m_fightRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Fight::FightAttackResultUseCase::InstanceResult,
    ::VRDA::UseCase::Fight::FightAttackResultUseCase::InstanceProtocol>;
