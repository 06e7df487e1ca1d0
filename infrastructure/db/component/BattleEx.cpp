/*
 * Builds the fights as a tree of rows joined in memory and keeps the result in a cache. The tree
 * grows from the leaves up: attacks go to enemies, enemies to statuses, statuses to battles, and
 * reward entries come from the StageRewardLotEx query.
 */
#include "infrastructure/db/component/BattleEx.h"

#include "infrastructure/db/component/StageRewardLotEx.h"
#include "infrastructure/db/master/BattleEnemyStatus.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/EnemyAttack.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

constexpr std::int32_t STAGE_FIGHT = 1;

RowsCache<Battle>& Cache() {
    // Built on first use; the language makes that initialisation thread-safe.
    static RowsCache<Battle> cache("BattleEx");
    return cache;
}

Rows<Battle> Build(const DatabaseHandle& connection) {
    Platform::Sqlite::Database& db = RequireDatabase(connection);
    auto battles = ReadTable<Battle>(db);
    auto statuses = ReadTable<BattleEnemyStatus>(db);
    auto enemies = ReadTable<Enemy>(db);
    const auto attacks = ReadTable<EnemyAttack>(db);
    const auto enemyId = [](const auto& row) { return row->EnemyId; };
    const auto battleId = [](const auto& row) { return row->BattleId; };

    enemies = Seq::GroupJoinAttach(
        enemies, attacks, enemyId, enemyId,
        [](const auto& e, const auto& matches) { e->EnemyAttacks.assign(matches.begin(), matches.end()); });
    // Must come before the battles are grouped: this join drops statuses without an enemy, and
    // each battle copies the list it is given.
    statuses = Seq::JoinAttach(statuses, enemies, enemyId, enemyId,
                               [](const auto& s, const auto& e) { s->Enemy = e; });
    battles =
        Seq::GroupJoinAttach(battles, statuses, battleId, battleId, [](const auto& b, const auto& matches) {
            b->BattleEnemyStatuses.assign(matches.begin(), matches.end());
        });
    // StageId is compared with BattleId alone below, so without this filter an entry of another
    // stage type with StageId 7 would land on battle 7.
    const auto lots = Seq::Where(*StageRewardLotEx::FetchStageRewardLots(connection),
                                 [](const auto& lot) { return lot->StageType == STAGE_FIGHT; });
    battles = Seq::GroupJoinAttach(
        battles, lots, battleId, [](const auto& lot) { return lot->StageId; },
        [](const auto& b, const auto& matches) { b->StageRewardLots = matches; });
    return Publish(battles);
}

}  // namespace

Rows<Battle> BattleEx::FetchBattles(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(connection); });
}

// Empties this cache only; the reward entries read through StageRewardLotEx are cleared
// separately.
void BattleEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
