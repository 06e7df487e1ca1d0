/*
 * Gives each User message a named formatter type and keeps the formatters' code out of the files
 * that include it. The names are aliases of MessageFormatter specialisations, so using one is the
 * same as spelling out the template, and the extern template lines at the end apply to both.
 * Adding a message takes its include, an alias and an extern line here, plus the matching
 * definition in the .cpp file. The alias namespace repeats the full path of the message namespace
 * beneath Formatters, which keeps these names apart from the messages themselves.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/User/CardCapacityGetResponse.h"
#include "infrastructure/protocol/User/HeaderPostResponse.h"
#include "infrastructure/protocol/User/RegistAgeGetResponse.h"
#include "infrastructure/protocol/User/RegistAgePostRequest.h"
#include "infrastructure/protocol/User/RegistAgePostResponse.h"
#include "infrastructure/protocol/User/UserAvatarFirstNamePostRequest.h"
#include "infrastructure/protocol/User/UserAvatarFirstNamePostResponse.h"
#include "infrastructure/protocol/User/UserAvatarLastNamePostRequest.h"
#include "infrastructure/protocol/User/UserAvatarLastNamePostResponse.h"
#include "infrastructure/protocol/User/UserBirthDayRequest.h"
#include "infrastructure/protocol/User/UserBirthDayResponse.h"
#include "infrastructure/protocol/User/UserPlayerNamePostRequest.h"
#include "infrastructure/protocol/User/UserPlayerNamePostResponse.h"
#include "infrastructure/protocol/User/UserProfileGetResponse.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    User {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::User;
// The leading :: is needed here and in the alias above: this namespace sits inside a second, inner
// VRDA, which a plain VRDA would find first, and the resolver isn't in there. The short name adds
// no new type: Formatter<T> and MessageFormatter<T> are the same class and share one
// instantiation.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using HeaderPostResponse_CrystalResponseFormatter = Formatter<Messages::HeaderPostResponse::CrystalResponse>;
using HeaderPostResponseFormatter = Formatter<Messages::HeaderPostResponse>;
using UserProfileGetResponse_LeaderCardGetResponseFormatter =
    Formatter<Messages::UserProfileGetResponse::LeaderCardGetResponse>;
using UserProfileGetResponseFormatter = Formatter<Messages::UserProfileGetResponse>;
using UserPlayerNamePostRequestFormatter = Formatter<Messages::UserPlayerNamePostRequest>;
using UserPlayerNamePostResponseFormatter = Formatter<Messages::UserPlayerNamePostResponse>;
using UserAvatarLastNamePostRequestFormatter = Formatter<Messages::UserAvatarLastNamePostRequest>;
using UserAvatarLastNamePostResponseFormatter = Formatter<Messages::UserAvatarLastNamePostResponse>;
using UserAvatarFirstNamePostRequestFormatter = Formatter<Messages::UserAvatarFirstNamePostRequest>;
using UserAvatarFirstNamePostResponseFormatter = Formatter<Messages::UserAvatarFirstNamePostResponse>;
using RegistAgeGetResponseFormatter = Formatter<Messages::RegistAgeGetResponse>;
using RegistAgePostRequestFormatter = Formatter<Messages::RegistAgePostRequest>;
using RegistAgePostResponseFormatter = Formatter<Messages::RegistAgePostResponse>;
using CardCapacityGetResponseFormatter = Formatter<Messages::CardCapacityGetResponse>;
using UserBirthDayRequestFormatter = Formatter<Messages::UserBirthDayRequest>;
using UserBirthDayResponseFormatter = Formatter<Messages::UserBirthDayResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::User

// Compiled once, in UserFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::HeaderPostResponse::CrystalResponse>;
// These lines stand at global scope, outside the alias namespace, because a template can be
// explicitly instantiated only from a namespace that encloses its own, and Formatters doesn't
// enclose Resolvers. They name MessageFormatter itself, since an alias such as Formatter isn't
// allowed in an explicit instantiation.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::HeaderPostResponse>;
// extern holds back only the code of members that aren't inline; the class definition itself is
// still instantiated wherever a file needs it complete.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserProfileGetResponse::LeaderCardGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserProfileGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserPlayerNamePostRequest>;
// The declaration has to be seen before the first use that would instantiate the members. Keeping
// it beside the alias means that a file which gets the name gets the declaration too.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserPlayerNamePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserAvatarLastNamePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserAvatarLastNamePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserAvatarFirstNamePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserAvatarFirstNamePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::RegistAgeGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::RegistAgePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::RegistAgePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::CardCapacityGetResponse>;
// The birthday request and reply hold the same two integers, yet the template arguments differ, so
// these are two classes with separate code.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserBirthDayRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::User::UserBirthDayResponse>;
