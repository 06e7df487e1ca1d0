#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "domain/system/handling/IErrorHandler.h"

namespace VRDA::Infrastructure {

// Turns a failure's error code into the record that says how the screens handle it, from the master
// data's error table.
class ErrorHandler {
public:
    ErrorHandler() = delete;

    // The process-wide handler, made on first use.
    static Domain::System::Handling::IErrorHandler& Instance();

    // What a code the error table does not know (a server code newer than the master data, or the 0
    // of an error body without a code) is handled as: an error that returns to the title, so every
    // failed operation still reaches the screen with its code and a message.
    static constexpr Domain::System::Handling::Type UNKNOWN_CODE_TYPE = Domain::System::Handling::Type::Fatal;
    static constexpr Domain::System::Handling::Environment UNKNOWN_CODE_ENVIRONMENT =
        Domain::System::Handling::Environment::External;
    static constexpr std::string_view UNKNOWN_CODE_MESSAGE = "エラーが発生しました。\nタイトルに戻ります。";

    class ErrorHandlerImpl final : public Domain::System::Handling::IErrorHandler {
    public:
        // The error of the table's row for code, with message when it has a value and the row's
        // (possibly empty) text otherwise; a code without a row gives the built-in error above.
        // Faults when the master database is not open or the row's level or environment is unknown.
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::System::Handling::IError>>>
        Handle(Domain::System::Handling::Code code, Domain::System::Handling::Message message) override;

    private:
        // error_level 1 to 6 is the handling type level minus 1; anything else throws.
        static Domain::System::Handling::Type ConvertToType(std::int32_t level);
        // environment 0 is External, 1 Internal; anything else throws.
        static Domain::System::Handling::Environment ConvertToEnviroment(std::int32_t value);
    };
};

}  // namespace VRDA::Infrastructure
