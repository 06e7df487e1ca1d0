/*
 * Instantiates MessageFormatter explicitly for the training messages and for the structs nested in
 * them. Each line makes the compiler generate the template's members for that type in this source
 * file, even if nothing here calls them. Instantiating a formatter for a message does not do the
 * same for its nested structs, so these have lines of their own. The order of the lines carries no
 * meaning, but a given type may be instantiated this way only once in the whole program.
 */
#include "infrastructure/protocol/Training/TrainingFormatters.h"

// The lines stand at global scope, which is allowed because it encloses the template's namespace;
// this is also why the names are written out in full.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse::
        TrainingGetResponse>;
// This TeamListGetResponse is nested in the training list reply. It is not the struct of the same
// name in the Team namespace, whose formatter would be another instantiation.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse::
        TeamListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse::
        TeamListGetResponse::EntryGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostRequest>;
// The start reply needs six lines: itself, the team and its entry, the reward and its two drop
// types.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::TeamPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::TeamPostResponse::
        EntryPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::
        RewardPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::
        RewardPostResponse::DropItemPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::
        RewardPostResponse::DropCardPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingSaveProgressPostRequest>;
// The progress request and reply have one line each, with no nested struct listed for them.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingSaveProgressPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::TeamGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::TeamGetResponse::
        EntryGetResponse>;
// The reward and drop structs carry the same names as those of the start reply, but nesting in
// another message makes them different types, so the lines above do not cover them.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::
        RewardPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::
        RewardPostResponse::DropItemPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::
        RewardPostResponse::DropCardPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingRetirePostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingRetirePostResponse>;
// One line is enough for this request, since its members are an integer and an optional string and
// no struct of its own.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostRequest>;
// The finish reply takes this line and four more, one for each struct nested in it. Its gauge
// members, Row::ApRow and Row::BpRow, belong to another namespace and have no line here.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        UserPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        FighterPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        StoryPostResponse>;
// A struct newly nested in one of these messages would need its own line in this list, as the
// existing ones have.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        RewardPostResponse>;
