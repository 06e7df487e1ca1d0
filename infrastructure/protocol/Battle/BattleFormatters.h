/*
 * Gives every battle message, and every record nested in one, a short formatter name, then keeps
 * the matching templates from being compiled again wherever this header is included. The names are
 * plain aliases of MessageFormatter, so BattleStartPostRequestFormatter and
 * MessageFormatter<BattleStartPostRequest> are one and the same type. The extern lines further
 * down switch off implicit instantiation for those same types, which leaves the linker to find
 * their code in a single place. The two lists therefore have to stay in step with each other and
 * with the instantiations in BattleFormatters.cpp.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Battle/BattleFinishPostRequest.h"
#include "infrastructure/protocol/Battle/BattleFinishPostResponse.h"
#include "infrastructure/protocol/Battle/BattleListGetResponse.h"
#include "infrastructure/protocol/Battle/BattleStartPostRequest.h"
#include "infrastructure/protocol/Battle/BattleStartPostResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Battle {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Battle;
// The leading :: matters, because this namespace has a VRDA nested inside VRDA. A plain VRDA::
// here would find the inner one, where Resolvers does not exist. An alias template cannot be
// specialised, so special handling for one record has to be a specialisation of MessageFormatter
// itself.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using BattleListGetResponseFormatter = Formatter<Messages::BattleListGetResponse>;
using BattleListGetResponse_BattleGetResponseFormatter =
    Formatter<Messages::BattleListGetResponse::BattleGetResponse>;
using BattleStartPostRequestFormatter = Formatter<Messages::BattleStartPostRequest>;
using BattleStartPostResponseFormatter = Formatter<Messages::BattleStartPostResponse>;
using BattleStartPostResponse_AttackPostResponseFormatter =
    Formatter<Messages::BattleStartPostResponse::AttackPostResponse>;
using BattleStartPostResponse_PassiveSkillPostResponseFormatter =
    Formatter<Messages::BattleStartPostResponse::PassiveSkillPostResponse>;
using BattleStartPostResponse_SpecialSkillResponseFormatter =
    Formatter<Messages::BattleStartPostResponse::SpecialSkillResponse>;
using BattleStartPostResponse_AllyPostResponseFormatter =
    Formatter<Messages::BattleStartPostResponse::AllyPostResponse>;
using BattleStartPostResponse_EnemyPostResponseFormatter =
    Formatter<Messages::BattleStartPostResponse::EnemyPostResponse>;
using BattleFinishPostRequestFormatter = Formatter<Messages::BattleFinishPostRequest>;
using BattleFinishPostResponseFormatter = Formatter<Messages::BattleFinishPostResponse>;
using BattleFinishPostResponse_ActionPointPostResponseFormatter =
    Formatter<Messages::BattleFinishPostResponse::ActionPointPostResponse>;
using BattleFinishPostResponse_UserPostResponseFormatter =
    Formatter<Messages::BattleFinishPostResponse::UserPostResponse>;
using BattleFinishPostResponse_FighterPostResponseFormatter =
    Formatter<Messages::BattleFinishPostResponse::FighterPostResponse>;
using BattleFinishPostResponse_StoryPostResponseFormatter =
    Formatter<Messages::BattleFinishPostResponse::StoryPostResponse>;
using BattleFinishPostResponse_RewardPostResponseFormatter =
    Formatter<Messages::BattleFinishPostResponse::RewardPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Battle

// Compiled once, in BattleFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleListGetResponse>;
// An instantiation covers exactly one template argument, so the line for BattleListGetResponse
// does nothing for the record nested in it, and this one is needed too.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleListGetResponse::BattleGetResponse>;
// These lines stand at global scope because an explicit instantiation must appear in a namespace
// that encloses its template, and the alias namespace above does not enclose Resolvers.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse>;
// Allies and enemies both hold lists of this record, so one instantiation serves the two.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::AttackPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::
        PassiveSkillPostResponse>;
// An ally holds this record directly and an enemy holds it in a std::optional. The line covers the
// bare record only; the optional around it is a different type.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::SpecialSkillResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::AllyPostResponse>;
// Separate from the ally formatter although many fields match: FighterId is tied to the key
// enemy_id here and to fighter_id in an ally.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::EnemyPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::
        ActionPointPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::UserPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::FighterPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::StoryPostResponse>;
// A new record needs an alias, an extern line and an instantiation in BattleFormatters.cpp.
// Without the extern line the code still links but is compiled in each file that uses it; with it
// and no instantiation, linking can fail.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::RewardPostResponse>;
