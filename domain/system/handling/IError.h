#pragma once

#include <cstddef>
#include <functional>

#include "domain/IValueObject.h"
#include "domain/system/handling/Code.h"
#include "domain/system/handling/Environment.h"
#include "domain/system/handling/Message.h"
#include "domain/system/handling/Type.h"

namespace VRDA::Domain::System::Handling {

// How one error code is to be handled: its Id is the code. Two records are equal when their
// codes are equal; message, type and environment play no part in equality or hash.
class IError : public IEntity<Code> {
public:
    virtual const Handling::Message& Message() const noexcept = 0;
    virtual Handling::Type Type() const noexcept = 0;
    virtual Handling::Environment Environment() const noexcept = 0;

    // False for no record.
    bool Equals(const IError* other) const { return other != nullptr && Id() == other->Id(); }
    std::size_t GetHashCode() const { return std::hash<Code>{}(Id()); }

    friend bool operator==(const IError& a, const IError& b) { return a.Equals(&b); }
};

}  // namespace VRDA::Domain::System::Handling

template <>
struct std::hash<VRDA::Domain::System::Handling::IError> {
    std::size_t operator()(const VRDA::Domain::System::Handling::IError& error) const {
        return error.GetHashCode();
    }
};
