#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Event/EventIndexGetResponse.h"
#include "infrastructure/protocol/Event/EventRankingGetResponse.h"
#include "infrastructure/protocol/Event/EventRankingRewardBorderGetResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Event {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Event;
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using EventIndexGetResponseFormatter = Formatter<Messages::EventIndexGetResponse>;
using EventIndexGetResponse_CurrentBattleGetRequestFormatter =
    Formatter<Messages::EventIndexGetResponse::CurrentBattleGetRequest>;
using EventRankingGetResponseFormatter = Formatter<Messages::EventRankingGetResponse>;
using EventRankingGetResponse_RankingGetResponseFormatter =
    Formatter<Messages::EventRankingGetResponse::RankingGetResponse>;
using EventRankingRewardBorderGetResponseFormatter = Formatter<Messages::EventRankingRewardBorderGetResponse>;
using EventRankingRewardBorderGetResponse_RankingRewardGetResponseFormatter =
    Formatter<Messages::EventRankingRewardBorderGetResponse::RankingRewardGetResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Event
