/*
 * Names the JSON formatters of the shop messages and declares that their code is compiled in
 * ShopFormatters.cpp. Messages nested in another message get aliases that join the names with an
 * underscore, as in ShopProductItemsGetResponse_ProductInfosGetRequestFormatter. The grant reply
 * is the exception to the pattern: its header is included here, but its alias and its resolver
 * specialization live beside the record, and it has no extern declaration below. For the other
 * records the alias, the extern declaration and the definition in the source have to be kept in
 * step.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Shop/ShopProductCancelPostRequest.h"
#include "infrastructure/protocol/Shop/ShopProductCancelPostResponse.h"
#include "infrastructure/protocol/Shop/ShopProductGrantPostRequest.h"
#include "infrastructure/protocol/Shop/ShopProductGrantPostResponse.h"
#include "infrastructure/protocol/Shop/ShopProductItemsGetResponse.h"
#include "infrastructure/protocol/Shop/ShopProductPerchasePostResponse.h"
#include "infrastructure/protocol/Shop/ShopProductReservePostRequest.h"
#include "infrastructure/protocol/Shop/ShopProductReservePostResponse.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Shop {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Shop;
// Shorthand for the aliases that follow; it is transparent, so Formatter<T> and
// MessageFormatter<T> are one type. It belongs to this Shop namespace, which lets another message
// group define its own Formatter without a clash.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using ShopProductItemsGetResponseFormatter = Formatter<Messages::ShopProductItemsGetResponse>;
using ShopProductItemsGetResponse_ProductInfosGetRequestFormatter =
    Formatter<Messages::ShopProductItemsGetResponse::ProductInfosGetRequest>;
using ShopProductPerchasePostResponseFormatter = Formatter<Messages::ShopProductPerchasePostResponse>;
using ShopProductPerchasePostResponse_CrystalPostResponseFormatter =
    Formatter<Messages::ShopProductPerchasePostResponse::CrystalPostResponse>;
using ShopProductPerchasePostResponse_ShopCardCapacityExtendPostRequestFormatter =
    Formatter<Messages::ShopProductPerchasePostResponse::ShopCardCapacityExtendPostRequest>;
using ShopProductPerchasePostResponse_ShopCardCapacityExtendPostResponseFormatter =
    Formatter<Messages::ShopProductPerchasePostResponse::ShopCardCapacityExtendPostResponse>;
using ShopProductPerchasePostResponse_ShopCardCapacityExtendPostResponse_CrystalPostResponseFormatter =
    Formatter<
        Messages::ShopProductPerchasePostResponse::ShopCardCapacityExtendPostResponse::CrystalPostResponse>;
// ShopProductGrantPostResponseFormatter is declared with its record.
using ShopProductGrantPostRequestFormatter = Formatter<Messages::ShopProductGrantPostRequest>;
using ShopProductReservePostRequestFormatter = Formatter<Messages::ShopProductReservePostRequest>;
using ShopProductReservePostResponseFormatter = Formatter<Messages::ShopProductReservePostResponse>;
using ShopProductCancelPostRequestFormatter = Formatter<Messages::ShopProductCancelPostRequest>;
using ShopProductCancelPostResponseFormatter = Formatter<Messages::ShopProductCancelPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Shop

// Compiled once, in ShopFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductItemsGetResponse>;
// Spelled out in full because the language does not accept an alias, such as the Formatter
// shorthand, as the name in an explicit instantiation.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductItemsGetResponse::
        ProductInfosGetRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse>;
// The record with totals and changes, which the grant reply also uses for its Crystal field; the
// formatter declared here is therefore that of a part shared by two messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        CrystalPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        ShopCardCapacityExtendPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        ShopCardCapacityExtendPostResponse>;
// The two-field record inside the extension reply. Its qualified name alone tells it from the
// CrystalPostResponse above, so a shortened path would select the other formatter.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        ShopCardCapacityExtendPostResponse::CrystalPostResponse>;
// No line for ShopProductGrantPostResponse belongs next to this one: its resolver specialization
// creates AbsentListsAsEmptyFormatter, and a MessageFormatter entry would not cover that type.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductGrantPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductReservePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductReservePostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductCancelPostRequest>;
// A declaration added after this one needs its definition in ShopFormatters.cpp, or the link may
// fail.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductCancelPostResponse>;
