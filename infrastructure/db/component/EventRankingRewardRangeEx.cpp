#include "infrastructure/db/component/EventRankingRewardRangeEx.h"

#include "infrastructure/db/master/EventRankingReward.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

using Master::EventRankingReward;
using Master::EventRankingRewardRange;

RowsCache<EventRankingRewardRange>& Cache() {
    static RowsCache<EventRankingRewardRange> cache("EventRankingRewardRangeEx");
    return cache;
}

Rows<EventRankingRewardRange> Build(Platform::Sqlite::Database& db) {
    const auto ranges = ReadTable<EventRankingRewardRange>(db);
    const auto rewards = ReadTable<EventRankingReward>(db);
    return Publish(Platform::Seq::GroupJoinAttach(
        ranges, rewards, [](const auto& r) { return r->EventRankingRewardRangeId; },
        [](const auto& w) { return w->EventRankingRewardRangeId; },
        [](const auto& r, const auto& matches) {
            r->EventRankingRewards.assign(matches.begin(), matches.end());
        }));
}

}  // namespace

Rows<EventRankingRewardRange> EventRankingRewardRangeEx::FetchEventRankingRewardRanges(
    const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void EventRankingRewardRangeEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
