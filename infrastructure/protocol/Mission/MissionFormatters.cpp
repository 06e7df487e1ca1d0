/*
 * Compiles the mission formatters once for the whole program. Each definition answers an extern
 * declaration in the header.
 */
#include "infrastructure/protocol/Mission/MissionFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionReceivePostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionReceivePostResponse>;
// Needs its own entry: instantiating the outer reply's formatter is no explicit instantiation for
// the record nested in it.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionReceivePostResponse::
        BadgePostResponse>;
