#pragma once

#include "infrastructure/protocol/Resolvers/CompositeResolver.h"

namespace VRDA::Infrastructure::Networking {

// The one-time set-up of the message codec: the game-server clients call Register before they are
// first made, so the default resolver exists before any body is written or read.
class ResolverRegister {
public:
    // Builds the default resolver on the first call of the process (racing first calls build it once);
    // answers true, also on every later call.
    static bool Register();

    // The default resolver: date-times as "yyyy-MM-dd HH:mm:ss", integers, then the protocol types.
    // Built by the first call of this or of Register.
    static const API::Resolvers::CompositeResolver& DefaultResolver();
};

}  // namespace VRDA::Infrastructure::Networking
