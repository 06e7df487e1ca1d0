/*
 * Emits the compiled members of the Story message formatters, as the partner of the extern
 * template declarations in the header. Each definition here answers one declaration there; a
 * declaration left without its definition can end in unresolved symbols at link time.
 */
#include "infrastructure/protocol/Story/StoryFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StoryFinishPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StoryFinishPostRequest::ChoicePostRequest>;
// StroyFinishPostResponse itself has no line here: its GetFormatter specialization, beside the
// record, returns an AbsentListsAsEmptyFormatter instead.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::StoryPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::ActivatesPostResponse>;
// Instantiating the formatter of ActivatesPostResponse does not explicitly instantiate those of
// the records nested in it, so Music and Still each need a definition.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::ActivatesPostResponse::
        Music>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::ActivatesPostResponse::
        Still>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyListGetResponse::ActivateGetResponse>;
