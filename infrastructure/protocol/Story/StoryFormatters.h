/*
 * Gives the Story message formatters short names and keeps files that include it from generating
 * the formatter code themselves. The aliases come first, then one extern template declaration for
 * each aliased MessageFormatter type, with the matching definitions in StoryFormatters.cpp. A new
 * record that uses MessageFormatter needs an entry in all three places.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Story/StoryFinishPostRequest.h"
#include "infrastructure/protocol/Story/StroyFinishPostResponse.h"
#include "infrastructure/protocol/Story/StroyListGetResponse.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Story {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Story;
// An alias makes no new type: Formatter<T> is MessageFormatter<T> itself, so the extern
// declarations below also cover code that uses the short names. The leading :: is needed, because
// inside this namespace a plain VRDA would find the nested Formatters::VRDA first.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using StoryFinishPostRequestFormatter = Formatter<Messages::StoryFinishPostRequest>;
using StoryFinishPostRequest_ChoicePostRequestFormatter =
    Formatter<Messages::StoryFinishPostRequest::ChoicePostRequest>;
// StroyFinishPostResponseFormatter is declared with its record.
using StroyFinishPostResponse_StoryPostResponseFormatter =
    Formatter<Messages::StroyFinishPostResponse::StoryPostResponse>;
using StroyFinishPostResponse_ActivatesPostResponseFormatter =
    Formatter<Messages::StroyFinishPostResponse::ActivatesPostResponse>;
using StroyFinishPostResponse_ActivatesPostResponse_MusicFormatter =
    Formatter<Messages::StroyFinishPostResponse::ActivatesPostResponse::Music>;
using StroyFinishPostResponse_ActivatesPostResponse_StillFormatter =
    Formatter<Messages::StroyFinishPostResponse::ActivatesPostResponse::Still>;
using StroyListGetResponseFormatter = Formatter<Messages::StroyListGetResponse>;
using StroyListGetResponse_ActivateGetResponseFormatter =
    Formatter<Messages::StroyListGetResponse::ActivateGetResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Story

// Compiled once, in StoryFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StoryFinishPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StoryFinishPostRequest::ChoicePostRequest>;
// The list goes straight to the nested records of StroyFinishPostResponse; the outer record's
// formatter is a different template, and a MessageFormatter declaration for it would not apply to
// that one.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::StoryPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::ActivatesPostResponse>;
// Music and Still have the same shape apart from their id key, yet they are separate types and so
// have separate formatter instantiations.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::ActivatesPostResponse::
        Music>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::ActivatesPostResponse::
        Still>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyListGetResponse>;
// This is the element of the list under "activates" in the list reply, not the
// ActivatesPostResponse object that the finish reply has under the same key.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyListGetResponse::ActivateGetResponse>;
