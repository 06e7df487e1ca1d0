/*
 * Gives the code of the three error formatters its one home: each line here answers an extern
 * template line of the header, and without it linking can fail.
 */
#include "infrastructure/protocol/Error/ErrorFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::ErrorResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::MaintenanceResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Error::VersionFilterResponse>;
