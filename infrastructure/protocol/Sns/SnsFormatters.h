/*
 * Names the JSON formatters of the Sns messages and points including sources to the code compiled
 * in SnsFormatters.cpp. Each of the four messages has an alias for itself and one for its nested
 * history record, whose alias is prefixed with the message name because the record name is the
 * same in all four. A change to the set of messages has to reach the includes, the aliases, the
 * extern declarations and the source together.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Sns/SnsIndexGetResponse.h"
#include "infrastructure/protocol/Sns/SnsListGetResponse.h"
#include "infrastructure/protocol/Sns/SnsSpeakPostRequest.h"
#include "infrastructure/protocol/Sns/SnsSpeakPostResponse.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Sns {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Sns;
// Works with the Messages alias above to keep the list below short. Both names are visible to
// sources that include this header, but only inside this Sns namespace.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using SnsIndexGetResponseFormatter = Formatter<Messages::SnsIndexGetResponse>;
using SnsIndexGetResponse_SnsHistoriesGetRequestFormatter =
    Formatter<Messages::SnsIndexGetResponse::SnsHistoriesGetRequest>;
using SnsListGetResponseFormatter = Formatter<Messages::SnsListGetResponse>;
using SnsListGetResponse_SnsHistoriesGetRequestFormatter =
    Formatter<Messages::SnsListGetResponse::SnsHistoriesGetRequest>;
using SnsSpeakPostRequestFormatter = Formatter<Messages::SnsSpeakPostRequest>;
using SnsSpeakPostRequest_SnsHistoriesGetRequestFormatter =
    Formatter<Messages::SnsSpeakPostRequest::SnsHistoriesGetRequest>;
using SnsSpeakPostResponseFormatter = Formatter<Messages::SnsSpeakPostResponse>;
using SnsSpeakPostResponse_SnsHistoriesGetRequestFormatter =
    Formatter<Messages::SnsSpeakPostResponse::SnsHistoriesGetRequest>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Sns

// Compiled once, in SnsFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsIndexGetResponse>;
// The nested record is reached through its message, so the include of that message's header is
// enough for it.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsIndexGetResponse::SnsHistoriesGetRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsListGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsListGetResponse::SnsHistoriesGetRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostRequest::SnsHistoriesGetRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostResponse>;
// Matches the last definition in SnsFormatters.cpp; the two lists run in the same order, so a
// missing partner is easy to spot.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostResponse::SnsHistoriesGetRequest>;
