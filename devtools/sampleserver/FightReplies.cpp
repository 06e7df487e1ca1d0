// The fights of the week: the list (the master fights of today), start (one FP, the player's stored
// battle team against the master fight's enemies) and finish (the team, with experience and drops
// for a win).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/Drops.h"
#include "devtools/sampleserver/FightTeams.h"
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/Lottery.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Stories.h"
#include "devtools/sampleserver/Tallies.h"
#include "devtools/sampleserver/Tokens.h"
#include "domain/player/GaugeExt.h"
#include "infrastructure/db/master/Battle.h"
#include "infrastructure/db/master/BattleEnemyStatus.h"
#include "infrastructure/db/master/EnemyAttack.h"
#include "infrastructure/db/master/StageRewardLot.h"
#include "infrastructure/net/endpoint/Battle.h"
#include "infrastructure/protocol/Battle/BattleFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Battle;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
using Start = Protocol::BattleStartPostResponse;
using Finish = Protocol::BattleFinishPostResponse;

// The code StartFight refuses with when the fight's weekday is not the server's current one.
constexpr std::int32_t REFUSED_TODAY = 21003001;

// Reads through the whole master table and returns a copy of the row. An unknown id ends in a
// Refusal, so callers need no check of their own.
Master::Battle FindBattle(const SampleWorld& world, std::int32_t battleId) {
    for (auto& battle : Master::Battle::Map().ReadAll(*world.Master())) {
        if (battle.BattleId == battleId) {
            return battle;
        }
    }
    throw Refusal(400, RefusalCodes::BAD_REQUEST, "no fight " + std::to_string(battleId));
}

// The gauge supply is the same constant for every attack; the other values come from the caller's
// master row.
Start::AttackPostResponse AttackOf(std::int32_t id, std::int32_t area, std::int32_t value,
                                   std::int32_t ratio) {
    Start::AttackPostResponse attack;
    attack.AttackId = id;
    attack.EffectArea = area;
    attack.EffectValue = value;
    attack.Ratio = ratio;
    attack.SupplySp = SPECIAL_GAUGE_SUPPLY;
    return attack;
}

Start::SpecialSkillResponse SpecialOf(std::int32_t id, std::int32_t area, std::int32_t value) {
    Start::SpecialSkillResponse special;
    special.SpecialSkillId = id;
    special.EffectArea = area;
    special.EffectValue = value;
    return special;
}

// FightTeams works with its own Ally type, and As turns each one into the type this endpoint's
// reply needs. The order of the team is kept.
std::vector<Start::AllyPostResponse> Allies(Call& call, std::int32_t teamNumber) {
    std::vector<Start::AllyPostResponse> allies;
    for (const FightTeams::Ally& ally : FightTeams::Allies(call, teamNumber)) {
        allies.push_back(FightTeams::As<Start::AllyPostResponse>(ally));
    }
    return allies;
}

// Builds the enemy side of one fight from two master tables. Stats and the special skill come from
// the row for this fight, but attacks are matched by enemy id alone, so an enemy that appears in
// two fights has the same attacks in both. A fight without status rows gives an empty list.
std::vector<Start::EnemyPostResponse> Enemies(const SampleWorld& world, std::int32_t battleId) {
    auto& db = *world.Master();
    auto statuses = Master::BattleEnemyStatus::Map().ReadAll(db);
    const auto attacks = Master::EnemyAttack::Map().ReadAll(db);
    // Num sets the order in which the enemies are sent; being stable, the sort keeps rows with
    // equal Num in the order they were read.
    std::stable_sort(statuses.begin(), statuses.end(),
                     [](const auto& left, const auto& right) { return left.Num < right.Num; });
    std::vector<Start::EnemyPostResponse> enemies;
    for (const auto& status : statuses) {
        if (status.BattleId != battleId) {
            continue;
        }
        Start::EnemyPostResponse enemy;
        enemy.FighterId = status.EnemyId;
        enemy.Rank = status.Rank;
        enemy.Attribute = status.Attribute;
        enemy.Hp = status.Hp;
        enemy.Atk = status.Atk;
        enemy.Agi = status.Agi;
        // The list has to exist before the loop pushes into it, and an enemy without attacks then
        // sends an empty list instead of none.
        enemy.Attack.emplace();
        for (const auto& attack : attacks) {
            if (attack.EnemyId == status.EnemyId) {
                enemy.Attack->push_back(AttackOf(attack.AttackId, attack.SpecialSkillEffectArea,
                                                 attack.EffectValue, attack.Ratio));
            }
        }
        enemy.SpecialSkill =
            SpecialOf(status.SpecialSkillId, status.SpecialSkillEffectArea, status.SpecialSkillEffectValue);
        enemies.push_back(std::move(enemy));
    }
    return enemies;
}

