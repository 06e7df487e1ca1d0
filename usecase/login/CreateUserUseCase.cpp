/*
 * Turns the typed names into input and chains three repository calls: create, log in, register.
 * Each call starts in the callback of the one before, which carries the created user's hash
 * through to the registration.
 */
#include "usecase/login/CreateUserUseCase.h"

#include "domain/player/Heroine.h"
#include "domain/player/UserInfoFactory.h"
#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Login {

namespace {
using LoginInfoPtr = std::shared_ptr<const Domain::Login::ILoginInfo>;
}  // namespace

Domain::System::IResult<CreateUserUseCaseInput> CreateUserProtocol::Impl::ToUseCaseProtocol() const {
    CreateUserUseCaseInput input;
    input.SetName(Domain::Player::Name(m_name));
    input.SetHeroineFirstName(Domain::Player::HeroineFirstName(m_heroineFirstName));
    input.SetHeroineLastName(Domain::Player::HeroineLastName(m_heroineLastName));
    return Domain::System::Result::Success(std::move(input));
}

::Platform::Task<CreateUserUseCase::Answer> CreateUserUseCase::ExecuteImpl(CreateUserUseCaseInput input) {
    // The lambdas capture these references instead of the use case itself, so the pending chain
    // relies on the repositories staying alive, not on this object.
    auto& logins = m_loginRepository;
    auto& players = m_playerRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        logins.Create(), [&logins, &players, input = std::move(input)](const LoginInfoPtr& created) {
            const auto userHash = Required(created)->Id();
            // The login's answer is ignored: the registration uses the hash from Create().
            return Domain::System::ResultExt::FlatMapAsync(
                logins.Login(), [&players, input, userHash](const LoginInfoPtr&) {
                    // Heroine takes the last name before the first, the reverse of the order in
                    // CreateUserProtocol::Create.
                    return players.Register(Domain::Player::UserInfoFactory::Create(
                        userHash, input.Name(),
                        Domain::Player::Heroine(input.HeroineLastName(), input.HeroineFirstName())));
                });
        });
}

}  // namespace VRDA::UseCase::Login

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Login::CreateUserUseCase::InstanceResult,
                                        ::VRDA::UseCase::Login::CreateUserUseCase::InstanceProtocol>;
