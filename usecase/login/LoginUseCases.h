#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/login/ILoginBonus.h"
#include "domain/login/ILoginInfo.h"
#include "domain/login/IRepository.h"
#include "domain/notification/IRepository.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Login {

// Whether this device holds a player's save file.
class ExistsUserUseCase final : public UseCase<bool, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit ExistsUserUseCase(Domain::Login::IRepository& loginRepository)
        : m_loginRepository(loginRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_loginRepository.Exists();
    }

private:
    Domain::Login::IRepository& m_loginRepository;
};

// Logs in with the stored credentials and answers them.
//
// A reminder to come back (a few days after the last login, in the partner's words) was planned
// here, hence the notification and fighter repositories and the constants; no step schedules it.
class LoginUseCase final : public UseCase<std::shared_ptr<const Domain::Login::ILoginInfo>,
                                          std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    static constexpr std::int32_t LOGIN_REMIND_AFTER_3DAY = 3;
    static constexpr std::int32_t LOGIN_REMIND_AFTER_4DAY = 4;
    static constexpr std::int32_t LOGIN_REMIND_AT_TIME = 18;

    LoginUseCase(Domain::Login::IRepository& loginRepository,
                 Domain::Notification::IRepository& notificationRepository,
                 Domain::PlayableFighter::IRepository& fighterRepository)
        : m_loginRepository(loginRepository),
          m_notificationRepository(notificationRepository),
          m_fighterRepository(fighterRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_loginRepository.Login();
    }

private:
    Domain::Login::IRepository& m_loginRepository;
    [[maybe_unused]] Domain::Notification::IRepository& m_notificationRepository;
    [[maybe_unused]] Domain::PlayableFighter::IRepository& m_fighterRepository;
};

// Today's login bonuses.
class LoginUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Login::ILoginBonus>>& LoginBonusList() const noexcept {
        return m_loginBonusList;
    }
    void SetLoginBonusList(std::vector<std::shared_ptr<const Domain::Login::ILoginBonus>> bonuses) {
        m_loginBonusList = std::move(bonuses);
    }

private:
    std::vector<std::shared_ptr<const Domain::Login::ILoginBonus>> m_loginBonusList;
};

// The login bonuses the server grants today; none on a day without one.
class GetLoginBonusUseCase final
    : public UseCase<LoginUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetLoginBonusUseCase(Domain::Login::IRepository& loginRepository)
        : m_loginRepository(loginRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Login::IRepository& m_loginRepository;
};

}  // namespace VRDA::UseCase::Login

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Login::GetLoginBonusUseCase::InstanceResult,
    ::VRDA::UseCase::Login::GetLoginBonusUseCase::InstanceProtocol>;
// Instantiated with GetFightSpeedUseCase, whose base it shares.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Login::ExistsUserUseCase::InstanceResult,
                                               ::VRDA::UseCase::Login::ExistsUserUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Login::LoginUseCase::InstanceResult,
                                               ::VRDA::UseCase::Login::LoginUseCase::InstanceProtocol>;
