#pragma once

#include <memory>
#include <string>
#include <utility>

#include "domain/login/IRepository.h"
#include "domain/player/HeroineFirstName.h"
#include "domain/player/HeroineLastName.h"
#include "domain/player/IRepository.h"
#include "domain/player/IUserInfo.h"
#include "domain/player/Name.h"
#include "domain/system/IProtocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Login {

// The names a new player entered after agreeing to the terms.
class CreateUserUseCaseInput {
public:
    const Domain::Player::Name& Name() const noexcept { return m_name; }
    void SetName(Domain::Player::Name name) { m_name = std::move(name); }
    const Domain::Player::HeroineFirstName& HeroineFirstName() const noexcept { return m_heroineFirstName; }
    void SetHeroineFirstName(Domain::Player::HeroineFirstName name) { m_heroineFirstName = std::move(name); }
    const Domain::Player::HeroineLastName& HeroineLastName() const noexcept { return m_heroineLastName; }
    void SetHeroineLastName(Domain::Player::HeroineLastName name) { m_heroineLastName = std::move(name); }

private:
    Domain::Player::Name m_name{std::string()};
    Domain::Player::HeroineFirstName m_heroineFirstName{std::string()};
    Domain::Player::HeroineLastName m_heroineLastName{std::string()};
};

// The three names as typed; any text passes, empty ones too.
class CreateUserProtocol {
    struct Impl final : Domain::System::IProtocol<CreateUserUseCaseInput> {
        Impl(std::string name, std::string heroineFirstName, std::string heroineLastName)
            : m_name(std::move(name)),
              m_heroineFirstName(std::move(heroineFirstName)),
              m_heroineLastName(std::move(heroineLastName)) {}
        Domain::System::IResult<CreateUserUseCaseInput> ToUseCaseProtocol() const override;

        std::string m_name;
        std::string m_heroineFirstName;
        std::string m_heroineLastName;
    };

public:
    CreateUserProtocol() = delete;
    static Impl Create(std::string name, std::string heroineFirstName, std::string heroineLastName) {
        return Impl(std::move(name), std::move(heroineFirstName), std::move(heroineLastName));
    }
};

// Creates the player: the credentials (those of a save file the device already holds, else a new
// user at the server), a login, then the names registered for that user. When the registration
// fails the credentials stay saved, so running it again registers the names for the same user.
class CreateUserUseCase final
    : public UseCase<std::shared_ptr<const Domain::Player::IUserInfo>, CreateUserUseCaseInput> {
public:
    CreateUserUseCase(Domain::Login::IRepository& loginRepository,
                      Domain::Player::IRepository& playerRepository)
        : m_loginRepository(loginRepository), m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(CreateUserUseCaseInput input) override;

private:
    Domain::Login::IRepository& m_loginRepository;
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Login

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Login::CreateUserUseCase::InstanceResult,
                                               ::VRDA::UseCase::Login::CreateUserUseCase::InstanceProtocol>;
