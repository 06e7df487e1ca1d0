#pragma once

#include <memory>

#include "domain/fight/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Fight {

// The stored fast-playback flag of fights.
class GetFightSpeedUseCase final
    : public UseCase<bool, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetFightSpeedUseCase(Domain::Fight::IRepository& fightRepository)
        : m_fightRepository(fightRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_fightRepository.GetFightSpeed();
    }

private:
    Domain::Fight::IRepository& m_fightRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Fight::GetFightSpeedUseCase::InstanceResult,
    ::VRDA::UseCase::Fight::GetFightSpeedUseCase::InstanceProtocol>;
