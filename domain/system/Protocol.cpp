/*
 * Supplies one shared input object for use cases that take none.
 */
#include "domain/system/Protocol.h"

#include "domain/system/Result.h"

namespace VRDA::Domain::System {

const IProtocol<std::shared_ptr<const Protocol::IVoid>>& Protocol::Void() {
    static const ProtocolImpl instance;
    return instance;
}

IResult<std::shared_ptr<const Protocol::IVoid>> Protocol::ProtocolImpl::ToUseCaseProtocol() const {
    // The null pointer is a valid success value: IResult refuses a missing result object, not a
    // null inside it.
    return Result::Success(std::shared_ptr<const IVoid>());
}

}  // namespace VRDA::Domain::System
