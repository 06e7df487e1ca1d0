#include "usecase/web/FetchContactInfoUsecase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Web {

namespace {

using Output = FetchContactInfoUsecaseOutPut;
using UserInfoPtr = std::shared_ptr<const Domain::Player::IUserInfo>;

Output DeviceOnly(Domain::System::ModelName model, Domain::System::OSVersion os) {
    Output output;
    output.SetModelName(std::move(model));
    output.SetOSVersion(std::move(os));
    return output;
}

// The saved user id and the profile's name, read together.
::Platform::Task<Domain::System::IResult<Output>> WithPlayer(Domain::System::ModelName model,
                                                             Domain::System::OSVersion os,
                                                             Domain::Player::IRepository& players,
                                                             ISaveDataConnection& saveData) {
    Output output = DeviceOnly(std::move(model), std::move(os));
    if (!saveData.Exists()) {
        output.SetUserId(FetchContactInfoUsecase::NO_USER);
        output.SetUserName(FetchContactInfoUsecase::NO_USER);
        co_return Domain::System::Result::Success(std::move(output));
    }
    auto load = saveData.Load();
    auto userInfo = players.GetUserInfo();
    auto both = ::Platform::Tasks::WhenAll(load, userInfo);
    co_await both;
    const Domain::System::IResult<UserInfoPtr>& user = userInfo.Result();
    if (const auto* failure = user.AsFailure()) {
        co_return Domain::System::Result::Failure<Output>(*failure);
    }
    output.SetUserId(load.Result().UserHash.value_or(std::string()));
    output.SetUserName(Required(user.AsSuccess()->Result())->Name().Value());
    co_return Domain::System::Result::Success(std::move(output));
}

}  // namespace

::Platform::Task<FetchContactInfoUsecase::Answer> FetchContactInfoUsecase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    auto& system = m_systemRepository;
    auto& players = m_playerRepository;
    auto& saveData = m_saveDataConnection;
    return Domain::System::ResultExt::FlatMapAsync(
        system.GetModelName(), [&system, &players, &saveData](const Domain::System::ModelName& model) {
            return Domain::System::ResultExt::FlatMapAsync(
                system.GetOSVersion(), [model, &players, &saveData](const Domain::System::OSVersion& os) {
                    return WithPlayer(model, os, players, saveData);
                });
        });
}

}  // namespace VRDA::UseCase::Web

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Web::FetchContactInfoUsecase::InstanceResult,
                                        ::VRDA::UseCase::Web::FetchContactInfoUsecase::InstanceProtocol>;
