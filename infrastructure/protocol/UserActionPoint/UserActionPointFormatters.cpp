/*
 * Generates the formatter code for the two recovery replies that the included header declares
 * extern; each needs its line in both files.
 */
#include "infrastructure/protocol/UserActionPoint/UserActionPointFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint::RecoveryAPPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint::RecoveryBPPostResponse>;
