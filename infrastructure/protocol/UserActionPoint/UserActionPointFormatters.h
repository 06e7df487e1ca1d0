#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/UserActionPoint/RecoveryAPPostResponse.h"
#include "infrastructure/protocol/UserActionPoint/RecoveryBPPostResponse.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    UserActionPoint {

using RecoveryAPPostResponseFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint::RecoveryAPPostResponse>;
using RecoveryBPPostResponseFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint::RecoveryBPPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint

// Compiled once, in UserActionPointFormatters.cpp, instead of in every file that reads or writes these
// messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint::RecoveryAPPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint::RecoveryBPPostResponse>;
