#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/LoginBonus/GrantPostResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    LoginBonus {

using GrantPostResponseFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::LoginBonus::GrantPostResponse>;
using GrantPostResponse_SpecialBonusListPostResponseFormatter =
    ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
        ::VRDA::Infrastructure::Networking::API::Protocol::LoginBonus::GrantPostResponse::
            SpecialBonusListPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::LoginBonus

// Compiled once, in LoginBonusFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::LoginBonus::GrantPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::LoginBonus::GrantPostResponse::
        SpecialBonusListPostResponse>;
