/*
 * Maps the fetched login bonuses into the use case's output; a day without bonuses is a success
 * with an empty list.
 */
#include "usecase/login/LoginUseCases.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Login {

::Platform::Task<GetLoginBonusUseCase::Answer> GetLoginBonusUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    return Domain::System::ResultExt::MapAsync(m_loginRepository.FetchLoginBonus(),
                                               [](const Domain::Login::FetchLoginBonusResult& fetched) {
                                                   LoginUseCaseOutput output;
                                                   output.SetLoginBonusList(fetched.LoginBonuses());
                                                   return output;
                                               });
}

}  // namespace VRDA::UseCase::Login

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Login::GetLoginBonusUseCase::InstanceResult,
                                        ::VRDA::UseCase::Login::GetLoginBonusUseCase::InstanceProtocol>;

// ExistsUserUseCase gets no instance here, because the one made with GetFightSpeedUseCase already
// covers the same base, and a program may hold only one explicit instantiation definition of a
// specialization.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Login::LoginUseCase::InstanceResult,
                                        ::VRDA::UseCase::Login::LoginUseCase::InstanceProtocol>;
