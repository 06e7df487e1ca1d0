/*
 * Answers the calls about the client itself: start-up, version, battery level and emptying the
 * package cache. A method hands FacadeFrame a factory for its use case, a protocol with the input
 * and, where data comes back, a converter, and receives a task for the response. GetVersion and
 * GetBattery return that task as it is, while Init and ClearCache are coroutines that await it and
 * then decide on the final answer. Init depends on its order: the reset has to succeed before the
 * databases are opened.
 */
#include "infrastructure/api/SystemApi.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "domain/system/AssetPath.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/repository/SystemRepository.h"
#include "infrastructure/response/ErrorHandler.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "usecase/system/SystemUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Domain::System::Handling::ErrorCode;
using Repository::SystemRepository;

// A response of the same outcome without its data.
template <class T>
FacadeFrame::ResponseSimple WithoutData(const FacadeFrame::Response<T>& response) {
    if (response.IsSuccess()) {
        return FacadeFrame::ResponseSimple::Success();
    }
    // Type, code and message are carried over unchanged, so the caller sees the same failure as
    // the response with data held.
    return FacadeFrame::ResponseSimple::Failure(response.ErrorHandlingType(), response.ErrorCode(),
                                                response.ErrorMessage());
}

}  // namespace

Platform::Task<ISystemApi::ResponseSimple> SystemApi::Init() {
    Platform::Task<ResponseSimple> resetting = FacadeFrame::RunSimple(
        [] { return std::make_unique<UseCase::System::InitUsceCase>(SystemRepository::Instance()); },
        Domain::System::Protocol::Void());
    ResponseSimple reset = co_await resetting;
    // A failed reset ends the start-up with its own error, and the databases are not opened.
    if (!reset.IsSuccess()) {
        co_return reset;
    }
    // The flag carries the outcome out of the try block. It is set only after the await has
    // finished, so an exception from the call or from the await leaves it false.
    bool opened = false;
    try {
        Platform::Task<void> opening = DB::Connection::Initialize(DB::From::Local);
        co_await opening;
        opened = true;
    } catch (const std::exception& e) {
        // The exception text goes to the log only; the answer below carries a general message.
        Platform::Log::Error(std::string("the master data could not be opened: ") + e.what());
    }
    if (opened) {
        co_return ResponseSimple::Success();
    }
    // The error table lives in the master data that just failed to open, so the handler cannot be
    // asked; nothing can go on without it, whatever the code.
    co_return ResponseSimple::Failure(Domain::System::Handling::Type::Fatal, ErrorCode::E99999999.Value(),
                                      std::string(ErrorHandler::UNKNOWN_CODE_MESSAGE));
}

Platform::Task<ISystemApi::Response<std::string>> SystemApi::GetVersion() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::System::FetchAppVersionUseCase>(SystemRepository::Instance());
        },
        Domain::System::Protocol::Void(),
        [](const Domain::System::ExecuteVersion* version) {
            if (!version) {
                throw Platform::InvalidOperationException("the client has no version");
            }
            return version->Value();
        });
}

Platform::Task<ISystemApi::Response<std::optional<std::int32_t>>> SystemApi::GetBattery() {
    return FacadeFrame::Run(
        [] { return std::make_unique<UseCase::System::GetBatteryUseCase>(SystemRepository::Instance()); },
        Domain::System::Protocol::Void(),
        [](const std::optional<Domain::System::BatteryLevel>& level) {
            // No level stays an empty optional instead of becoming 0, so a caller can tell a
            // missing reading from an empty battery.
            return level ? std::optional<std::int32_t>(level->Value()) : std::nullopt;
        });
}

Platform::Task<ISystemApi::ResponseSimple> SystemApi::ClearCache(std::string path) {
    Platform::Task<Response<bool>> clearing = FacadeFrame::Run(
        [] {
            // The default folder is given to the use case here, while the path the caller asked
            // for travels separately in the protocol.
            return std::make_unique<UseCase::System::ClearCacheUseCase>(
                SystemRepository::Instance(),
                Domain::System::AssetPath(Platform::Assets::PackageCache::DefaultFolder().string()));
        },
        UseCase::System::ClearCacheUseCase::ClearCacheProtocol::Create(std::move(path)),
        [](bool deleted) { return deleted; });
    const Response<bool> cleared = co_await clearing;
    // The call can succeed and still report that nothing was deleted. Success with false becomes a
    // failure under E99999999, success with true becomes a plain success, and a failure keeps its
    // own code.
    if (cleared.IsSuccess() && !cleared.Data()) {
        Platform::Task<ResponseSimple> failing =
            FacadeFrame::Fail<ResponseSimple>(ErrorCode::E99999999, Domain::System::Handling::Message());
        co_return co_await failing;
    }
    co_return WithoutData(cleared);
}

}  // namespace VRDA::Infrastructure::Api
