/*
 * Reads campaigns and their targets whole, joins them in memory by CampaignId and serves the
 * result through a cache.
 */
#include "infrastructure/db/component/CampaignEx.h"

#include "infrastructure/db/master/CampaignTarget.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

using Master::Campaign;
using Master::CampaignTarget;

RowsCache<Campaign>& Cache() {
    static RowsCache<Campaign> cache("CampaignEx");
    return cache;
}

Rows<Campaign> Build(Platform::Sqlite::Database& db) {
    const auto campaigns = ReadTable<Campaign>(db);
    const auto targets = ReadTable<CampaignTarget>(db);
    const auto campaignId = [](const auto& row) { return row->CampaignId; };
    // A group join keeps a campaign without targets, with an empty list.
    return Publish(Platform::Seq::GroupJoinAttach(
        campaigns, targets, campaignId, campaignId, [](const auto& c, const auto& matches) {
            c->CampaignTargets.assign(matches.begin(), matches.end());
        }));
}

}  // namespace

Rows<Campaign> CampaignEx::FetchCampaigns(const DatabaseHandle& connection) {
    // The connection is checked inside the callback, so only when the cache asks for a build.
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void CampaignEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
