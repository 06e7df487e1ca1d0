#include "infrastructure/db/component/FighterExt.h"

#include "infrastructure/db/master/FighterProfile.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/FighterStatus.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

RowsCache<Fighter>& Cache() {
    static RowsCache<Fighter> cache("FighterExt");
    return cache;
}

Rows<Fighter> Build(Platform::Sqlite::Database& db) {
    auto fighters = ReadTable<Fighter>(db);
    const auto profiles = ReadTable<FighterProfile>(db);
    auto statuses = ReadTable<FighterStatus>(db);
    const auto ranks = ReadTable<FighterRank>(db);
    const auto fighterId = [](const auto& row) { return row->FighterId; };
    const auto rank = [](const auto& row) { return row->Rank; };

    fighters = Seq::JoinAttach(fighters, profiles, fighterId, fighterId,
                               [](const auto& f, const auto& p) { f->FighterProfile = p; });
    statuses = Seq::JoinAttach(statuses, ranks, rank, rank,
                               [](const auto& s, const auto& r) { s->FighterRank = r; });
    return Publish(Seq::GroupJoinAttach(fighters, statuses, fighterId, fighterId,
                                        [](const auto& f, const auto& matches) {
                                            f->FighterStatuses.assign(matches.begin(), matches.end());
                                        }));
}

}  // namespace

Rows<Fighter> FighterExt::FetchFighters(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void FighterExt::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
