/*
 * Compiles the fighter formatters once, so that files including the header can link against them.
 * The list matches the extern template lines of the header one for one, nested records included.
 * Leaving out a line here can break the link, while leaving out the extern line only brings back
 * instantiation in the files that use the formatter. The header has to come first, as it supplies
 * the template and the complete records.
 */
#include "infrastructure/protocol/Fighter/FighterFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterListGetResponse::FighterGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoriteGetResponse>;
// Shares its single key with the other favorite records, but as a distinct type it has its own
// instantiation; one cannot stand in for another.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoritePostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoritePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoriteRemovePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterGrowthGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostResponse>;
// Needs its own line: instantiating the formatter of the outer reply makes no explicit
// instantiation for the records nested in it.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostResponse::
        InteractionTapTimePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostResponse::
        FighterPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterVoiceGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterVoiceGetResponse::ActivateGetResponse>;
