/*
 * Gives the account message formatters short names and stops including files from compiling their
 * own copies. The first half maps each record to an alias of MessageFormatter, with nested records
 * written as Outer_Inner. The second half declares the same specializations extern, and
 * AccountFormatters.cpp supplies their code. A new record therefore needs its include, an alias
 * and an extern line here, plus the matching instantiation in that source file. The aliases create
 * no new types: a formatter reached through its alias is the same type as the spelled-out
 * MessageFormatter specialization.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Account/LoginPostRequest.h"
#include "infrastructure/protocol/Account/LoginPostResponse.h"
#include "infrastructure/protocol/Account/UserAccountLinkCancelPostRequest.h"
#include "infrastructure/protocol/Account/UserAccountLinkCancelPostResponse.h"
#include "infrastructure/protocol/Account/UserAccountLinkCheckGetRequest.h"
#include "infrastructure/protocol/Account/UserAccountLinkCheckGetResponse.h"
#include "infrastructure/protocol/Account/UserAccountLinkGetResponse.h"
#include "infrastructure/protocol/Account/UserAccountLinkRegisterPostRequest.h"
#include "infrastructure/protocol/Account/UserAccountLinkRegisterPostResponse.h"
#include "infrastructure/protocol/Account/UserAccountLinkTakeOverPostRequest.h"
#include "infrastructure/protocol/Account/UserAccountLinkTakeOverPostResponse.h"
#include "infrastructure/protocol/Account/UserCreatePostRequest.h"
#include "infrastructure/protocol/Account/UserCreatePostResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Account {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Account;
// The leading "::" is required here. This namespace lies inside Formatters::VRDA, so a plain
// "VRDA" would be looked up from the inside out and find that nested namespace instead of the
// top-level one. The Messages alias above starts at the global scope for the same reason.
// Formatter is an alias template, which the language does not accept as the name in an explicit
// instantiation; that is why the extern lines below spell out MessageFormatter in full.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using UserCreatePostRequestFormatter = Formatter<Messages::UserCreatePostRequest>;
using UserCreatePostResponseFormatter = Formatter<Messages::UserCreatePostResponse>;
using LoginPostRequestFormatter = Formatter<Messages::LoginPostRequest>;
using LoginPostResponseFormatter = Formatter<Messages::LoginPostResponse>;
using UserAccountLinkGetResponse_LinksGetResponseFormatter =
    Formatter<Messages::UserAccountLinkGetResponse::LinksGetResponse>;
using UserAccountLinkGetResponseFormatter = Formatter<Messages::UserAccountLinkGetResponse>;
using UserAccountLinkCheckGetRequestFormatter = Formatter<Messages::UserAccountLinkCheckGetRequest>;
using UserAccountLinkCheckGetResponse_OthersGetResponseFormatter =
    Formatter<Messages::UserAccountLinkCheckGetResponse::OthersGetResponse>;
using UserAccountLinkCheckGetResponseFormatter = Formatter<Messages::UserAccountLinkCheckGetResponse>;
using UserAccountLinkRegisterPostRequestFormatter = Formatter<Messages::UserAccountLinkRegisterPostRequest>;
using UserAccountLinkRegisterPostResponse_LinksGetResponseFormatter =
    Formatter<Messages::UserAccountLinkRegisterPostResponse::LinksGetResponse>;
using UserAccountLinkRegisterPostResponseFormatter = Formatter<Messages::UserAccountLinkRegisterPostResponse>;
using UserAccountLinkTakeOverPostRequestFormatter = Formatter<Messages::UserAccountLinkTakeOverPostRequest>;
using UserAccountLinkTakeOverPostResponse_CrystalPostResponseFormatter =
    Formatter<Messages::UserAccountLinkTakeOverPostResponse::CrystalPostResponse>;
using UserAccountLinkTakeOverPostResponse_AccountPostResponseFormatter =
    Formatter<Messages::UserAccountLinkTakeOverPostResponse::AccountPostResponse>;
using UserAccountLinkTakeOverPostResponseFormatter = Formatter<Messages::UserAccountLinkTakeOverPostResponse>;
using UserAccountLinkCancelPostRequestFormatter = Formatter<Messages::UserAccountLinkCancelPostRequest>;
using UserAccountLinkCancelPostResponse_LinksGetResponseFormatter =
    Formatter<Messages::UserAccountLinkCancelPostResponse::LinksGetResponse>;
using UserAccountLinkCancelPostResponseFormatter = Formatter<Messages::UserAccountLinkCancelPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Account

// Compiled once, in AccountFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserCreatePostRequest>;
// The extern form suppresses implicit instantiation of non-inline members; the class definition
// itself is still instantiated wherever a complete type is needed. Files therefore still need the
// record and the template visible, but take the member code from the linker.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserCreatePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::LoginPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::LoginPostResponse>;
// The argument may be an alias, unlike the template name: LinksGetResponse stands for
// AccountLinkState<UserAccountLinkGetResponse>, and the declaration applies to the formatter of
// that type.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkGetResponse::LinksGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCheckGetRequest>;
// Nested records need their own line, since declaring the formatter of
// UserAccountLinkCheckGetResponse extern does not cover the formatter of a type inside it.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCheckGetResponse::
        OthersGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCheckGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkRegisterPostRequest>;
// Same fields as the entry of the link list reply but another type, so that reply's extern line
// does not apply to it.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkRegisterPostResponse::
        LinksGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkRegisterPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostRequest>;
// The take-over reply has two nested records, so it takes three lines in all: this one, the
// account record and the reply itself.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostResponse::
        CrystalPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostResponse::
        AccountPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCancelPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCancelPostResponse::
        LinksGetResponse>;
// Dropping an extern line while keeping its definition in the source file still links; including
// files that use the formatter then merely compile their own copy again.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCancelPostResponse>;
