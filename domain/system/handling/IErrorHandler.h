#pragma once

#include <memory>

#include "domain/system/IResult.h"
#include "domain/system/handling/Code.h"
#include "domain/system/handling/IError.h"
#include "domain/system/handling/Message.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::System::Handling {

// Turns an error code into the record that tells how to handle it. The transport implements it
// over the master data's error table.
class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;

    // A success holding one record: for a known code, its message is the caller's when that has
    // a value, else the table's; a code the table does not know gets a built-in fatal record with
    // that code, so every failure still reaches the screen. Pass the empty Message when there is none.
    virtual ::Platform::Task<IResult<std::shared_ptr<const IError>>> Handle(Code code,
                                                                            Handling::Message message) = 0;
};

}  // namespace VRDA::Domain::System::Handling
