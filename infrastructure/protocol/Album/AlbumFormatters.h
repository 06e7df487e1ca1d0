/*
 * Gathers the album messages in one include, gives their formatters readable alias names and
 * declares the formatter specialisations extern. The aliases create no new types: each is another
 * spelling of MessageFormatter for one record. A file that uses an alias therefore refers to the
 * same specialisation that AlbumFormatters.cpp instantiates, and it has to be linked with that
 * file. Adding a message takes an include, an alias and an extern line here, plus the matching
 * definition in the .cpp.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Album/AlbumCardFinishPostRequest.h"
#include "infrastructure/protocol/Album/AlbumCardFinishPostResponse.h"
#include "infrastructure/protocol/Album/AlbumCardListGetResponse.h"
#include "infrastructure/protocol/Album/AlbumMusicFinishPostRequest.h"
#include "infrastructure/protocol/Album/AlbumMusicFinishPostResponse.h"
#include "infrastructure/protocol/Album/AlbumMusicListGetResponse.h"
#include "infrastructure/protocol/Album/AlbumStillFinishPostRequest.h"
#include "infrastructure/protocol/Album/AlbumStillFinishPostResponse.h"
#include "infrastructure/protocol/Album/AlbumStillListGetResponse.h"
#include "infrastructure/protocol/Album/AlbumVoiceFinishPostRequest.h"
#include "infrastructure/protocol/Album/AlbumVoiceFinishPostResponse.h"
#include "infrastructure/protocol/Album/AlbumVoiceListGetResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Album {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Album;
// The enclosing namespace path contains a second VRDA inside Formatters, so a plain "VRDA::"
// written here would find that inner one and not the root. The leading "::" in this alias and in
// Messages starts the lookup at global scope; without it the names would not resolve to the
// records and the resolver.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using AlbumCardListGetResponseFormatter = Formatter<Messages::AlbumCardListGetResponse>;
using AlbumMusicListGetResponse_ActivateGetResponseFormatter =
    Formatter<Messages::AlbumMusicListGetResponse::ActivateGetResponse>;
using AlbumMusicListGetResponseFormatter = Formatter<Messages::AlbumMusicListGetResponse>;
using AlbumStillListGetResponse_ActivateGetResponseFormatter =
    Formatter<Messages::AlbumStillListGetResponse::ActivateGetResponse>;
using AlbumStillListGetResponseFormatter = Formatter<Messages::AlbumStillListGetResponse>;
using AlbumVoiceListGetResponse_ActivateGetResponseFormatter =
    Formatter<Messages::AlbumVoiceListGetResponse::ActivateGetResponse>;
using AlbumVoiceListGetResponseFormatter = Formatter<Messages::AlbumVoiceListGetResponse>;
using AlbumCardFinishPostRequestFormatter = Formatter<Messages::AlbumCardFinishPostRequest>;
using AlbumCardFinishPostResponseFormatter = Formatter<Messages::AlbumCardFinishPostResponse>;
using AlbumMusicFinishPostRequestFormatter = Formatter<Messages::AlbumMusicFinishPostRequest>;
using AlbumMusicFinishPostResponseFormatter = Formatter<Messages::AlbumMusicFinishPostResponse>;
using AlbumStillFinishPostRequestFormatter = Formatter<Messages::AlbumStillFinishPostRequest>;
using AlbumStillFinishPostResponseFormatter = Formatter<Messages::AlbumStillFinishPostResponse>;
using AlbumVoiceFinishPostRequestFormatter = Formatter<Messages::AlbumVoiceFinishPostRequest>;
using AlbumVoiceFinishPostResponseFormatter = Formatter<Messages::AlbumVoiceFinishPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Album

// Compiled once, in AlbumFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumCardListGetResponse>;
// The nested entry type is declared apart from its list. The alias for it joins the two names with
// an underscore, as AlbumMusicListGetResponse_ActivateGetResponseFormatter, because the music,
// still and voice lists all call their entry ActivateGetResponse and the plain name would clash.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicListGetResponse::ActivateGetResponse>;
// An extern line without its definition in the .cpp compiles, but can fail at link time once a
// file uses the formatter. The reverse slip is quieter: with a definition and no extern line, the
// including files go back to instantiating the template themselves.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicListGetResponse>;
// Still entries have the same shape as music entries but are a distinct type with their own id
// key, so they get a specialisation of their own.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillListGetResponse::ActivateGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillListGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceListGetResponse::ActivateGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceListGetResponse>;
// From here on come the request and reply pairs of the finish calls: card, music, still and voice.
// They are flat records holding one id, so no nested type needs a line.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumCardFinishPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumCardFinishPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicFinishPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicFinishPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillFinishPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillFinishPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceFinishPostRequest>;
// The list ends with the same record as the one in the .cpp; keeping both in the same order makes
// a missing entry easy to spot.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceFinishPostResponse>;
