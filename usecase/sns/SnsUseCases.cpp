/*
 * Answers the messenger's requests for fighters, stamps, one conversation and a new stamp. An
 * ExecuteImpl makes one call to the repository its use case was built with, and MapAsync puts the
 * list of the answer into that use case's own output record. The mapping lambdas take the plain
 * result record, not an IResult, so they have no branch for a failed call. Sending a stamp has an
 * extra step before this: its two raw numbers become a typed input in ToUseCaseProtocol.
 */
#include "usecase/sns/SnsUseCases.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Sns {

// Turns the two raw numbers given to Create into typed ids: Create(105, 7) becomes an input with
// fighter 105 and stamp 7. The body compares neither number with a limit itself.
Domain::System::IResult<GetFighterMessagePatternUseCaseInput> GetFighterMessagePatternUseCase::
    GetFighterMessagePatternProtocol::GetFighterMessagePatternProtocolImpl::ToUseCaseProtocol() const {
    // A fresh input already holds fighter 100 and stamp 0, so both setters have to run; without
    // the first, a stamp meant for fighter 105 would go to fighter 100.
    GetFighterMessagePatternUseCaseInput input;
    input.SetFighterId(Domain::Sns::FighterId(m_fighterId));
    input.SetStampId(Domain::Sns::StampId(m_stampId));
    return Domain::System::Result::Success(input);
}

::Platform::Task<FetchSnsCharacterUseCase::Answer> FetchSnsCharacterUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    // This is a plain function and not a coroutine, so the repository is called before ExecuteImpl
    // returns its task.
    return Domain::System::ResultExt::MapAsync(m_repository.FetchSnsCharacterData(),
                                               [](const Domain::Sns::FetchSnsCharacterDataResult& fetched) {
                                                   FetchSnsCharacterUseCaseOutput output;
                                                   // Only shared pointers go into the output; the
                                                   // fighters themselves are not cloned.
                                                   output.SetFighters(fetched.Fighters());
                                                   return output;
                                               });
}

::Platform::Task<FetchSnsStampUseCase::Answer> FetchSnsStampUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    return Domain::System::ResultExt::MapAsync(m_repository.FetchSnsStampData(),
                                               [](const Domain::Sns::FetchSnsStampDataResult& fetched) {
                                                   FetchSnsStampUseCaseOutput output;
                                                   output.SetStamps(fetched.Stamps());
                                                   return output;
                                               });
}

::Platform::Task<FindSnsHistoryByFighterIdUseCase::Answer> FindSnsHistoryByFighterIdUseCase::ExecuteImpl(
    Domain::Sns::FighterId fighterId) {
    return Domain::System::ResultExt::MapAsync(m_repository.FindSnsHistoryByFighterId(fighterId),
                                               [](const Domain::Sns::FindSnsHistoryByFighterIdResult& found) {
                                                   FindSnsHistoryByFighterIdUseCaseOutput output;
                                                   output.SetHistories(found.Histories());
                                                   return output;
                                               });
}

::Platform::Task<GetFighterMessagePatternUseCase::Answer> GetFighterMessagePatternUseCase::ExecuteImpl(
    GetFighterMessagePatternUseCaseInput input) {
    // The input ends with this call, perhaps before the answer arrives, so its ids are handed over
    // here and the lambda does not refer to it.
    return Domain::System::ResultExt::MapAsync(
        m_repository.GetFighterMessagePattern(input.FighterId(), input.StampId()),
        [](const Domain::Sns::GetFighterMessagePatternResult& sent) {
            GetFighterMessagePatternUseCaseOutput output;
            output.SetHistories(sent.Histories());
            return output;
        });
}

}  // namespace VRDA::UseCase::Sns

// These definitions pair with the extern template lines of the header; without one, code that runs
// that use case would not link. They stand outside the namespace because a template can only be
// instantiated explicitly from a namespace that encloses its own.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Sns::FetchSnsCharacterUseCase::InstanceResult,
                                        ::VRDA::UseCase::Sns::FetchSnsCharacterUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Sns::FetchSnsStampUseCase::InstanceResult,
                                        ::VRDA::UseCase::Sns::FetchSnsStampUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Sns::FindSnsHistoryByFighterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Sns::FindSnsHistoryByFighterIdUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Sns::GetFighterMessagePatternUseCase::InstanceResult,
    ::VRDA::UseCase::Sns::GetFighterMessagePatternUseCase::InstanceProtocol>;
