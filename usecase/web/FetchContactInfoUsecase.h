#pragma once

#include <memory>
#include <string>
#include <utility>

#include "domain/player/IRepository.h"
#include "domain/system/ModelName.h"
#include "domain/system/OSVersion.h"
#include "domain/system/Protocol.h"
#include "domain/system/gamesystem/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/web/ISaveDataConnection.h"

namespace VRDA::UseCase::Web {

// What the contact page sends along: who the player is and what device they use.
class FetchContactInfoUsecaseOutPut {
public:
    const std::string& UserId() const noexcept { return m_userId; }
    void SetUserId(std::string userId) { m_userId = std::move(userId); }
    const std::string& UserName() const noexcept { return m_userName; }
    void SetUserName(std::string userName) { m_userName = std::move(userName); }
    const Domain::System::ModelName& ModelName() const noexcept { return m_modelName; }
    void SetModelName(Domain::System::ModelName modelName) { m_modelName = std::move(modelName); }
    const Domain::System::OSVersion& OSVersion() const noexcept { return m_osVersion; }
    void SetOSVersion(Domain::System::OSVersion osVersion) { m_osVersion = std::move(osVersion); }

private:
    std::string m_userId;
    std::string m_userName;
    Domain::System::ModelName m_modelName{std::string()};
    Domain::System::OSVersion m_osVersion{std::string()};
};

// The contact page's data. Without a save file (a fresh install) the player is shown as "-" and
// no server request is made; otherwise the saved user id and the profile's name.
class FetchContactInfoUsecase final
    : public UseCase<FetchContactInfoUsecaseOutPut, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    static constexpr const char* NO_USER = "-";

    FetchContactInfoUsecase(Domain::System::GameSystem::IRepository& systemRepository,
                            Domain::Player::IRepository& playerRepository,
                            ISaveDataConnection& saveDataConnection)
        : m_systemRepository(systemRepository),
          m_playerRepository(playerRepository),
          m_saveDataConnection(saveDataConnection) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::System::GameSystem::IRepository& m_systemRepository;
    Domain::Player::IRepository& m_playerRepository;
    ISaveDataConnection& m_saveDataConnection;
};

}  // namespace VRDA::UseCase::Web

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Web::FetchContactInfoUsecase::InstanceResult,
    ::VRDA::UseCase::Web::FetchContactInfoUsecase::InstanceProtocol>;
