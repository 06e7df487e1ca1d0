/*
 * Puts account linking and account take-over in front of the transfer use cases. Most methods hand
 * FacadeFrame a factory for the use case, the protocol holding its input and, where data comes
 * back, a converter from the use case's output to a view record. Two converters are shared: Links
 * for the link states and Account for the account that a take-over would bring. The take-over by
 * player id and password runs in its own coroutine instead, because that use case can succeed and
 * still answer false. Nothing is kept between calls here; what lasts lives in the repositories.
 */
#include "infrastructure/api/TransferApi.h"

#include <memory>
#include <optional>
#include <utility>

#include "domain/crystal/ICrystal.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/transfer/IUserHeaderInfo.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/data/transfer/TransferTypeExt.h"
#include "infrastructure/repository/AccountRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/TransferRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/transfer/LinkUseCases.h"
#include "usecase/transfer/TakeOverUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace View = Data::Transfer;
namespace Transfer = UseCase::Transfer;
using Repository::AccountRepository;
using Repository::PlayerRepository;
using Repository::TransferRepository;
using View::TransferTypeExt;

// Shared by the queries and changes of the link states. A null userIdHash is allowed and gives an
// empty id, so a missing id does not cost the caller the states. The states should name external
// services only: a User entry converts to Line's key and would replace Line's state, which is why
// Register filters its list before calling.
std::shared_ptr<const View::TransferInfoData> Links(const Domain::Login::UserIdHash* userIdHash,
                                                    const Transfer::TransferStates& states) {
    View::TransferInfoData::RegisteredMap map;
    for (const auto& [type, linked] : states) {
        map.Set(TransferTypeExt::ConvertDomainToInfra(type), linked);
    }
    return std::make_shared<const View::TransferInfoData>(userIdHash ? userIdHash->Value() : std::string(),
                                                          std::move(map));
}

// Converter of both account look-ups that precede a take-over. The record takes its values by
// position, paid crystals before free ones, so keep that order when adding a field.
std::shared_ptr<const View::UserData> Account(
    const std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>& info) {
    // Both pointers are tested before the first dereference below, and the short circuit keeps
    // Crystal() from being called through a null info.
    if (!info || !info->Crystal()) {
        throw Platform::InvalidOperationException("the take-over look-up answered no account");
    }
    return std::make_shared<const View::UserData>(
        info->Id().Value(), info->PlayerName().Value(), info->Rank().Value(),
        info->Crystal()->PaidQuantity().Value(), info->Crystal()->FreeQuantity().Value());
}

// The use case and both strings are taken by value, so the coroutine frame owns them while the
// take-over is awaited; references to the caller's objects could dangle by then. There are three
// ends: a failure is passed on, a success holding true is a plain success, and a success holding
// false becomes error E11000008.
Platform::Task<ITransferApi::ResponseSimple> TakenOver(
    std::unique_ptr<Transfer::TransferByUserIdPasswordUseCase> useCase, std::string playerId,
    std::string password) {
    // Both strings are moved into the protocol here, so playerId and password must not be read
    // after this statement.
    auto running = useCase->Execute(Transfer::TransferByUserIdPasswordUseCase::TransferProtocol::Create(
        std::move(playerId), std::move(password)));
    const auto result = co_await running;
    // The failure has to be ruled out first, since AsSuccess() is dereferenced below without a
    // test.
    if (const auto* failure = result.AsFailure()) {
        auto failed = FacadeFrame::Fail<ITransferApi::ResponseSimple>(*failure);
        co_return co_await failed;
    }
    if (result.AsSuccess()->Result()) {
        co_return ITransferApi::ResponseSimple::Success();
    }
    // The server handed the account over but the device did not keep its credentials.
    auto failed = FacadeFrame::Fail<ITransferApi::ResponseSimple>(
        Domain::System::Handling::ErrorCode::E11000008, Domain::System::Handling::Message());
    co_return co_await failed;
}

}  // namespace

// Needs no external login, so the factory takes only the transfer and player repositories. The
// hash is passed as a pointer into the output, which is enough because Links puts its value into
// the record before returning.
Platform::Task<TransferApi::Response<std::shared_ptr<const View::TransferInfoData>>>
TransferApi::GetTransferInfoData() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Transfer::FetchTransferDataUseCase>(TransferRepository::Instance(),
                                                                        PlayerRepository::Instance());
        },
        Domain::System::Protocol::Void(),
        [](const Transfer::FetchTransferDataUseCaseOutput& output) {
            return Links(&output.UserIdHash(), output.IsTransfereds());
        });
}

// The type is used twice, to pick the account repository that logs in and, converted, to tell the
// use case which service is meant; both must come from the same argument. A success may carry a
// null pointer, so the caller has to test the data before reading it.
Platform::Task<TransferApi::Response<std::shared_ptr<const View::SimpleUserData>>>
TransferApi::CheckUserDataByExternalService(TransferType type) {
    return FacadeFrame::Run(
        [type] {
            return std::make_unique<Transfer::ConfirmTransferUserDataByTransferTypeUseCase>(
                TransferRepository::Instance(), AccountRepository::Instance(type));
        },
        Transfer::ConfirmTransferUserDataByTransferTypeUseCase::
            ConfirmTransferUserDataByTransferTypeProtocol::Create(TransferTypeExt::ConvetInfraToDomain(type)),
        [](const std::optional<Transfer::ConfirmTransferUserDataByTransferTypeUseCaseOutput>& other) {
            // No other account uses this login: a success without data.
            return other ? std::make_shared<const View::SimpleUserData>(other->Name().Value(),
                                                                        other->Rank().Value())
                         : std::shared_ptr<const View::SimpleUserData>();
        });
}

