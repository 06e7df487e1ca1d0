/*
 * Holds the one compiled copy of the formatters for the battle messages: the stage list, the start
 * call and the finish call, with the records nested in them. Explicit instantiation emits the
 * template's members here whether or not this file uses them, so other files can link against
 * them.
 */
#include "infrastructure/protocol/Battle/BattleFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleListGetResponse>;
// The outer record comes before its nested one here, the reverse of the album list. Either order
// works, because explicit instantiations of different specialisations do not depend on each
// other's position.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleListGetResponse::BattleGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::AttackPostResponse>;
// Nested records are named through their outer reply, which is what keeps types such as this one
// apart from equally named records in other messages.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::
        PassiveSkillPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::SpecialSkillResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::AllyPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse::EnemyPostResponse>;
// The finish call starts here: its flat request, then the reply, followed by the five records
// nested in the reply.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse>;
// Each nested record is a type of its own to the template, so a record newly added to
// BattleFinishPostResponse needs its own entry to be compiled here under its own name.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::
        ActionPointPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::UserPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::FighterPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::StoryPostResponse>;
// RewardPostResponse is the element type of the Rewards list; its formatter handles one reward,
// not the list.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Battle::BattleFinishPostResponse::RewardPostResponse>;
