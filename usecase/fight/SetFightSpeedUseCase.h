#pragma once

#include "domain/fight/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Fight {

// Stores the fast-playback flag of fights and answers it as stored.
class SetFightSpeedUseCase final : public UseCase<bool, bool> {
public:
    struct SetFightSpeedProtocol {
        static ValueProtocol<bool, bool> Create(bool isFaster) { return ValueProtocol<bool, bool>(isFaster); }
    };

    explicit SetFightSpeedUseCase(Domain::Fight::IRepository& fightRepository)
        : m_fightRepository(fightRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(bool isFaster) override {
        return m_fightRepository.SetFightSpeed(isFaster);
    }

private:
    Domain::Fight::IRepository& m_fightRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Fight::SetFightSpeedUseCase::InstanceResult,
    ::VRDA::UseCase::Fight::SetFightSpeedUseCase::InstanceProtocol>;
