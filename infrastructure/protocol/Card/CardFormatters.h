/*
 * Lets callers name the formatter of a card message without spelling out the template, and spares
 * them from compiling it. Including it brings in all the card message headers and the formatter
 * template, so the aliases refer to complete types. The first half defines the aliases and the
 * second half declares the same instantiations extern, nested records included. Code that uses an
 * alias thus compiles against the declaration and is linked to the single copy built in
 * CardFormatters.cpp. A record added to one half belongs in the other half and in that source file
 * as well.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Card/CardAwakeByCardPostRequest.h"
#include "infrastructure/protocol/Card/CardAwakeByCardPostResponse.h"
#include "infrastructure/protocol/Card/CardAwakeByItemPostRequest.h"
#include "infrastructure/protocol/Card/CardAwakeByItemPostResponse.h"
#include "infrastructure/protocol/Card/CardGraphicPostRequest.h"
#include "infrastructure/protocol/Card/CardGraphicPostResponse.h"
#include "infrastructure/protocol/Card/CardLevelUpPostRequest.h"
#include "infrastructure/protocol/Card/CardLevelUpPostResponse.h"
#include "infrastructure/protocol/Card/CardLimitBreakPostRequest.h"
#include "infrastructure/protocol/Card/CardLimitBreakPostResponse.h"
#include "infrastructure/protocol/Card/CardListGetResponse.h"
#include "infrastructure/protocol/Card/CardLockPostRequest.h"
#include "infrastructure/protocol/Card/CardLockPostResponse.h"
#include "infrastructure/protocol/Card/CardSalePostRequest.h"
#include "infrastructure/protocol/Card/CardSalePostResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Card {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Card;
// Formatter and Messages are declared inside the Card namespace, so they do not clash with the
// Battle header's helpers of the same names when a file includes both. The alias adds no type of
// its own, which is why the extern lines below, written for MessageFormatter, also apply to
// everything named through it.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using CardListGetResponseFormatter = Formatter<Messages::CardListGetResponse>;
using CardLevelUpPostRequestFormatter = Formatter<Messages::CardLevelUpPostRequest>;
using CardLevelUpPostResponseFormatter = Formatter<Messages::CardLevelUpPostResponse>;
using CardLevelUpPostResponse_ItemPostResponseFormatter =
    Formatter<Messages::CardLevelUpPostResponse::ItemPostResponse>;
using CardLimitBreakPostRequestFormatter = Formatter<Messages::CardLimitBreakPostRequest>;
using CardLimitBreakPostResponseFormatter = Formatter<Messages::CardLimitBreakPostResponse>;
using CardLimitBreakPostResponse_CardPostResponseFormatter =
    Formatter<Messages::CardLimitBreakPostResponse::CardPostResponse>;
using CardLimitBreakPostResponse_ItemPostResponseFormatter =
    Formatter<Messages::CardLimitBreakPostResponse::ItemPostResponse>;
using CardAwakeByCardPostRequestFormatter = Formatter<Messages::CardAwakeByCardPostRequest>;
using CardAwakeByCardPostResponseFormatter = Formatter<Messages::CardAwakeByCardPostResponse>;
using CardAwakeByCardPostResponse_CardPostResponseFormatter =
    Formatter<Messages::CardAwakeByCardPostResponse::CardPostResponse>;
using CardAwakeByItemPostRequestFormatter = Formatter<Messages::CardAwakeByItemPostRequest>;
using CardAwakeByItemPostResponseFormatter = Formatter<Messages::CardAwakeByItemPostResponse>;
using CardAwakeByItemPostResponse_CardPostResponseFormatter =
    Formatter<Messages::CardAwakeByItemPostResponse::CardPostResponse>;
using CardAwakeByItemPostResponse_ItemPostResponseFormatter =
    Formatter<Messages::CardAwakeByItemPostResponse::ItemPostResponse>;
using CardLockPostRequestFormatter = Formatter<Messages::CardLockPostRequest>;
using CardLockPostResponseFormatter = Formatter<Messages::CardLockPostResponse>;
using CardSalePostRequestFormatter = Formatter<Messages::CardSalePostRequest>;
using CardSalePostResponseFormatter = Formatter<Messages::CardSalePostResponse>;
using CardSalePostResponse_ItemPostResponseFormatter =
    Formatter<Messages::CardSalePostResponse::ItemPostResponse>;
using CardGraphicPostRequestFormatter = Formatter<Messages::CardGraphicPostRequest>;
using CardGraphicPostResponseFormatter = Formatter<Messages::CardGraphicPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Card

// Compiled once, in CardFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardListGetResponse>;
// The template is written out in full because an explicit instantiation has to name the class
// template itself; it cannot go through the Formatter alias.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLevelUpPostRequest>;
// The order of these lines does not matter to the compiler, as each stands for a separate type.
// Keeping the order of the aliases and of CardFormatters.cpp makes a forgotten entry easier to
// spot.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLevelUpPostResponse>;
// Alias names join the outer and the nested record with an underscore, here
// CardLevelUpPostResponse_ItemPostResponse. The outer part is needed because other replies nest an
// ItemPostResponse too, and the bare name would be declared twice.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLevelUpPostResponse::ItemPostResponse>;
// A file that uses MessageFormatter for this record without including this header still works, but
// compiles its own copy of the code, which the linker then merges.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLimitBreakPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLimitBreakPostResponse>;
// A specialisation of MessageFormatter for a record listed here would have to be declared before
// its extern line; after it, the compiler rejects the specialisation.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLimitBreakPostResponse::CardPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLimitBreakPostResponse::ItemPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardAwakeByCardPostRequest>;
// Covers the outer reply only. The card record it holds twice is a type of its own and follows on
// the next line.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardAwakeByCardPostResponse>;
// One declaration is enough for the awakened card and the material card, since both are of this
// type.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardAwakeByCardPostResponse::CardPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardAwakeByItemPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardAwakeByItemPostResponse>;
// Distinct from the CardPostResponse of the by-card reply, even though both declare the same
// fields and keys. Mixing up the two aliases is a type error, not a silent mistake.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardAwakeByItemPostResponse::CardPostResponse>;
// Names the element alone. The reply keeps its items in an optional vector, and neither the vector
// nor the optional is covered by this line.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardAwakeByItemPostResponse::ItemPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLockPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardLockPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardSalePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardSalePostResponse>;
// The extern keyword stops the compiler from generating the members here, but the class itself is
// still known in full, so objects of it can be created and their members called as usual.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardSalePostResponse::ItemPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardGraphicPostRequest>;
// Removing a record means removing its alias, this kind of line and its instantiation in
// CardFormatters.cpp together; a leftover in any of them names a type that no longer exists and
// stops the build.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Card::CardGraphicPostResponse>;