// The tally key for starts of one fight: id 12 gives "fight_started/12". StartFight counts under
// it and ListFights reads it, so both must build it here.
std::string Started(std::int32_t battleId) {
    return "fight_started/" + std::to_string(battleId);
}
// The matching key for wins, counted by FinishFight and read by ListFights.
std::string Won(std::int32_t battleId) {
    return "fight_won/" + std::to_string(battleId);
}

// Today's fights, as the fight list shows one day: 0 new, 1 started but never won, 2 won; each lasts
// until the server day ends. The other days' fights are left out, since the list's weekday is that of
// its first fight.
Reply ListFights(Call& call) {
    const std::int32_t today = ServerClock::Weekday(call.now);
    // The start of the next server day, which is the moment today ends; all the listed fights
    // share it.
    const auto ends = ServerClock::WallTime(ServerClock::DayStart(ServerClock::DayNumber(call.now) + 1));
    Protocol::BattleListGetResponse reply;
    reply.Battles.emplace();
    for (const auto& battle : Master::Battle::Map().ReadAll(*call.world.Master())) {
        if (battle.Weekday != today) {
            continue;
        }
        Protocol::BattleListGetResponse::BattleGetResponse listed;
        listed.BattleId = battle.BattleId;
        listed.ExpiredAt = ends;
        // Wins are tested first because a won fight has also been counted as started; the other
        // way round it would show as 1 and never reach 2.
        if (Tallies::Total(call, Won(battle.BattleId)) > 0) {
            listed.ClearState = 2;
        } else if (Tallies::Total(call, Started(battle.BattleId)) > 0) {
            listed.ClearState = 1;
        }
        reply.Battles->push_back(listed);
    }
    return Reply::Json(reply);
}

// Checks the request and builds the allies before any FP is spent, so a refusal in those steps
// costs the player nothing. Only after the spend does it make the hash key, store the run and
// count the start. FinishFight depends on that stored run.
Reply StartFight(Call& call) {
    const auto request = call.Read<Protocol::BattleStartPostRequest>();
    const Master::Battle battle = FindBattle(call.world, request.BattleId);
    if (battle.Weekday != ServerClock::Weekday(call.now)) {
        throw Refusal(400, REFUSED_TODAY, "the fight is not open today");
    }
    Player& player = call.Signed();
    Start reply;
    reply.Allies = Allies(call, request.TeamNum);
    reply.SupportSkillEffectValue = FightTeams::SupportRate(call, request.TeamNum);
    // Passes the refusal code for too few points. If this throws, no run has been stored and no
    // start counted.
    Gauges::Spend(player.fpFullAt, player.fpOverflow, Gauges::FPMaximum(),
                  Gauges::FPMillisecondsPerPoint(call.world), call.now, Domain::Player::FPConsume().Value(),
                  RefusalCodes::NOT_ENOUGH_FP);
    reply.BattleHashKey = Tokens::HashKey();
    reply.BattleId = battle.BattleId;
    reply.Enemies = Enemies(call.world, battle.BattleId);
    // The run keeps what FinishFight needs later: the fight's id, the key the client must send
    // back, and the team number.
    call.store.StartRun(player.userId, RunKind::Fight,
                        {battle.BattleId, *reply.BattleHashKey, request.TeamNum, 0});
    Tallies::Count(call, Started(battle.BattleId));
    return Reply::Json(reply);
}

