#pragma once

// The steps every facade operation shares: build the use case over the repository singletons, run
// it with its protocol, and answer either the converted output or the error handler's record for
// the failure's code. A facade operation states only its use case, its protocol and its conversion:
//
//   Platform::Task<Response<std::shared_ptr<const FightData>>> FightApi::Start(std::int32_t fightId,
//                                                                             std::int32_t teamNumber) {
//       return FacadeFrame::RunWithResources(
//           [] { return std::make_unique<FightStartUseCase>(FightRepository::Instance()); },
//           FightStartProtocol::Create(fightId, teamNumber), &ConvertToFightData);
//   }
//
//   Run               convert(const Output&) -> Data; never opens the resource database.
//   RunWithResources  convert(const Output&, Platform::Sqlite::Database& resource) -> Data; the
//                     resource connection is taken only after a success.
//   RunSimple         ResponseSimple; the output is discarded.
//   Fail<R>           the failed R for a code (for operations that run several use cases).
//
// make is called inside the frame, so a holder that throws faults the operation's task. The
// protocol only has to live for the call (a temporary is fine): Execute converts it at once.
// Conversions are plain functions (not coroutines); whatever they throw (a missing resource row,
// see ResourceRows.h) faults the task, and no response is produced.
//
// Failures: the handler's error gives the handling type, code and message (title unset, error type
// None). A code without a row in the error table is answered by the handler's built-in record, so
// a code newer than the master data still reaches the screen as a failed response. A row whose
// level the handler cannot map faults the task.

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "domain/system/IResult.h"
#include "domain/system/handling/Code.h"
#include "domain/system/handling/IError.h"
#include "domain/system/handling/Message.h"
#include "domain/system/handling/Type.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/response/ErrorHandler.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Storage.h"
#include "platform/sqlite/Database.h"

namespace VRDA::Infrastructure::Api {

// What the player is told of a write the device's storage refused (a data folder that cannot be
// written, or a full disk), in place of the failed step's own words.
inline constexpr const char* STORAGE_UNWRITABLE_MESSAGE =
    "端末にデータを保存できませんでした。\n"
    "空き容量が不足しているか、\n"
    "保存先に書き込めない状態です。\n"
    "空き容量をご確認のうえ、再度お試しください。";

// What the player is told of a read the device's storage refused (a data folder this user may not
// read): nothing in it is lost, and it reads again once the folder is open to the app.
inline constexpr const char* STORAGE_UNREADABLE_MESSAGE =
    "端末に保存したデータを読み込めませんでした。\n"
    "保存先を読み込めない状態です。\n"
    "端末の設定をご確認のうえ、再度お試しください。";

class FacadeFrame {
public:
    FacadeFrame() = delete;

    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    enum class Variant {
        // The error table's message for the code.
        Plain,
        // The failure's own message when it has one, the table's otherwise.
        PassThroughMessage,
        // ResponseSimple only: success when the handler yields no error.
        SuccessWhenNoError,
    };

    template <class Make, class Protocol, class Convert>
    static auto Run(Make make, const Protocol& protocol, Convert convert, Variant variant = Variant::Plain) {
        using UseCase = typename std::invoke_result_t<Make&>::element_type;
        using Output = typename UseCase::Answer::ValueType;
        using Data = std::decay_t<std::invoke_result_t<Convert&, const Output&>>;
        return Start<Response<Data>>(std::move(make), protocol, [&](auto useCase, auto executed) {
            return Answer<Data, UseCase>(std::move(useCase), std::move(executed), std::move(convert),
                                         variant);
        });
    }

    template <class Make, class Protocol, class Convert>
    static auto RunWithResources(Make make, const Protocol& protocol, Convert convert,
                                 Variant variant = Variant::Plain) {
        using UseCase = typename std::invoke_result_t<Make&>::element_type;
        using Output = typename UseCase::Answer::ValueType;
        using Data = std::decay_t<std::invoke_result_t<Convert&, const Output&, Platform::Sqlite::Database&>>;
        return Start<Response<Data>>(std::move(make), protocol, [&](auto useCase, auto executed) {
            return AnswerWithResources<Data, UseCase>(std::move(useCase), std::move(executed),
                                                      std::move(convert), variant);
        });
    }

    template <class Make, class Protocol>
    static Platform::Task<ResponseSimple> RunSimple(Make make, const Protocol& protocol,
                                                    Variant variant = Variant::Plain) {
        using UseCase = typename std::invoke_result_t<Make&>::element_type;
        return Start<ResponseSimple>(std::move(make), protocol, [&](auto useCase, auto executed) {
            return AnswerSimple<UseCase>(std::move(useCase), std::move(executed), variant);
        });
    }

    // The failed R (a Response or ResponseSimple) for code: the first error the handler yields.
    // With none, the task faults with InvalidOperationException (SuccessWhenNoError: a success).
    template <class R>
    static Platform::Task<R> Fail(Domain::System::Handling::Code code,
                                  Domain::System::Handling::Message message,
                                  Variant variant = Variant::Plain) {
        using Handled = Domain::System::IResult<std::shared_ptr<const Domain::System::Handling::IError>>;
        Platform::Task<Handled> handling = ErrorHandler::Instance().Handle(code, std::move(message));
        const Handled handled = co_await handling;
        for (const auto& error : handled) {
            co_return R::Failure(error->Type(), error->Id().Value(), error->Message().Value());
        }
        if constexpr (std::is_same_v<R, ResponseSimple>) {
            if (variant == Variant::SuccessWhenNoError) {
                co_return ResponseSimple::Success();
            }
        }
        throw Platform::InvalidOperationException("no error record for code " + std::to_string(code.Value()));
    }

