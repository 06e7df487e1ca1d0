#pragma once

#include <memory>

#include "domain/system/Protocol.h"
#include "domain/team/IRepository.h"
#include "domain/team/TeamNumber.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Fight {

// The fight team the server marks as the one in use.
class GetTeamNumUseCase final
    : public UseCase<Domain::Team::TeamNumber, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetTeamNumUseCase(Domain::Team::IRepository& teamRepository)
        : m_teamRepository(teamRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Team::IRepository& m_teamRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::GetTeamNumUseCase::InstanceResult,
                                               ::VRDA::UseCase::Fight::GetTeamNumUseCase::InstanceProtocol>;
