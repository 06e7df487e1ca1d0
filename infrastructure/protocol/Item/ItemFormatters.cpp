/*
 * Holds the compiled formatters of the item messages, for which the header suppresses implicit
 * instantiation in the files that include it. Including that header first also keeps the required
 * order, since an extern declaration must come before the definition in the same source file. A
 * record added to one list has to be added to the other.
 */
#include "infrastructure/protocol/Item/ItemFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::ItemListGetResponse>;
// ItemGetResponse is nested in two replies with the same members. They are distinct types, so this
// one and that of CardAbilityImproverListGetResponse are defined separately.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::ItemListGetResponse::ItemGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse::
        TrophyGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse::
        DumbbellGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::CardAbilityImproverListGetResponse::
        ItemGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Item::UseRecoveryItemPostResponse::ItemResponse>;
