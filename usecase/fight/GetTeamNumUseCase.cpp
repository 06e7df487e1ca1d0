/*
 * Answers the default team's number from a single read of the fight teams.
 */
#include "usecase/fight/GetTeamNumUseCase.h"

#include "domain/system/ResultExt.h"
#include "platform/core/Exceptions.h"

namespace VRDA::UseCase::Fight {

Platform::Task<GetTeamNumUseCase::Answer> GetTeamNumUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    return Domain::System::ResultExt::MapAsync(
        m_teamRepository.GetFightTeams(), [](const Domain::Team::GetFightTeamsResult& teams) {
            // The number may be absent, and dereferencing it then would be undefined behaviour, so
            // the check must stay ahead of the return. An absent number ends in an exception, not
            // in a made-up team.
            if (!teams.defaultTeamNumber()) {
                throw Platform::InvalidOperationException("the team list names no default fight team");
            }
            return *teams.defaultTeamNumber();
        });
}

}  // namespace VRDA::UseCase::Fight

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::GetTeamNumUseCase::InstanceResult,
                                        ::VRDA::UseCase::Fight::GetTeamNumUseCase::InstanceProtocol>;
