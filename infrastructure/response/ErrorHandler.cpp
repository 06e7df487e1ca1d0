/*
 * Looks an error code up in the master database and builds the error the screens show from the row
 * found, or from the built-in fallback when there is none. The lookup is a coroutine that first
 * awaits the shared connection and then reads one row. The row's numeric level and environment
 * pass through two strict conversions, so a number outside their ranges ends the lookup with an
 * exception instead of the fallback.
 */
#include "infrastructure/response/ErrorHandler.h"

#include <string>

#include "domain/system/Result.h"
#include "domain/system/handling/ErrorFactory.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/ErrorCode.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure {

using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::Code;
using Domain::System::Handling::Environment;
using Domain::System::Handling::ErrorFactory;
using Domain::System::Handling::IError;
using Domain::System::Handling::Message;
using Domain::System::Handling::Type;

Domain::System::Handling::IErrorHandler& ErrorHandler::Instance() {
    static ErrorHandlerImpl instance;
    return instance;
}

Platform::Task<IResult<std::shared_ptr<const IError>>> ErrorHandler::ErrorHandlerImpl::Handle(
    Code code, Message message) {
    Platform::Task<DB::DatabaseHandle> connection = DB::DBConnection::InstanceAsync();
    // The handle stays in a local of the coroutine, so it is held until the read below is done.
    const DB::DatabaseHandle db = co_await connection;
    const auto row = DB::Master::ErrorCode::Map().ReadFirst(
        *db, {Platform::Sqlite::Where(&DB::Master::ErrorCode::Code, Platform::Sqlite::Compare::Equal,
                                      code.Value())});
    if (!row) {
        // No row is no reason to show nothing: the screen still gets an error with the code it had.
        Message shown = message.HasValue() ? std::move(message) : Message(std::string(UNKNOWN_CODE_MESSAGE));
        co_return Result::Success(
            ErrorFactory::Create(code, std::move(shown), UNKNOWN_CODE_TYPE, UNKNOWN_CODE_ENVIRONMENT));
    }
    // HasValue decides here, not the length of the text: a message that has a value replaces the
    // row's text.
    Message shown = message.HasValue() ? std::move(message) : Message(row->ErrorMessage);
    co_return Result::Success(ErrorFactory::Create(Code(row->Code), std::move(shown),
                                                   ConvertToType(row->ErrorLevel),
                                                   ConvertToEnviroment(row->Environment)));
}

// Level 0 is refused, unlike environment 0, which is valid. A row with level 5 and environment 0,
// for example, becomes a ForceRelogin error from External.
Type ErrorHandler::ErrorHandlerImpl::ConvertToType(std::int32_t level) {
    switch (level) {
        case 1:
            return Type::Fatal;
        case 2:
            return Type::Retry;
        case 3:
            return Type::CancelPurchase;
        case 4:
            return Type::DeprecatedApplicationVersion;
        case 5:
            return Type::ForceRelogin;
        case 6:
            return Type::Maintenance;
        default:
            throw Platform::InvalidOperationException();
    }
}

Environment ErrorHandler::ErrorHandlerImpl::ConvertToEnviroment(std::int32_t value) {
    switch (value) {
        case 0:
            return Environment::External;
        case 1:
            return Environment::Internal;
        default:
            throw Platform::InvalidOperationException();
    }
}

}  // namespace VRDA::Infrastructure
