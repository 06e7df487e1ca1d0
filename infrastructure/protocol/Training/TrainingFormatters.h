/*
 * Gives a name to the MessageFormatter specialization of each training request, reply and nested
 * record, and declares the same specializations extern so that including files do not instantiate
 * them implicitly. The aliases and the extern declarations form two parallel lists in the same
 * order: an alias only names a type and instantiates nothing, while its extern line holds the
 * instantiation back. A new record therefore needs an entry in both lists and one explicit
 * instantiation definition in a source file. With the extern line but no definition, using a
 * non-inline member of that formatter fails at link time.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Training/TrainingFinishPostRequest.h"
#include "infrastructure/protocol/Training/TrainingFinishPostResponse.h"
#include "infrastructure/protocol/Training/TrainingListGetResponse.h"
#include "infrastructure/protocol/Training/TrainingResumeGetResponse.h"
#include "infrastructure/protocol/Training/TrainingRetirePostRequest.h"
#include "infrastructure/protocol/Training/TrainingRetirePostResponse.h"
#include "infrastructure/protocol/Training/TrainingSaveProgressPostRequest.h"
#include "infrastructure/protocol/Training/TrainingSaveProgressPostResponse.h"
#include "infrastructure/protocol/Training/TrainingStartPostRequest.h"
#include "infrastructure/protocol/Training/TrainingStartPostResponse.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Training {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Training;
// The leading :: is needed: this namespace contains a nested VRDA of its own, so a plain VRDA::
// would find that inner one first and not reach Resolvers. The alias is transparent: Formatter<T>
// and MessageFormatter<T> are the same type, so the extern declarations below also hold for uses
// through the short names.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using TrainingListGetResponseFormatter = Formatter<Messages::TrainingListGetResponse>;
using TrainingListGetResponse_TrainingGetResponseFormatter =
    Formatter<Messages::TrainingListGetResponse::TrainingGetResponse>;
using TrainingListGetResponse_TeamListGetResponseFormatter =
    Formatter<Messages::TrainingListGetResponse::TeamListGetResponse>;
using TrainingListGetResponse_TeamListGetResponse_EntryGetResponseFormatter =
    Formatter<Messages::TrainingListGetResponse::TeamListGetResponse::EntryGetResponse>;
using TrainingStartPostRequestFormatter = Formatter<Messages::TrainingStartPostRequest>;
using TrainingStartPostResponseFormatter = Formatter<Messages::TrainingStartPostResponse>;
using TrainingStartPostResponse_TeamPostResponseFormatter =
    Formatter<Messages::TrainingStartPostResponse::TeamPostResponse>;
using TrainingStartPostResponse_TeamPostResponse_EntryPostResponseFormatter =
    Formatter<Messages::TrainingStartPostResponse::TeamPostResponse::EntryPostResponse>;
using TrainingStartPostResponse_RewardPostResponseFormatter =
    Formatter<Messages::TrainingStartPostResponse::RewardPostResponse>;
using TrainingStartPostResponse_RewardPostResponse_DropItemPostResponseFormatter =
    Formatter<Messages::TrainingStartPostResponse::RewardPostResponse::DropItemPostResponse>;
using TrainingStartPostResponse_RewardPostResponse_DropCardPostResponseFormatter =
    Formatter<Messages::TrainingStartPostResponse::RewardPostResponse::DropCardPostResponse>;
using TrainingSaveProgressPostRequestFormatter = Formatter<Messages::TrainingSaveProgressPostRequest>;
using TrainingSaveProgressPostResponseFormatter = Formatter<Messages::TrainingSaveProgressPostResponse>;
using TrainingResumeGetResponseFormatter = Formatter<Messages::TrainingResumeGetResponse>;
using TrainingResumeGetResponse_TeamGetResponseFormatter =
    Formatter<Messages::TrainingResumeGetResponse::TeamGetResponse>;
using TrainingResumeGetResponse_TeamGetResponse_EntryGetResponseFormatter =
    Formatter<Messages::TrainingResumeGetResponse::TeamGetResponse::EntryGetResponse>;
using TrainingResumeGetResponse_RewardPostResponseFormatter =
    Formatter<Messages::TrainingResumeGetResponse::RewardPostResponse>;
using TrainingResumeGetResponse_RewardPostResponse_DropItemPostResponseFormatter =
    Formatter<Messages::TrainingResumeGetResponse::RewardPostResponse::DropItemPostResponse>;
using TrainingResumeGetResponse_RewardPostResponse_DropCardPostResponseFormatter =
    Formatter<Messages::TrainingResumeGetResponse::RewardPostResponse::DropCardPostResponse>;
using TrainingRetirePostRequestFormatter = Formatter<Messages::TrainingRetirePostRequest>;
using TrainingRetirePostResponseFormatter = Formatter<Messages::TrainingRetirePostResponse>;
using TrainingFinishPostRequestFormatter = Formatter<Messages::TrainingFinishPostRequest>;
using TrainingFinishPostResponseFormatter = Formatter<Messages::TrainingFinishPostResponse>;
using TrainingFinishPostResponse_UserPostResponseFormatter =
    Formatter<Messages::TrainingFinishPostResponse::UserPostResponse>;
using TrainingFinishPostResponse_FighterPostResponseFormatter =
    Formatter<Messages::TrainingFinishPostResponse::FighterPostResponse>;
using TrainingFinishPostResponse_StoryPostResponseFormatter =
    Formatter<Messages::TrainingFinishPostResponse::StoryPostResponse>;
using TrainingFinishPostResponse_RewardPostResponseFormatter =
    Formatter<Messages::TrainingFinishPostResponse::RewardPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Training

// Compiled once, in TrainingFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse>;
// A nested record's formatter is a specialization of its own, which the declaration for the outer
// TrainingListGetResponse does not cover; hence one entry for each nesting level.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse::
        TrainingGetResponse>;
// These declarations stand at global scope because an explicit instantiation must appear in a
// namespace that encloses its template, and the Formatters namespace above does not enclose
// Resolvers. They spell out MessageFormatter because "template class" cannot name an alias such as
// Formatter.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse::
        TeamListGetResponse>;
// Not the EntryGetResponse of the resume reply: both hold a single fighter_id, but they are
// different types, so each has its own declaration.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingListGetResponse::
        TeamListGetResponse::EntryGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostRequest>;
// The Ap and Bp members of this reply are Row::ApRow and Row::BpRow, row types from outside the
// training group, so their formatters are not declared in this list.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::TeamPostResponse>;
// Extern does not forbid inlining: the compiler may still instantiate inline members of the
// formatter where they are used, and only the non-inline ones depend on the single compiled copy.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::TeamPostResponse::
        EntryPostResponse>;
// RewardPostResponse names three different structs in this list, nested in the start, resume and
// finish replies. The qualifier picks the one meant, and declaring one has no effect on the other
// two.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::
        RewardPostResponse>;
// Where a source file holds both this declaration and the matching definition, the definition has
// to come second, so the file that instantiates the formatters must include this header before it
// does so.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::
        RewardPostResponse::DropItemPostResponse>;
// Has the same single field as DropItemPostResponse, but C++ tells types apart by identity and not
// by layout, so cards and items get separate formatters.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingStartPostResponse::
        RewardPostResponse::DropCardPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingSaveProgressPostRequest>;
// Without a line like this one the code would still compile and link: each using file would go
// back to instantiating the formatter itself, at the cost of build time. Dropping the definition
// while the line stays is what breaks the link.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingSaveProgressPostResponse>;
// The resume reply repeats the team and reward structure of the start reply with types of its own,
// so the five declarations after this one mirror those of the start reply. A field added to a
// nested struct of one reply does not reach the other.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::TeamGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::TeamGetResponse::
        EntryGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::
        RewardPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::
        RewardPostResponse::DropItemPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingResumeGetResponse::
        RewardPostResponse::DropCardPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingRetirePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingRetirePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostRequest>;
// The nested records of this reply follow one by one. A record nested in it later is not picked up
// from this line and needs its own alias and extern entry.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        UserPostResponse>;
// An extern declaration may be repeated in any number of translation units, which is why the list
// can live in a header, while the matching definition may appear only once in the whole program.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        FighterPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        StoryPostResponse>;
// Nested structs like this one cannot be forward declared from outside their enclosing struct, so
// this header has to include the full message headers.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Training::TrainingFinishPostResponse::
        RewardPostResponse>;
