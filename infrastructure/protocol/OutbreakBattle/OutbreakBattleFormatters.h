/*
 * Gives the JSON formatter of every message in the group a name and keeps its code from being
 * generated again in each file that includes this header. The first half is a list of aliases that
 * map a message, or a record nested in one, to the same MessageFormatter template. The second half
 * declares those instantiations extern, and OutbreakBattleFormatters.cpp holds the matching
 * definitions. A new record therefore needs its include, its alias and its extern line here, plus
 * one line in the .cpp file.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleCancelPostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleCancelPostResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleCurrentGetResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFinishPostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFinishPostResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleRetirePostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleRetirePostResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleStartPostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleStartPostResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    OutbreakBattle {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle;
// Shortens the aliases below and creates no new type: Formatter<T> and MessageFormatter<T> are the
// same class, so the extern lines further down apply to the aliases as well. The leading :: is
// needed here. This namespace has a second VRDA nested inside Formatters, and a plain VRDA would
// find that one first, where Resolvers and the message types do not exist.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using OutbreakBattleStartPostRequestFormatter = Formatter<Messages::OutbreakBattleStartPostRequest>;
using OutbreakBattleStartPostResponseFormatter = Formatter<Messages::OutbreakBattleStartPostResponse>;
using OutbreakBattleStartPostResponse_AttackPostResponseFormatter =
    Formatter<Messages::OutbreakBattleStartPostResponse::AttackPostResponse>;
using OutbreakBattleStartPostResponse_PassiveSkillPostResponseFormatter =
    Formatter<Messages::OutbreakBattleStartPostResponse::PassiveSkillPostResponse>;
using OutbreakBattleStartPostResponse_SpecialSkillResponseFormatter =
    Formatter<Messages::OutbreakBattleStartPostResponse::SpecialSkillResponse>;
using OutbreakBattleStartPostResponse_AllyPostResponseFormatter =
    Formatter<Messages::OutbreakBattleStartPostResponse::AllyPostResponse>;
using OutbreakBattleStartPostResponse_EnemyPostResponseFormatter =
    Formatter<Messages::OutbreakBattleStartPostResponse::EnemyPostResponse>;
using OutbreakBattleCurrentGetResponseFormatter = Formatter<Messages::OutbreakBattleCurrentGetResponse>;
using OutbreakBattleCurrentGetResponse_FighterGetRequestFormatter =
    Formatter<Messages::OutbreakBattleCurrentGetResponse::FighterGetRequest>;
using OutbreakBattleCurrentGetResponse_EnemieGetRequestFormatter =
    Formatter<Messages::OutbreakBattleCurrentGetResponse::EnemieGetRequest>;
using OutbreakBattleFinishPostRequestFormatter = Formatter<Messages::OutbreakBattleFinishPostRequest>;
using OutbreakBattleFinishPostRequest_EnemyStatusGetRequestFormatter =
    Formatter<Messages::OutbreakBattleFinishPostRequest::EnemyStatusGetRequest>;
using OutbreakBattleFinishPostResponseFormatter = Formatter<Messages::OutbreakBattleFinishPostResponse>;
using OutbreakBattleFinishPostResponse_ActionPointPostResponseFormatter =
    Formatter<Messages::OutbreakBattleFinishPostResponse::ActionPointPostResponse>;
using OutbreakBattleFinishPostResponse_UserPostResponseFormatter =
    Formatter<Messages::OutbreakBattleFinishPostResponse::UserPostResponse>;
using OutbreakBattleFinishPostResponse_FighterPostResponseFormatter =
    Formatter<Messages::OutbreakBattleFinishPostResponse::FighterPostResponse>;
using OutbreakBattleFinishPostResponse_StoryPostResponseFormatter =
    Formatter<Messages::OutbreakBattleFinishPostResponse::StoryPostResponse>;
using OutbreakBattleFinishPostResponse_RewardPostResponseFormatter =
    Formatter<Messages::OutbreakBattleFinishPostResponse::RewardPostResponse>;
using OutbreakBattleFinishPostResponse_EventPointPostResponseFormatter =
    Formatter<Messages::OutbreakBattleFinishPostResponse::EventPointPostResponse>;
using OutbreakBattleRetirePostRequestFormatter = Formatter<Messages::OutbreakBattleRetirePostRequest>;
using OutbreakBattleRetirePostResponseFormatter = Formatter<Messages::OutbreakBattleRetirePostResponse>;
using OutbreakBattleCancelPostRequestFormatter = Formatter<Messages::OutbreakBattleCancelPostRequest>;
using OutbreakBattleCancelPostResponseFormatter = Formatter<Messages::OutbreakBattleCancelPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle

// Compiled once, in OutbreakBattleFormatters.cpp, instead of in every file that reads or writes these
// messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostRequest>;
// These declarations stand after the closing brace because an explicit instantiation has to appear
// in a namespace that encloses its template. The Formatters namespace does not enclose Resolvers,
// while the global one does.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse>;
// Naming a nested record requires the full definition of the struct around it, so a forward
// declaration could not replace the message includes at the top.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        AttackPostResponse>;
// The aliases above do not instantiate anything by themselves, since naming a specialisation does
// not require the class to be complete. That is why they can come before these lines.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        PassiveSkillPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        SpecialSkillResponse>;
// An alias in front joins the outer and the nested name with an underscore, as in
// OutbreakBattleStartPostResponse_AllyPostResponseFormatter. The extern line uses the real type,
// so the two are tied by the type and not by the alias name.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        AllyPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        EnemyPostResponse>;
// Extern holds back the generated code, not the class itself: callers still see the full class and
// can create and use a formatter as usual.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCurrentGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCurrentGetResponse::
        FighterGetRequest>;
// The spelling EnemieGetRequest is the type's real name and must be kept in the alias, here and in
// the .cpp file. A different spelling in one place does not compile.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCurrentGetResponse::
        EnemieGetRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostRequest>;
// This record belongs to the finish request and describes an enemy when the fight ends. It is a
// different type from the enemy record of the start reply, so the two formatters are unrelated
// classes.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostRequest::
        EnemyStatusGetRequest>;
// The finish reply has the longest set of the group after its own line: six nested records, each
// with a declaration below.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        ActionPointPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        UserPostResponse>;
// Records called after fighters occur in the current reply and in the finish reply. They are
// separate types with separate formatters, so always qualify them with the message they belong to.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        FighterPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        StoryPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        RewardPostResponse>;
// EventPointPostResponse is held by value in the finish reply, while the fighter, story and reward
// records sit in lists. This makes no difference here, as the formatter is chosen by record type
// and not by how the record is stored.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        EventPointPostResponse>;
// A message without nested records takes a single line. The retire reply does hold a gauge row,
// but that type comes from the Row headers and is not declared by this group.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleRetirePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleRetirePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCancelPostRequest>;
// Keep this list and the one in the .cpp file in step. An extern line without its definition fails
// at link time, while a definition without its extern line builds but lets other files generate
// the same code again.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCancelPostResponse>;
