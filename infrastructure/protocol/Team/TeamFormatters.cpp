/*
 * Emits the compiled members of the formatters for the Team messages: the list and support
 * replies, and the request and reply of the battle, training and favorite updates. The included
 * header supplies the complete record types and the extern template declarations, which must come
 * before the definitions in this file. The order among the definitions has no effect, but
 * following the header's order makes the two lists easy to compare.
 */
#include "infrastructure/protocol/Team/TeamFormatters.h"

// Explicit instantiation compiles all ordinary members of the formatter, used or not, so a record
// that the formatter cannot handle fails to build here.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::BattleGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::BattleGetResponse::
        TeamGetResponse>;
// The full nesting path matters: the list reply has an EntryGetResponse under its battle,
// Trainings and favorite branches, and each path gets its own definition.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::BattleGetResponse::
        TeamGetResponse::EntryGetResponse>;
// Starts the second branch of the list reply, again from the outside in: the group, its
// TeamGetResponse, then that team's EntryGetResponse.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::Trainings>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::Trainings::TeamGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::Trainings::TeamGetResponse::
        EntryGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::FavoriteGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::FavoriteGetResponse::
        TeamGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::FavoriteGetResponse::
        TeamGetResponse::EntryGetResponse>;
// A single definition, with no nested record listed beside it.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamSupportGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostRequest>;
// In spite of its name, this EntryPostResponse belongs to the request; the reply's record of the
// same name is instantiated separately below.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostRequest::EntryPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostResponse::EntryPostResponse>;
// The training update repeats the battle pattern: request, request entry, reply, reply entry.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostRequest::
        EntryPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostResponse::
        EntryPostResponse>;
// A specialization may have only one explicit instantiation definition in the program, so the
// entry records of these updates must stay distinct types; making two of them aliases of one type
// would define the same formatter twice.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostRequest::
        EntryPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostResponse::
        EntryPostResponse>;
