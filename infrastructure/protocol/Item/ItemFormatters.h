/*
 * Names the formatters of the item messages and declares them extern, so that ItemFormatters.cpp
 * provides their code. Each alias joins the outer and the nested record name with an underscore,
 * which keeps the two nested ItemGetResponse records apart. The aliases are only names for
 * MessageFormatter specializations. Adding a record takes an include, an alias, an extern line and
 * a definition in the source file.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Item/CardAbilityImproverListGetResponse.h"
#include "infrastructure/protocol/Item/ItemListGetResponse.h"
#include "infrastructure/protocol/Item/UseRecoveryItemPostRequest.h"
#include "infrastructure/protocol/Item/UseRecoveryItemPostResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Item {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Item;
// Written from the global namespace because an unqualified VRDA would resolve to the one nested
// inside Formatters. Being an alias template, it adds no type of its own: Formatter<T> is the same
// type as MessageFormatter<T>, which is what lets the extern lines below apply to the names
// declared here.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using ItemListGetResponseFormatter = Formatter<Messages::ItemListGetResponse>;
using ItemListGetResponse_ItemGetResponseFormatter =
    Formatter<Messages::ItemListGetResponse::ItemGetResponse>;
using CardAbilityImproverListGetResponseFormatter = Formatter<Messages::CardAbilityImproverListGetResponse>;
using CardAbilityImproverListGetResponse_TrophyGetResponseFormatter =
    Formatter<Messages::CardAbilityImproverListGetResponse::TrophyGetResponse>;
using CardAbilityImproverListGetResponse_DumbbellGetResponseFormatter =
    Formatter<Messages::CardAbilityImproverListGetResponse::DumbbellGetResponse>;
using CardAbilityImproverListGetResponse_ItemGetResponseFormatter =
    Formatter<Messages::CardAbilityImproverListGetResponse::ItemGetResponse>;
using UseRecoveryItemPostRequestFormatter = Formatter<Messages::UseRecoveryItemPostRequest>;
using UseRecoveryItemPostResponseFormatter = Formatter<Messages::UseRecoveryItemPostResponse>;
using UseRecoveryItemPostResponse_ItemResponseFormatter =
    Formatter<Messages::UseRecoveryItemPostResponse::ItemResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Item

// Compiled once, in ItemFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::ItemListGetResponse>;
// Placed outside the Formatters namespace, since an explicit instantiation belongs in a namespace
// that encloses the template it names.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::ItemListGetResponse::ItemGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse>;
// The grouping records are listed besides the reply that holds them, because suppressing the outer
// formatter's instantiation does not suppress theirs.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse::
        TrophyGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse::
        DumbbellGetResponse>;
// One declaration serves the leaf in all its places: FightStar, both trophies and the four
// dumbbells have this same type.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse::
        ItemGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostResponse>;
// Without its definition in the source file, code that uses this formatter could compile and still
// fail to link.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostResponse::ItemResponse>;
