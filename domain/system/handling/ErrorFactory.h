#pragma once

#include <memory>

#include "domain/system/handling/IError.h"

namespace VRDA::Domain::System::Handling {

class ErrorFactory {
public:
    ErrorFactory() = delete;

    // A new record holding the four exactly as given.
    static std::shared_ptr<const IError> Create(Code id, Handling::Message message, Handling::Type type,
                                                Handling::Environment environment);

private:
    class ErrorImpl;
};

}  // namespace VRDA::Domain::System::Handling