    // Fail for a use case's failure, with its message where the variant passes it through. Whatever
    // the variant, a failure whose cause is a save file that cannot be read says so: the unexpected
    // error's own words would leave the player no way on.
    // Likewise a save data lost from the device, and a read or write the device's storage refused: that
    // one is no fault of the game's, nothing was lost by it, and the same step works again once the
    // storage has room, so the player stays where they are.
    template <class R, class Output>
    static Platform::Task<R> Fail(const Domain::System::Failure<Output>& failure,
                                  Variant variant = Variant::Plain) {
        if (SaveData::SaveDataConnection::IsUnreadable(failure.Exception())) {
            return Fail<R>(failure.ErrorCode(),
                           Domain::System::Handling::Message(SaveData::SAVE_DATA_UNREADABLE_MESSAGE),
                           variant);
        }
        if (SaveData::SaveDataConnection::IsLost(failure.Exception())) {
            return Fail<R>(failure.ErrorCode(),
                           Domain::System::Handling::Message(SaveData::SAVE_DATA_LOST_MESSAGE), variant);
        }
        if (Platform::Storage::IsStorageReadFailure(failure.Exception())) {
            return FailStaying<R>(failure.ErrorCode(),
                                  Domain::System::Handling::Message(STORAGE_UNREADABLE_MESSAGE));
        }
        if (Platform::Storage::IsStorageFailure(failure.Exception())) {
            return FailStaying<R>(failure.ErrorCode(),
                                  Domain::System::Handling::Message(STORAGE_UNWRITABLE_MESSAGE));
        }
        return Fail<R>(
            failure.ErrorCode(),
            variant == Variant::PassThroughMessage ? failure.Message() : Domain::System::Handling::Message(),
            variant);
    }

private:
    // The failed R for code with message, of the kind that keeps the player on the screen.
    template <class R>
    static Platform::Task<R> FailStaying(Domain::System::Handling::Code code,
                                         Domain::System::Handling::Message message) {
        Platform::Task<R> failing = Fail<R>(code, std::move(message));
        const R failed = co_await failing;
        co_return R::Failure(Domain::System::Handling::Type::Retry, failed.ErrorCode(),
                             failed.ErrorMessage());
    }

    // Builds the use case and starts Execute on the caller's thread; anything thrown on the way is
    // the answered task's fault.
    template <class R, class Make, class Protocol, class Continue>
    static Platform::Task<R> Start(Make make, const Protocol& protocol, Continue next) {
        try {
            auto useCase = make();
            if (!useCase) {
                throw Platform::NullReferenceException("no use case to run");
            }
            auto executed = useCase->Execute(protocol);
            return next(std::move(useCase), std::move(executed));
        } catch (...) {
            return Platform::Tasks::FromException<R>(std::current_exception());
        }
    }

    template <class Data, class UseCase, class Convert>
    static Platform::Task<Response<Data>> Answer([[maybe_unused]] std::unique_ptr<UseCase> useCase,
                                                 Platform::Task<typename UseCase::Answer> executed,
                                                 Convert convert, Variant variant) {
        const typename UseCase::Answer result = co_await executed;
        if (const auto* success = result.AsSuccess()) {
            co_return Response<Data>::Success(convert(success->Result()));
        }
        Platform::Task<Response<Data>> failed = Fail<Response<Data>>(*result.AsFailure(), variant);
        co_return co_await failed;
    }

    template <class Data, class UseCase, class Convert>
    static Platform::Task<Response<Data>> AnswerWithResources(
        [[maybe_unused]] std::unique_ptr<UseCase> useCase, Platform::Task<typename UseCase::Answer> executed,
        Convert convert, Variant variant) {
        const typename UseCase::Answer result = co_await executed;
        if (const auto* success = result.AsSuccess()) {
            Platform::Task<DB::DatabaseHandle> connecting = DB::ResourceDBConnection::InstanceAsync();
            const DB::DatabaseHandle resource = co_await connecting;
            if (!resource) {
                throw Platform::InvalidOperationException("the resource database is not open");
            }
            co_return Response<Data>::Success(convert(success->Result(), *resource));
        }
        Platform::Task<Response<Data>> failed = Fail<Response<Data>>(*result.AsFailure(), variant);
        co_return co_await failed;
    }

    template <class UseCase>
    static Platform::Task<ResponseSimple> AnswerSimple([[maybe_unused]] std::unique_ptr<UseCase> useCase,
                                                       Platform::Task<typename UseCase::Answer> executed,
                                                       Variant variant) {
        const typename UseCase::Answer result = co_await executed;
        if (result.IsSuccess()) {
            co_return ResponseSimple::Success();
        }
        Platform::Task<ResponseSimple> failed = Fail<ResponseSimple>(*result.AsFailure(), variant);
        co_return co_await failed;
    }
};

}  // namespace VRDA::Infrastructure::Api
