/*
 * Runs the steps that registering and unregistering a partner share: find the fighter, let the
 * derived class change it, then send the changed one. A failure in either of the first two steps
 * ends the run before anything is sent.
 */
#include "usecase/playablefighter/RegisterPartnerFighterUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::PlayableFighter::detail {

using Domain::System::Result;

Platform::Task<PartnerChangeUseCase::Answer> PartnerChangeUseCase::ExecuteImpl(
    Domain::Fighter::FighterId id) {
    auto fighterRead = m_fighterRepository.FindById(id);
    const auto found = co_await fighterRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<Domain::Fighter::FighterId>(*failure);
    }
    const auto changed = Change(*Required(found.AsSuccess()->Result()));
    if (const auto* failure = changed.AsFailure()) {
        co_return Result::Failure<Domain::Fighter::FighterId>(*failure);
    }
    // The derived class chooses the repository call, and its result, success or failure, is the
    // answer as it stands.
    auto send = Send(changed.AsSuccess()->Result());
    co_return co_await send;
}

}  // namespace VRDA::UseCase::PlayableFighter::detail

// One instantiation serves both derived use cases, because they share this base.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::detail::PartnerChangeUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::detail::PartnerChangeUseCase::InstanceProtocol>;
