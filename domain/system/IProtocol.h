#pragma once

#include "domain/system/IResult.h"

namespace VRDA::Domain::System {

// The input of a use case: keeps the raw arguments and turns them into domain values. A value
// that a domain type refuses throws from ToUseCaseProtocol; the use-case base catches it.
template <class UseCaseProtocol>
class IProtocol {
public:
    virtual ~IProtocol() = default;

    virtual IResult<UseCaseProtocol> ToUseCaseProtocol() const = 0;
};

}  // namespace VRDA::Domain::System