// The drops of a won fight: how many from the fight's drop box, each one of its reward entries;
// sent tells which of them the player's holdings sent to the present box.
std::vector<Finish::RewardPostResponse> Drops(Call& call, const Master::Battle& battle, Rewards::Sent& sent) {
    const DropTable table =
        DropTable::Read(call.world, battle.DropBoxLotId, DropTable::STAGE_TYPE_FIGHT, battle.BattleId);
    std::vector<Master::StageRewardLot> drawn;
    // Two kinds of draw: the first pick chooses an entry of countWeights, which CountAt turns into
    // a number of drops, and then each drop is picked on its own from lotWeights. The table does
    // not change between picks, so the same reward can come up more than once.
    const std::int32_t count = table.CountAt(Lottery::Pick(table.countWeights));
    for (std::int32_t i = 0; i < count; ++i) {
        const int picked = Lottery::Pick(table.lotWeights);
        // A negative pick means no entry was chosen and cannot serve as an index; the drops drawn
        // so far are kept.
        if (picked < 0) {
            break;
        }
        drawn.push_back(table.lots[static_cast<std::size_t>(picked)]);
    }
    std::vector<Finish::RewardPostResponse> drops;
    // Rewards are granted in listed order, not in the order drawn, and the reply shows them in
    // that same order.
    for (const auto& lot : InListedOrder(call.world, std::move(drawn))) {
        const Rewards::Sent each = Rewards::Grant(call, lot.RewardType, lot.RewardId, lot.RewardQuantity);
        // The flags add up over all the drops, so one reward sent to the present box is enough to
        // mark the whole result.
        sent.items = sent.items || each.items;
        sent.cards = sent.cards || each.cards;
        drops.push_back({lot.RewardType, lot.RewardId, lot.RewardQuantity, 0});
    }
    return drops;
}

// Closes the run StartFight stored and pays out a win. The fight and the team come from that run,
// not from the request, which supplies only the hash key and the outcome.
Reply FinishFight(Call& call) {
    const auto request = call.Read<Protocol::BattleFinishPostRequest>();
    Player& player = call.Signed();
    const auto open = call.store.OpenRun(player.userId, RunKind::Fight);
    if (!open || open->hashKey != request.HashKey.value_or("")) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no such fight was started");
    }
    // The run ends before anything is paid, won or lost, so sending the same finish again finds no
    // open run and is refused instead of rewarding twice.
    call.store.EndRun(player.userId, RunKind::Fight);
    const Master::Battle battle = FindBattle(call.world, open->id);
    // Any value other than 1 counts as a loss.
    const bool won = request.IsClear == 1;
    Finish reply;
    // Must be read before a win adds to player.exp. With 900 experience and a fight worth 50, the
    // reply says 900 before, 50 change and 950 total.
    reply.User.ExpBefore = static_cast<std::int32_t>(player.exp);
    // The team the fight was started with, as it is stored now, won or lost: the result shows the
    // three who fought, a lost fight with nothing gained.
    reply.Fighters = FightTeams::Rewarded<Finish::FighterPostResponse>(
        call, open->teamNumber, won ? battle.AddFighterExp : 0, won ? battle.AddFighterFavorite : 0);
    // Both lists are created even for a loss, which then sends them empty.
    reply.Stories.emplace();
    reply.Rewards.emplace();
    if (won) {
        // Added before OpenReached runs below, since that call is given the new total to find the
        // stories now reached.
        player.exp += battle.AddPlayerExp;
        reply.User.ExpChange = battle.AddPlayerExp;
        Rewards::Sent sent;
        reply.Rewards = Drops(call, battle, sent);
        reply.IsItemOverflow = sent.items ? 1 : 0;
        reply.IsCardOverflow = sent.cards ? 1 : 0;
        // The experience may reach the rank an episode waits for.
        for (const std::int32_t story : Stories::OpenReached(call, player.userId, player.exp)) {
            reply.Stories->push_back({story});
        }
        // One tally counts wins over all fights; the other belongs to this fight and makes
        // ListFights show it as won.
        Tallies::Count(call, Tallies::FIGHTS_WON);
        Tallies::Count(call, Won(battle.BattleId));
    }
    reply.User.ExpTotal = static_cast<std::int32_t>(player.exp);
    // The reply's names differ from the player's: AP carries the TP gauge and BP the FP gauge, the
    // one StartFight spends from.
    reply.ActionPoint.AP = {player.tpFullAt, player.tpOverflow, Gauges::TPMaximum()};
    reply.ActionPoint.BP = {player.fpFullAt, player.fpOverflow, Gauges::FPMaximum()};
    return Reply::Json(reply);
}

}  // namespace

// Ties the three handlers to their endpoints. A client has to call start before finish, because
// FinishFight refuses when no run is open.
void AddFightReplies(GameApi& api) {
    api.Get(EndPoint::Battle::List, ListFights);
    api.Post(EndPoint::Battle::BattleStart, StartFight);
    api.Post(EndPoint::Battle::BattleFinish, FinishFight);
}

}  // namespace VRDA::DevTools::SampleServer
