#pragma once

#include <memory>

#include "domain/system/IProtocol.h"

namespace VRDA::Domain::System {

class Protocol {
public:
    Protocol() = delete;

    // Marks the input of a use case that takes none. Use cases receive it absent (null) and never
    // look at it.
    class IVoid {
    public:
        virtual ~IVoid() = default;
    };

    // The one protocol of the use cases without input: every conversion is a new success holding
    // an absent IVoid.
    static const IProtocol<std::shared_ptr<const IVoid>>& Void();

private:
    struct ProtocolImpl final : IProtocol<std::shared_ptr<const IVoid>> {
        IResult<std::shared_ptr<const IVoid>> ToUseCaseProtocol() const override;
    };
};

}  // namespace VRDA::Domain::System
