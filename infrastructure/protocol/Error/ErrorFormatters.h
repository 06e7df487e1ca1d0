/*
 * Gives the formatter of each error record a short alias and leaves its instantiation to one
 * source file. The aliases are the same types as the long names, not new classes. The namespace
 * holds a second VRDA inside Formatters, so names need the leading :: to start from the global
 * one. A new record needs its include, alias and extern line here and a matching definition in the
 * .cpp.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Error/ErrorResponse.h"
#include "infrastructure/protocol/Error/MaintenanceResponse.h"
#include "infrastructure/protocol/Error/VersionFilterResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Error {

using ErrorResponseFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::ErrorResponse>;
using MaintenanceResponseFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::MaintenanceResponse>;
using VersionFilterResponseFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::VersionFilterResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Error

// Compiled once, in ErrorFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::ErrorResponse>;
// Spelled out in full because an explicit instantiation cannot name its class through an alias.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::MaintenanceResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::VersionFilterResponse>;
