/*
 * Holds the single compiled copy of the message formatters for the account records. The included
 * header declares the same instantiations as extern, which tells other files to rely on the code
 * generated here. The two lists must name the same types: an extern entry without its partner here
 * can leave callers with undefined symbols at link time. The header has to come first, because an
 * explicit instantiation definition must follow its extern declaration when both appear in one
 * file.
 */
#include "infrastructure/protocol/Account/AccountFormatters.h"

// An explicit instantiation compiles all ordinary members of the formatter, used or not, so a
// record lacking something they need fails to build here.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserCreatePostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserCreatePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::LoginPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::LoginPostResponse>;
// LinksGetResponse is an alias of AccountLinkState<UserAccountLinkGetResponse>, so this line
// instantiates the formatter for that template type.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkGetResponse::LinksGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCheckGetRequest>;
// A nested record is a type of its own; instantiating the formatter of the enclosing reply does
// not explicitly instantiate this one.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCheckGetResponse::
        OthersGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCheckGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkRegisterPostRequest>;
// Distinct from the entry of the link list reply just because AccountLinkState takes the reply as
// its parameter; with one common type this would be a forbidden second definition of the same
// instantiation.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkRegisterPostResponse::
        LinksGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkRegisterPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostResponse::
        CrystalPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostResponse::
        AccountPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkTakeOverPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCancelPostRequest>;
// Third use of the AccountLinkState shape, again a separate type through its reply parameter.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCancelPostResponse::
        LinksGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Account::UserAccountLinkCancelPostResponse>;
