/*
 * Names the formatters of the event messages and leaves their instantiation to one source file.
 * Messages and Formatter are shorthands for the two long paths used by the aliases. For a nested
 * record the alias joins the outer and inner names with an underscore: RankingGetResponse in
 * EventRankingGetResponse gives EventRankingGetResponse_RankingGetResponseFormatter. The aliases,
 * the extern lines and the definitions in the .cpp list the same records and must change together.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Event/EventIndexGetResponse.h"
#include "infrastructure/protocol/Event/EventRankingGetResponse.h"
#include "infrastructure/protocol/Event/EventRankingRewardBorderGetResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Event {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Event;
// An alias template makes no new class: Formatter<Messages::EventIndexGetResponse> is the same
// type as the MessageFormatter spelled out below, so the extern line covers both spellings.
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

// Compiled once, in EventFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventIndexGetResponse>;
// Needs EventIndexGetResponse to be complete, since the nested name is looked up inside it; the
// include above provides that.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventIndexGetResponse::CurrentBattleGetRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingGetResponse::RankingGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingRewardBorderGetResponse>;
// An extern line with no definition in the .cpp can leave a symbol unresolved at link time.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Event::EventRankingRewardBorderGetResponse::
        RankingRewardGetResponse>;
