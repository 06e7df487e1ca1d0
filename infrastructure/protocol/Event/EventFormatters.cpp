/*
 * Holds the explicit instantiations that the extern template lines of the header rely on. Each one
 * compiles the formatter's members for its record, used or not, so a record that does not fit them
 * fails here. The program may hold only one such definition per record.
 */
#include "infrastructure/protocol/Event/EventFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventIndexGetResponse>;
// A nested record has a formatter type of its own, so it needs a line besides that of its outer
// record.
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventIndexGetResponse::CurrentBattleGetRequest>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingGetResponse::RankingGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingRewardBorderGetResponse>;
template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingRewardBorderGetResponse::
        RankingRewardGetResponse>;