// Links the current account to the given service. The output lists one entry per link rather than
// a finished state map, so the converter builds the map itself.
Platform::Task<TransferApi::Response<std::shared_ptr<const View::TransferInfoData>>> TransferApi::Register(
    TransferType transferType) {
    return FacadeFrame::Run(
        [transferType] {
            return std::make_unique<Transfer::RegisterUseCase>(TransferRepository::Instance(),
                                                               AccountRepository::Instance(transferType));
        },
        Transfer::RegisterUseCase::RegisterProtocol::Create(
            TransferTypeExt::ConvetInfraToDomain(transferType)),
        [](const Transfer::RegisterUseCaseOutput& output) {
            // The server also lists the password link; the view knows only the external services, and
            // converting the password link would overwrite Line's state with it.
            Transfer::TransferStates states;
            // For example, with Line false followed by User true, the User entry is skipped and
            // Line stays false; unfiltered, both would land on Line's key and Line would read
            // true.
            for (const auto& info : output.TransferedInfos()) {
                if (info.TransferType() != Domain::Transfer::TransferType::User) {
                    states.Set(info.TransferType(), info.IsTransfered());
                }
            }
            return Links(&output.UserIdHash(), states);
        });
}

// Unlike Register, this does not go through an account repository: the service is named only in
// the protocol, and the player repository is there for the id shown afterwards. That id is
// optional, and its absence reaches Links as a null pointer.
Platform::Task<TransferApi::Response<std::shared_ptr<const View::TransferInfoData>>> TransferApi::Unregister(
    TransferType type) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Transfer::UnRegisterTransferUseCase>(TransferRepository::Instance(),
                                                                         PlayerRepository::Instance());
        },
        Transfer::UnRegisterTransferUseCase::UnRegisterTransferProtocol::Create(
            TransferTypeExt::ConvetInfraToDomain(type)),
        [](const Transfer::UnRegisterTransferUseCaseOutput& output) {
            // The unlink is done even when the player id could not be read after it.
            return Links(output.UserIdHash() ? &*output.UserIdHash() : nullptr, output.IsTransfereds());
        });
}

// The password goes straight into the protocol while the arguments are built, so the factory
// captures nothing. The answer tells only success or failure, without refreshed link states.
Platform::Task<TransferApi::ResponseSimple> TransferApi::RegisterPassword(std::string password) {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<Transfer::RegisterTransferPasswordUseCase>(
                TransferRepository::Instance());
        },
        Transfer::RegisterTransferPasswordUseCase::RegisterTransferPasswordProtocol::Create(
            std::move(password)));
}

// Looks up the account behind an external login before it is taken over. Here an absent account
// makes Account throw, whereas CheckUserDataByExternalService treats it as a success without data.
Platform::Task<TransferApi::Response<std::shared_ptr<const View::UserData>>>
TransferApi::GetUserDataByExternalService(TransferType type) {
    return FacadeFrame::Run(
        [type] {
            return std::make_unique<Transfer::ConfirmTransferUserDataExternalServiceUseCase>(
                TransferRepository::Instance(), AccountRepository::Instance(type));
        },
        Transfer::ConfirmTransferUserDataExternalServiceUseCase::
            ConfirmTransferUserDataByExternalServiceProtocol::Create(
                TransferTypeExt::ConvetInfraToDomain(type)),
        &Account);
}

// The same look-up with player id and password in place of an external login, hence no account
// repository. Both look-ups share Account, so their records are filled alike.
Platform::Task<TransferApi::Response<std::shared_ptr<const View::UserData>>>
TransferApi::GetUserDataByPlayerID(std::string playerId, std::string password) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Transfer::ConfirmTransferUserDataByAuthInfoUseCase>(
                TransferRepository::Instance());
        },
        Transfer::ConfirmTransferUserDataByAuthInfoUseCase::ConfirmTransferUserDataByAuthInfoProtocol::Create(
            std::move(playerId), std::move(password)),
        &Account);
}

// Creating the use case and fetching the repository happen before the coroutine is entered. The
// catch turns an exception from there into a faulted task, so the caller can handle it where it
// awaits instead of also guarding the call.
Platform::Task<TransferApi::ResponseSimple> TransferApi::Transfer(std::string playerId,
                                                                  std::string password) {
    try {
        return TakenOver(
            std::make_unique<Transfer::TransferByUserIdPasswordUseCase>(TransferRepository::Instance()),
            std::move(playerId), std::move(password));
    } catch (...) {
        return Platform::Tasks::FromException<ResponseSimple>(std::current_exception());
    }
}

// Take-over through an external login. The outcome needs no second check here, so the common frame
// is enough and TakenOver is not involved.
Platform::Task<TransferApi::ResponseSimple> TransferApi::Transfer(TransferType type) {
    return FacadeFrame::RunSimple(
        [type] {
            return std::make_unique<Transfer::TransferByExternalAccountUseCase>(
                TransferRepository::Instance(), AccountRepository::Instance(type));
        },
        Transfer::TransferByExternalAccountUseCase::TransferProtocol::Create(
            TransferTypeExt::ConvetInfraToDomain(type)));
}

}  // namespace VRDA::Infrastructure::Api
