/*
 * Gives the Team message formatters short names and keeps files that include it from generating
 * the formatter code themselves. It has three parallel lists to keep in step: the aliases, the
 * extern template declarations under them, and the definitions in TeamFormatters.cpp. The extern
 * declarations take effect just in files that include this header; a file that reaches
 * MessageFormatter another way may still instantiate it implicitly, which is legal but compiles
 * the same code again.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Team/TeamListGetResponse.h"
#include "infrastructure/protocol/Team/TeamSupportGetResponse.h"
#include "infrastructure/protocol/Team/TeamUpdateBattlePostRequest.h"
#include "infrastructure/protocol/Team/TeamUpdateBattlePostResponse.h"
#include "infrastructure/protocol/Team/TeamUpdateFavoritePostRequest.h"
#include "infrastructure/protocol/Team/TeamUpdateFavoritePostResponse.h"
#include "infrastructure/protocol/Team/TeamUpdateTrainingPostRequest.h"
#include "infrastructure/protocol/Team/TeamUpdateTrainingPostResponse.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Team {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Team;
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using TeamListGetResponseFormatter = Formatter<Messages::TeamListGetResponse>;
using TeamListGetResponse_BattleGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::BattleGetResponse>;
using TeamListGetResponse_BattleGetResponse_TeamGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::BattleGetResponse::TeamGetResponse>;
using TeamListGetResponse_BattleGetResponse_TeamGetResponse_EntryGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::BattleGetResponse::TeamGetResponse::EntryGetResponse>;
using TeamListGetResponse_TrainingsFormatter = Formatter<Messages::TeamListGetResponse::Trainings>;
using TeamListGetResponse_Trainings_TeamGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::Trainings::TeamGetResponse>;
using TeamListGetResponse_Trainings_TeamGetResponse_EntryGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::Trainings::TeamGetResponse::EntryGetResponse>;
using TeamListGetResponse_FavoriteGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::FavoriteGetResponse>;
using TeamListGetResponse_FavoriteGetResponse_TeamGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::FavoriteGetResponse::TeamGetResponse>;
using TeamListGetResponse_FavoriteGetResponse_TeamGetResponse_EntryGetResponseFormatter =
    Formatter<Messages::TeamListGetResponse::FavoriteGetResponse::TeamGetResponse::EntryGetResponse>;
using TeamSupportGetResponseFormatter = Formatter<Messages::TeamSupportGetResponse>;
using TeamUpdateBattlePostRequestFormatter = Formatter<Messages::TeamUpdateBattlePostRequest>;
using TeamUpdateBattlePostRequest_EntryPostResponseFormatter =
    Formatter<Messages::TeamUpdateBattlePostRequest::EntryPostResponse>;
using TeamUpdateBattlePostResponseFormatter = Formatter<Messages::TeamUpdateBattlePostResponse>;
using TeamUpdateBattlePostResponse_EntryPostResponseFormatter =
    Formatter<Messages::TeamUpdateBattlePostResponse::EntryPostResponse>;
using TeamUpdateTrainingPostRequestFormatter = Formatter<Messages::TeamUpdateTrainingPostRequest>;
using TeamUpdateTrainingPostRequest_EntryPostResponseFormatter =
    Formatter<Messages::TeamUpdateTrainingPostRequest::EntryPostResponse>;
using TeamUpdateTrainingPostResponseFormatter = Formatter<Messages::TeamUpdateTrainingPostResponse>;
using TeamUpdateTrainingPostResponse_EntryPostResponseFormatter =
    Formatter<Messages::TeamUpdateTrainingPostResponse::EntryPostResponse>;
using TeamUpdateFavoritePostRequestFormatter = Formatter<Messages::TeamUpdateFavoritePostRequest>;
using TeamUpdateFavoritePostRequest_EntryPostResponseFormatter =
    Formatter<Messages::TeamUpdateFavoritePostRequest::EntryPostResponse>;
using TeamUpdateFavoritePostResponseFormatter = Formatter<Messages::TeamUpdateFavoritePostResponse>;
using TeamUpdateFavoritePostResponse_EntryPostResponseFormatter =
    Formatter<Messages::TeamUpdateFavoritePostResponse::EntryPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Team

// Compiled once, in TeamFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse>;
// An extern declaration holds back the member function bodies, not the class: the compiler still
// instantiates the class definition where it needs a complete type, and may still expand inline
// members in place. That is why the record headers are included above rather than forward
// declarations.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::BattleGetResponse>;
// The outer record's declaration does not reach its nested records, so each level of the battle
// branch has its own: the group, the team, then the entry.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::BattleGetResponse::
        TeamGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::BattleGetResponse::
        TeamGetResponse::EntryGetResponse>;
// Trainings has no GetResponse suffix, unlike the battle and favorite groups beside it, and the
// alias above keeps that spelling.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::Trainings>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::Trainings::TeamGetResponse>;
// This entry record is a different type from the battle branch's EntryGetResponse, so the
// declaration for that one does not cover it.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::Trainings::TeamGetResponse::
        EntryGetResponse>;
// The favorite branch closes the list reply, which takes ten declarations in all: one for the
// reply and three for each of its three branches.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::FavoriteGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::FavoriteGetResponse::
        TeamGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamListGetResponse::FavoriteGetResponse::
        TeamGetResponse::EntryGetResponse>;
// To give a record a formatter of its own instead, follow StroyFinishPostResponse in the Story
// group: specialize GetFormatter beside the record and drop the record from the lists here and in
// the .cpp file.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamSupportGetResponse>;
// From here on, each of the three updates takes four declarations: the request, its entry, the
// reply and its entry. With the ten for the list reply and one for the support reply, that makes
// 23, the same number as the aliases and the definitions.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostRequest>;
// The name says response, but this is the entry nested in the request. The qualifier in front
// tells it from the reply's entry, so check that part when copying a line.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostRequest::EntryPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateBattlePostResponse::EntryPostResponse>;
// These declarations stand outside the Formatters namespace, at global scope, because an explicit
// instantiation has to appear in a namespace that encloses its template, and Resolvers is not
// inside Formatters.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostRequest::
        EntryPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostResponse>;
// Without its definition in TeamFormatters.cpp, a declaration like this one still compiles, and
// the mistake shows up at link time once some file needs a member that was not expanded inline.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateTrainingPostResponse::
        EntryPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostRequest::
        EntryPostResponse>;
// A definition without its declaration here would still link, but including files could then
// instantiate the formatter again, losing the saving in compile time.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostResponse>;
// Must match the last definition in TeamFormatters.cpp, the entry of the favorite update's reply.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Team::TeamUpdateFavoritePostResponse::
        EntryPostResponse>;
