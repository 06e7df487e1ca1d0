/*
 * Compiles the JSON formatters of the shop messages once for the whole program, nested records
 * included. The header comes first because it supplies the template, the records and the extern
 * declarations that these definitions complete.
 */
#include "infrastructure/protocol/Shop/ShopFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductItemsGetResponse>;
// A nested record is a type of its own, and instantiating the formatter of the enclosing message
// does not explicitly instantiate this one, so it gets its own line.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductItemsGetResponse::
        ProductInfosGetRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        CrystalPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        ShopCardCapacityExtendPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        ShopCardCapacityExtendPostResponse>;
// Not a duplicate of the earlier CrystalPostResponse: this one is nested a level deeper and has
// two fields, free and paid, where the other has four.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductPerchasePostResponse::
        ShopCardCapacityExtendPostResponse::CrystalPostResponse>;
// Only the request of the grant pair is instantiated here. The reply uses
// AbsentListsAsEmptyFormatter, bound to it in the reply's own header.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductGrantPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductReservePostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductReservePostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductCancelPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductCancelPostResponse>;
