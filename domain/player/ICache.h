#pragma once

#include <memory>

#include "domain/player/IPlayer.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Player {

// Keeps the last header read from the server.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsStored() const = 0;
    // Keeps the header and yields it.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IPlayer>>> Register(
        std::shared_ptr<const IPlayer> player) = 0;
    // The kept header; the unexpected failure when none is kept.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IPlayer>>> Load() = 0;
};

}  // namespace VRDA::Domain::Player
