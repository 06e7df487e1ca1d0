/*
 * Holds the compiled formatters of the gacha messages. The header declares the same
 * specializations extern, and the definitions here supply the code that the including files link
 * against. The two lists must stay in step: a record declared there but not defined here can fail
 * at link time, and an explicit definition may appear at most once in the program.
 */
#include "infrastructure/protocol/Gacha/GachaFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaListGetResponse>;
// A nested record is a template argument of its own, so the line for the outer record does not
// define its formatter.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaListGetResponse::GachaStepUp>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaListGetResponse::GachaHistory>;
// Explicit instantiation compiles the formatter's ordinary members whether or not they are called,
// so the record must satisfy them all.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawPostResponse::Card>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostResponse::CardPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostResponse::ItemPostResponse>;
