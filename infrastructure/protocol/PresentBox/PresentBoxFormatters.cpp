/*
 * Holds the single compiled copy of MessageFormatter for each record of the present box messages.
 * The header declares the same seven instantiations extern, so the two lists must match: one
 * declared there but not defined here can leave its users with unresolved symbols at link time.
 */
#include "infrastructure/protocol/PresentBox/PresentBoxFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentListRow>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxHistoryGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxReceivePostRequest>;
// The nested record needs its own line, because instantiating the formatter of the enclosing reply
// is no explicit instantiation of this one.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxReceivePostResponse::
        ErrorPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxReceivePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxStateGetResponse>;
