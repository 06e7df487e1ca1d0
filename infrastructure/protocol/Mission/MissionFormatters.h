/*
 * Gives the mission messages their named formatters and keeps other files from compiling them
 * again. Each alias is just another name for a MessageFormatter specialisation, so the extern
 * declarations at the end apply to it too. A message added in the same way takes an alias, an
 * extern declaration and a matching definition in the .cpp.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Mission/MissionListGetResponse.h"
#include "infrastructure/protocol/Mission/MissionReceivePostRequest.h"
#include "infrastructure/protocol/Mission/MissionReceivePostResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Mission {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Mission;
// The leading :: matters: inside this namespace a plain VRDA would find the one nested under
// Formatters, not the global one.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using MissionListGetResponseFormatter = Formatter<Messages::MissionListGetResponse>;
using MissionReceivePostRequestFormatter = Formatter<Messages::MissionReceivePostRequest>;
using MissionReceivePostResponseFormatter = Formatter<Messages::MissionReceivePostResponse>;
using MissionReceivePostResponse_BadgePostResponseFormatter =
    Formatter<Messages::MissionReceivePostResponse::BadgePostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Mission

// Compiled once, in MissionFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionListGetResponse>;
// These stand at global scope because an explicit instantiation must sit in a namespace that
// encloses its template.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionReceivePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionReceivePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Mission::MissionReceivePostResponse::
        BadgePostResponse>;
