/*
 * Compiles the login bonus formatters that the header declares extern, one for the reply and one
 * for its nested special-bonus record.
 */
#include "infrastructure/protocol/LoginBonus/LoginBonusFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::LoginBonus::GrantPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::LoginBonus::GrantPostResponse::
        SpecialBonusListPostResponse>;
