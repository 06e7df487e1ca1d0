/*
 * Compiles the formatters of the home screen messages in one place. The header's extern
 * declarations hold back implicit instantiation in other files, so the code they link to comes
 * from the definitions below. The two lists must therefore name the same types.
 */
#include "infrastructure/protocol/MyPage/MyPageFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageGetResponse>;
// Nested records are listed apart from their outer reply, whose instantiation does not explicitly
// instantiate theirs.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageGetResponse::NoticeDialogGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageGetResponse::BadgeGetResponse>;
// A top-level record used by both the home reply and the voice reply, so one instantiation serves
// both.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::CharacterGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::CharacterGetResponse::VoiceGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageVoiceGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse::NewsGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageConfirmedPostRequest>;
// The confirm request and reply hold the same single field but are distinct types, so each has its
// own formatter.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageConfirmedPostResponse>;
