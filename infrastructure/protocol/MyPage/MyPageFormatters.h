/*
 * Names a formatter for each home screen message and its nested records, then declares those
 * formatters as compiled elsewhere. The message headers are included in full because a nested
 * record can be named only once its outer struct is defined; a forward declaration would not do.
 * The aliases add no new types, so code may use either the short name or the MessageFormatter
 * specialisation and reach the same compiled code.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/MyPage/CharacterGetResponse.h"
#include "infrastructure/protocol/MyPage/MyPageConfirmedPostRequest.h"
#include "infrastructure/protocol/MyPage/MyPageConfirmedPostResponse.h"
#include "infrastructure/protocol/MyPage/MyPageGetResponse.h"
#include "infrastructure/protocol/MyPage/MyPageNewsGetResponse.h"
#include "infrastructure/protocol/MyPage/MyPageVoiceGetResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    MyPage {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::MyPage;
// Shortens the aliases below. An explicit instantiation cannot name a type through an alias
// template, which is why the extern lines at the end spell out MessageFormatter.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using MyPageGetResponseFormatter = Formatter<Messages::MyPageGetResponse>;
using MyPageGetResponse_NoticeDialogGetResponseFormatter =
    Formatter<Messages::MyPageGetResponse::NoticeDialogGetResponse>;
using MyPageGetResponse_BadgeGetResponseFormatter = Formatter<Messages::MyPageGetResponse::BadgeGetResponse>;
using CharacterGetResponseFormatter = Formatter<Messages::CharacterGetResponse>;
using CharacterGetResponse_VoiceGetResponseFormatter =
    Formatter<Messages::CharacterGetResponse::VoiceGetResponse>;
using MyPageVoiceGetResponseFormatter = Formatter<Messages::MyPageVoiceGetResponse>;
using MyPageNewsGetResponseFormatter = Formatter<Messages::MyPageNewsGetResponse>;
using MyPageNewsGetResponse_NewsGetResponseFormatter =
    Formatter<Messages::MyPageNewsGetResponse::NewsGetResponse>;
using MyPageConfirmedPostRequestFormatter = Formatter<Messages::MyPageConfirmedPostRequest>;
using MyPageConfirmedPostResponseFormatter = Formatter<Messages::MyPageConfirmedPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::MyPage

// Compiled once, in MyPageFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageGetResponse>;
// Without its own extern line, a nested record's formatter would be instantiated implicitly in
// each file that uses it, which still builds but compiles the same code again.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageGetResponse::NoticeDialogGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageGetResponse::BadgeGetResponse>;
// Covers the entries of Characters in both the home reply and the voice reply, which hold the same
// record type.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::CharacterGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::CharacterGetResponse::VoiceGetResponse>;
// This is the whole voice reply, not the single voice entry CharacterGetResponse::VoiceGetResponse
// declared just above.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageVoiceGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse::NewsGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageConfirmedPostRequest>;
// An extern line without its definition in the .cpp still compiles; the error appears only at link
// time, once some file needs the formatter's code.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::MyPage::MyPageConfirmedPostResponse>;
