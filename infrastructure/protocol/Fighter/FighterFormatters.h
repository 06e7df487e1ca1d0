/*
 * Gives each fighter message formatter a readable name and leaves its compiled code to one source
 * file. An including file takes three things from here: the records, the aliases that name their
 * formatters, and the extern template lines that keep it from producing its own copies. The
 * aliases come first, but naming a type in an alias does not instantiate it, so they trigger
 * nothing ahead of the extern lines. Adding a record means an include, an alias, an extern line
 * and a definition in the .cpp; renaming or removing one touches the same places.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Fighter/FighterFavoriteGetResponse.h"
#include "infrastructure/protocol/Fighter/FighterFavoritePostRequest.h"
#include "infrastructure/protocol/Fighter/FighterFavoritePostResponse.h"
#include "infrastructure/protocol/Fighter/FighterFavoriteRemovePostResponse.h"
#include "infrastructure/protocol/Fighter/FighterGrowthGetResponse.h"
#include "infrastructure/protocol/Fighter/FighterInteractionTapPostRequest.h"
#include "infrastructure/protocol/Fighter/FighterInteractionTapPostResponse.h"
#include "infrastructure/protocol/Fighter/FighterListGetResponse.h"
#include "infrastructure/protocol/Fighter/FighterVoiceGetResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Fighter {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Fighter;
// Resolves to MessageFormatter<T> itself, so a specialization or an overload sees no difference
// between the two. Formatter and Messages sit in the Fighter namespace, which keeps them apart
// from the same names in the event header when a file includes both.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using FighterListGetResponseFormatter = Formatter<Messages::FighterListGetResponse>;
using FighterListGetResponse_FighterGetResponseFormatter =
    Formatter<Messages::FighterListGetResponse::FighterGetResponse>;
using FighterFavoriteGetResponseFormatter = Formatter<Messages::FighterFavoriteGetResponse>;
using FighterFavoritePostRequestFormatter = Formatter<Messages::FighterFavoritePostRequest>;
using FighterFavoritePostResponseFormatter = Formatter<Messages::FighterFavoritePostResponse>;
using FighterFavoriteRemovePostResponseFormatter = Formatter<Messages::FighterFavoriteRemovePostResponse>;
using FighterGrowthGetResponseFormatter = Formatter<Messages::FighterGrowthGetResponse>;
using FighterInteractionTapPostRequestFormatter = Formatter<Messages::FighterInteractionTapPostRequest>;
using FighterInteractionTapPostResponseFormatter = Formatter<Messages::FighterInteractionTapPostResponse>;
using FighterInteractionTapPostResponse_InteractionTapTimePostResponseFormatter =
    Formatter<Messages::FighterInteractionTapPostResponse::InteractionTapTimePostResponse>;
using FighterInteractionTapPostResponse_FighterPostResponseFormatter =
    Formatter<Messages::FighterInteractionTapPostResponse::FighterPostResponse>;
using FighterVoiceGetResponseFormatter = Formatter<Messages::FighterVoiceGetResponse>;
using FighterVoiceGetResponse_ActivateGetResponseFormatter =
    Formatter<Messages::FighterVoiceGetResponse::ActivateGetResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Fighter

// Compiled once, in FighterFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterListGetResponse>;
// These lines stand outside the namespace above because an explicit instantiation has to appear in
// a namespace that encloses the template, and the Formatters namespace does not enclose Resolvers.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterListGetResponse::FighterGetResponse>;
// The four favorite records have the same member and key but are four types, so each has its own
// line.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoriteGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoritePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoritePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterFavoriteRemovePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterGrowthGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostRequest>;
// Covers the outer reply only; its two nested records follow with lines of their own.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostResponse>;
// The outer name is part of the type: a record with the same short name in another reply would be
// a different type with a different formatter.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostResponse::
        InteractionTapTimePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterInteractionTapPostResponse::
        FighterPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterVoiceGetResponse>;
// Holds back the code of the members, not the class definition: an including file can still create
// the formatter, and the compiler may still inline a member.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Fighter::FighterVoiceGetResponse::ActivateGetResponse>;
