/*
 * Generates the code of the JSON formatters for the group's messages, in this one translation
 * unit. Each line is an explicit instantiation definition that answers an extern template
 * declaration in the header included above. The two lists have to match: the header tells other
 * files not to generate the class themselves, and this list supplies what they then link against.
 * There is no run-time logic here and the order of the lines carries no meaning.
 */
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFormatters.h"

// Without the word extern this is a definition, which instantiates the members of the formatter
// class along with it. It may appear only once in the whole program for a given message, so it
// belongs here and never in a header.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse>;
// A nested record needs its own line. Instantiating the formatter of the outer reply is no
// explicit instantiation of the formatter for a record inside it.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        AttackPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        PassiveSkillPostResponse>;
// One formatter serves this record in both places where the start reply uses it, as an ally's
// plain member and as an enemy's optional one.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        SpecialSkillResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        AllyPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse::
        EnemyPostResponse>;
// If a line like this is dropped while its extern declaration stays, this file still compiles, and
// the fault shows up only at link time as undefined symbols.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCurrentGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCurrentGetResponse::
        FighterGetRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCurrentGetResponse::
        EnemieGetRequest>;
// The finish request brings one nested record, the enemy status. Its other lists hold plain
// integers and strings and need no line.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostRequest::
        EnemyStatusGetRequest>;
// The gauge rows inside this reply come from the Row headers and are not instantiated in this
// list; only records declared by the group's own messages are.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        ActionPointPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        UserPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        FighterPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        StoryPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        RewardPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleFinishPostResponse::
        EventPointPostResponse>;
// The retire and cancel messages are listed with one line each, as no nested record of theirs
// appears in the header's declarations.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleRetirePostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleRetirePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCancelPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleCancelPostResponse>;
