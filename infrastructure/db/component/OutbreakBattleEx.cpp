#include "infrastructure/db/component/OutbreakBattleEx.h"

#include <tuple>

#include "infrastructure/db/component/StageRewardLotEx.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/OutbreakBattleEnemy.h"
#include "infrastructure/db/master/OutbreakEnemyStatus.h"
#include "infrastructure/db/master/OutbreakRankInfo.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

constexpr std::int32_t STAGE_INTRUDER_FIGHT = 2;

RowsCache<OutbreakBattle>& Cache() {
    static RowsCache<OutbreakBattle> cache("OutbreakBattleEx");
    return cache;
}

Rows<OutbreakBattle> Build(const DatabaseHandle& connection) {
    Platform::Sqlite::Database& db = RequireDatabase(connection);
    auto battles = ReadTable<OutbreakBattle>(db);
    auto slots = ReadTable<OutbreakBattleEnemy>(db);
    auto statuses = ReadTable<OutbreakEnemyStatus>(db);
    // Read afresh and left without attacks: intruder fights take their enemies' attacks elsewhere.
    const auto enemies = ReadTable<Enemy>(db);
    const auto rankInfos = ReadTable<OutbreakRankInfo>(db);
    const auto enemyId = [](const auto& row) { return row->EnemyId; };
    const auto battleId = [](const auto& row) { return row->BattleId; };
    const auto slotKey = [](const auto& row) { return std::tuple(row->BattleId, row->Num); };

    statuses = Seq::JoinAttach(statuses, enemies, enemyId, enemyId,
                               [](const auto& s, const auto& e) { s->Enemy = e; });
    slots =
        Seq::GroupJoinAttach(slots, statuses, slotKey, slotKey, [](const auto& slot, const auto& matches) {
            slot->OutbreakEnemyStatuses.assign(matches.begin(), matches.end());
        });
    battles =
        Seq::GroupJoinAttach(battles, slots, battleId, battleId, [](const auto& b, const auto& matches) {
            b->OutbreakBattleEnemies.assign(matches.begin(), matches.end());
        });
    battles =
        Seq::GroupJoinAttach(battles, rankInfos, battleId, battleId, [](const auto& b, const auto& matches) {
            b->OutbreakRankInfos.assign(matches.begin(), matches.end());
        });
    const auto lots = Seq::Where(*StageRewardLotEx::FetchStageRewardLots(connection),
                                 [](const auto& lot) { return lot->StageType == STAGE_INTRUDER_FIGHT; });
    battles = Seq::GroupJoinAttach(
        battles, lots, battleId, [](const auto& lot) { return lot->StageId; },
        [](const auto& b, const auto& matches) { b->StageRewardLots = matches; });
    return Publish(battles);
}

}  // namespace

Rows<OutbreakBattle> OutbreakBattleEx::FetchOutbreakBattles(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(connection); });
}

void OutbreakBattleEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
