/*
 * Compiles the JSON formatters of the Sns messages once, completing the extern declarations that
 * the included header brings in. Four messages are covered, each followed by the history record
 * nested in it.
 */
#include "infrastructure/protocol/Sns/SnsFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsIndexGetResponse>;
// The four messages each declare a SnsHistoriesGetRequest of their own. These are unrelated types
// to the compiler even if their fields agree, so each needs a separate instantiation.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsIndexGetResponse::SnsHistoriesGetRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsListGetResponse::SnsHistoriesGetRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostRequest::SnsHistoriesGetRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostResponse::SnsHistoriesGetRequest>;
