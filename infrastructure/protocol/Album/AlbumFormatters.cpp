/*
 * Holds the one compiled copy of the formatters for the album messages. The header declares these
 * specialisations extern, which keeps the files that include it from instantiating them; the
 * definitions below give the linker the code those files refer to. The two lists have to stay in
 * step, entry for entry.
 */
#include "infrastructure/protocol/Album/AlbumFormatters.h"

// These stand at global scope with a leading "::", outside the namespaces they name, because an
// explicit instantiation must sit in a namespace that encloses its template. The include above
// also matters: it makes the records complete types and puts the extern declaration ahead of the
// definition, the order the language asks for.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumCardListGetResponse>;
// A nested entry needs its own line, since instantiating the formatter of the outer list is no
// explicit instantiation of the formatter of its element.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicListGetResponse::ActivateGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillListGetResponse::ActivateGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceListGetResponse::ActivateGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceListGetResponse>;
// Requests and replies are instantiated alike, so one template serves both directions of a finish
// call.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumCardFinishPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumCardFinishPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicFinishPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumMusicFinishPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillFinishPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumStillFinishPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceFinishPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Album::AlbumVoiceFinishPostResponse>;
