// Events and their intruder fights. While a challenger event runs, the player always faces an
// intruder: one drawn from the event's lots appears whenever none is open (one rank stronger after
// a beaten one, at the same rank after one that was given up or left to go), and stays an hour or
// until the event ends. Its three enemies keep the hit points every attempt leaves them; beating it
// earns the event points of its rank and the point rewards they reach. The ranking orders every
// player by event points, and the reward borders are the points at the lowest rank of each bracket.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/sampleserver/CardRows.h"
#include "devtools/sampleserver/FightTeams.h"
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/Intruders.h"
#include "devtools/sampleserver/Lottery.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Stories.h"
#include "devtools/sampleserver/Tallies.h"
#include "devtools/sampleserver/Teams.h"
#include "devtools/sampleserver/Tokens.h"
#include "domain/player/GaugeExt.h"
#include "infrastructure/db/master/EnemyAttack.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/EventPointReward.h"
#include "infrastructure/db/master/EventRankingRewardRange.h"
#include "infrastructure/db/master/OutbreakBattle.h"
#include "infrastructure/db/master/OutbreakBattleEnemy.h"
#include "infrastructure/db/master/OutbreakEnemyStatus.h"
#include "infrastructure/db/master/OutbreakLot.h"
#include "infrastructure/db/master/OutbreakRankInfo.h"
#include "infrastructure/net/endpoint/OutbreakBattle.h"
#include "infrastructure/protocol/Event/EventFormatters.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFormatters.h"
#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace EventProtocol = Infrastructure::Networking::API::Protocol::Event;
namespace Outbreak = Infrastructure::Networking::API::Protocol::OutbreakBattle;
namespace Row = Infrastructure::Networking::API::Protocol::Row;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
using StartReply = Outbreak::OutbreakBattleStartPostResponse;
using FinishReply = Outbreak::OutbreakBattleFinishPostResponse;

// The event type whose events have intruder fights.
constexpr std::int32_t CHALLENGER_EVENT = 1;
// The ranks the master data gives intruders' enemies.
constexpr std::int32_t HIGHEST_RANK = 3;
// In milliseconds, the unit of call.now, to which it is added.
constexpr std::int64_t INTRUDER_STAYS = 60LL * 60 * 1000;
// The finish reports enemies by fight position: 3 the leader, 4 the second, 5 the third.
constexpr std::int32_t FIRST_ENEMY_POSITION = 3;
// The most entries one ranking reply holds; half of it is how far above a requested player the
// page begins.
constexpr std::size_t RANKING_LENGTH = 100;

std::int32_t EventIdOf(std::string_view text) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be one number: "12" passes, while "12a", an empty text and a number
    // too large for 32 bits are refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the event id is not a number");
    }
    return id;
}

// Says nothing of whether the event is running, so the ranking handlers can use it for events that
// are over. An unknown id is a bad request, as it comes from the client.
Master::Event FindEvent(const SampleWorld& world, std::int32_t eventId) {
    for (auto& event : Master::Event::Map().ReadAll(*world.Master())) {
        if (event.EventId == eventId) {
            return event;
        }
    }
    throw Refusal(400, RefusalCodes::BAD_REQUEST, "no event " + std::to_string(eventId));
}

Master::Event RunningEvent(const Call& call, std::int32_t eventId) {
    Master::Event event = FindEvent(call.world, eventId);
    const Platform::DateTime now = ServerClock::WallTime(call.now);
    // Both ends belong to the event: it runs at StartAt and still at EndAt itself.
    if (now < event.StartAt || event.EndAt < now) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "the event " + std::to_string(eventId) + " is not running");
    }
    return event;
}

// The enemy fields the current-state and start replies share, for the enemy at index of the intruder.
template <class Record>
void FillEnemy(Record& enemy, const Master::OutbreakEnemyStatus& status,
               const std::vector<Master::OutbreakBattleEnemy>& positions, const Intruder& intruder,
               std::size_t index) {
    enemy.EnemyId = status.EnemyId;
    enemy.Num = status.Num;
    enemy.Rank = status.Rank;
    // The attribute stands in another table, matched by fight and position. An enemy without a row
    // there keeps the attribute the record was created with.
    for (const auto& position : positions) {
        if (position.BattleId == intruder.battleId && position.Num == status.Num) {
            enemy.Attribute = position.Attribute;
        }
    }
    // Current hit points come from the intruder, which carries the damage of earlier attempts, and
    // the maximum from the master data. The index has to be the enemy's place in the order
    // EnemiesOf gives.
    enemy.CurrentHp = intruder.hp[index];
    enemy.MaxHp = status.Hp;
    enemy.Atk = status.Atk;
    enemy.Agi = status.Agi;
}

// The enemies of an intruder fight at a rank, by position.
std::vector<Master::OutbreakEnemyStatus> EnemiesOf(const SampleWorld& world, std::int32_t battleId,
                                                   std::int32_t rank) {
    std::vector<Master::OutbreakEnemyStatus> enemies;
    for (auto& status : Master::OutbreakEnemyStatus::Map().ReadAll(*world.Master())) {
        if (status.BattleId == battleId && status.Rank == rank) {
            enemies.push_back(std::move(status));
        }
    }
    // The hit points of an intruder are kept by index, so this order has to be the same at the
    // draw, in the replies and in the finish report.
    std::sort(enemies.begin(), enemies.end(),
              [](const auto& left, const auto& right) { return left.Num < right.Num; });
    // Callers index the intruder's hit points with these enemies, so any other count would run
    // past the array or leave entries unset. It is thrown as a server error, not a Refusal,
    // because the master data is at fault and not the request.
    if (enemies.size() != Intruder{}.hp.size()) {
        throw Platform::InvalidOperationException("the intruder fight " + std::to_string(battleId) +
                                                  " has no three enemies at rank " + std::to_string(rank));
    }
    return enemies;
}

// Draws one of the event's lots by weight and builds a fresh intruder from it, at full hit points.
// Nothing is stored here; Facing does that.
Intruder Draw(const Call& call, const Master::Event& event, std::int32_t rank) {
    std::vector<Master::OutbreakLot> lots;
    std::vector<std::int32_t> weights;
    for (auto& lot : Master::OutbreakLot::Map().ReadAll(*call.world.Master())) {
        if (lot.EventId == event.EventId) {
            weights.push_back(lot.Ratio);
            lots.push_back(std::move(lot));
        }
    }
    // The weights stand at the same indexes as the lots. A negative pick means there was nothing
    // to draw from.
    const int picked = Lottery::Pick(weights);
    if (picked < 0) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the event has no intruders");
    }
    const Master::OutbreakLot& lot = lots[static_cast<std::size_t>(picked)];
    Intruder intruder;
    intruder.eventId = event.EventId;
    intruder.battleId = lot.BattleId;
    intruder.attribute = lot.Attribute;
    intruder.rank = rank;
    // Whichever comes first: with 20 minutes of the event left, the intruder stays 20 minutes and
    // not the full hour.
    intruder.expireAt = std::min(call.now + INTRUDER_STAYS, ServerClock::FromWallTime(event.EndAt));
    const auto enemies = EnemiesOf(call.world, lot.BattleId, rank);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        intruder.hp[i] = enemies[i].Hp;
    }
    return intruder;
}

// The moment expireAt is reached already counts as closed. Cancel relies on this when it sets
// expireAt to the current time.
bool IsOpen(const Intruder& intruder, std::int64_t now) {
    return !intruder.cleared && now < intruder.expireAt;
}

// The intruder the player faces in a running challenger event, a new one when none is open.
Intruder Facing(Call& call, const Master::Event& event) {
    const std::string& userId = call.Signed().userId;
    const auto found = call.store.FindIntruder(userId, event.EventId);
    if (found && IsOpen(*found, call.now)) {
        return *found;
    }
    // The first intruder has rank 1. After a beaten one of rank 1 comes rank 2, and after a beaten
    // one of rank 3 again rank 3. One of rank 2 that ran out or was given up is followed by rank
    // 2.
    const std::int32_t rank = !found           ? 1
                              : found->cleared ? std::min(found->rank + 1, HIGHEST_RANK)
                                               : found->rank;
    const Intruder next = Draw(call, event, rank);
    call.store.StoreIntruder(userId, next);
    // An attempt at the intruder that went is void.
    if (const auto run = call.store.OpenRun(userId, RunKind::IntruderFight);
        run && run->id == event.EventId) {
        call.store.EndRun(userId, RunKind::IntruderFight);
    }
    return next;
}

// The player's open intruder of an event; anything else is a bad request.
Intruder OpenIntruder(Call& call, std::int32_t eventId) {
    const auto found = call.store.FindIntruder(call.Signed().userId, eventId);
    if (!found || !IsOpen(*found, call.now)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "no intruder is open in event " + std::to_string(eventId));
    }
    return *found;
}

// The hash key names the attempt under way. Start passes the new one, Current that of an open run,
// and Cancel none.
Row::EOutbreakBattleActivateRow ActivateRow(const Intruder& intruder, std::optional<std::string> hashKey) {
    Row::EOutbreakBattleActivateRow row;
    row.EventId = intruder.eventId;
    row.HashKey = std::move(hashKey);
    row.BattleId = intruder.battleId;
    row.Attribute = intruder.attribute;
    row.ExpireAt = ServerClock::WallTime(intruder.expireAt);
    row.Rank = intruder.rank;
    row.IsCleared = intruder.cleared ? 1 : 0;
    return row;
}

// Event points are not a field of the player but a tally kept under the event's key. The ranking
// reads the same tally, so both change with a single Count.
std::int32_t PointsOf(Call& call, std::int32_t eventId) {
    return static_cast<std::int32_t>(Tallies::Total(call, Tallies::EventPoints(eventId)));
}

std::vector<Master::EventPointReward> PointRewards(const SampleWorld& world, std::int32_t eventId) {
    std::vector<Master::EventPointReward> rewards;
    for (auto& reward : Master::EventPointReward::Map().ReadAll(*world.Master())) {
        if (reward.EventId == eventId) {
            rewards.push_back(std::move(reward));
        }
    }
    // Rising order lets Index stop at the first reward beyond the total, and makes Finish grant
    // several rewards in the order they are reached.
    std::sort(rewards.begin(), rewards.end(), [](const auto& left, const auto& right) {
        return left.RequiredEventPoint < right.RequiredEventPoint;
    });
    return rewards;
}

// Although a GET, this can change the store: Facing draws and saves a new intruder when none is
// open. Current and Start only accept an intruder that is already open, so a look here, or a
// training turn, has to come before them.
Reply Index(Call& call) {
    const Master::Event event = RunningEvent(call, EventIdOf(call.pathTail));
    EventProtocol::EventIndexGetResponse reply;
    if (event.EventType == CHALLENGER_EVENT) {
        reply.CurrentBattle.emplace();
        reply.CurrentBattle->ExpireAt = ServerClock::WallTime(Facing(call, event).expireAt);
    }
    reply.TotalEventPoint = PointsOf(call, event.EventId);
    for (const auto& reward : PointRewards(call.world, event.EventId)) {
        // Strictly greater, as a reward at exactly the total has been earned: with rewards at 100,
        // 300 and 500 and a total of 300, the next target is 500. Past the last reward the field
        // keeps its initial value.
        if (reward.RequiredEventPoint > reply.TotalEventPoint) {
            reply.NextTargetPoint = reward.RequiredEventPoint;
            break;
        }
    }
    // The ranking is ordered, so a place is the index plus one. A player who is not in it keeps
    // the reply's initial rank.
    const auto ranking = call.store.TallyRanking(Tallies::EventPoints(event.EventId));
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        if (ranking[i].first == call.Signed().userId) {
            reply.CurrentRank = static_cast<std::int32_t>(i + 1);
        }
    }
    return Reply::Json(reply);
}

Reply Current(Call& call) {
    const std::int32_t eventId = EventIdOf(call.pathTail);
    RunningEvent(call, eventId);
    const Intruder intruder = OpenIntruder(call, eventId);
    Player& player = call.Signed();
    auto run = call.store.OpenRun(player.userId, RunKind::IntruderFight);
    // Runs are looked up by player and kind, not by event, so this one may belong to another
    // event. It is only left out of this reply; the stored run stays open.
    if (run && run->id != eventId) {
        run.reset();
    }
    Outbreak::OutbreakBattleCurrentGetResponse reply;
    // The reply's Bp is the gauge the player record keeps in its fp fields. Start spends from the
    // same gauge, and Finish and Retire report it.
    reply.Bp = Gauges::Now(player.fpFullAt, player.fpOverflow, Gauges::FPMaximum(),
                           Gauges::FPMillisecondsPerPoint(call.world), call.now);
    reply.OutbreakBattle = ActivateRow(intruder, run ? std::optional(run->hashKey) : std::nullopt);
    // Without an attempt under way there is no team to go by, and the first one is shown.
    reply.FighterTeamNum = run ? run->teamNumber : 1;
    reply.Fighters.emplace();
    for (const TeamSlot& slot : Teams::Slots(call, Teams::BATTLE, reply.FighterTeamNum)) {
        const auto card =
            slot.cardSerial ? call.store.FindCard(player.userId, *slot.cardSerial) : std::nullopt;
        // An empty slot, one whose card is no longer found and one without a fighter are left out,
        // so the list can be shorter than the team.
        if (!card || !slot.fighterId) {
            continue;
        }
        Outbreak::OutbreakBattleCurrentGetResponse::FighterGetRequest fighter;
        fighter.Fighter.FighterId = *slot.fighterId;
        fighter.Fighter.TotalFavoritePoint =
            static_cast<std::int32_t>(Tallies::Total(call, Tallies::Favorite(*slot.fighterId)));
        fighter.Card = CardRows::Of<Row::RCardInfoRow>(*card);
        reply.Fighters->push_back(std::move(fighter));
    }
    const auto enemies = EnemiesOf(call.world, intruder.battleId, intruder.rank);
    const auto positions = Master::OutbreakBattleEnemy::Map().ReadAll(*call.world.Master());
    reply.Enemies.emplace();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const auto& status = enemies[i];
        Outbreak::OutbreakBattleCurrentGetResponse::EnemieGetRequest enemy;
        FillEnemy(enemy, status, positions, intruder, i);
        reply.Enemies->push_back(enemy);
    }
    return Reply::Json(reply);
}

std::vector<StartReply::EnemyPostResponse> StartEnemies(const SampleWorld& world, const Intruder& intruder) {
    const auto enemies = EnemiesOf(world, intruder.battleId, intruder.rank);
    const auto positions = Master::OutbreakBattleEnemy::Map().ReadAll(*world.Master());
    // The attack table is read once here and filtered for each enemy below, instead of being read
    // again for every enemy.
    const auto attacks = Master::EnemyAttack::Map().ReadAll(*world.Master());
    std::vector<StartReply::EnemyPostResponse> replies;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const auto& status = enemies[i];
        StartReply::EnemyPostResponse enemy;
        FillEnemy(enemy, status, positions, intruder, i);
        // Set even when no attack matches, so the enemy then has an empty list and not a missing
        // one.
        enemy.Attack.emplace();
        for (const auto& attack : attacks) {
            if (attack.EnemyId == status.EnemyId) {
                StartReply::AttackPostResponse row;
                row.AttackId = attack.AttackId;
                row.EffectArea = attack.SpecialSkillEffectArea;
                row.EffectValue = attack.EffectValue;
                row.Ratio = attack.Ratio;
                // The supply is one constant for every attack and not taken from the master row.
                row.SupplySp = SPECIAL_GAUGE_SUPPLY;
                enemy.Attack->push_back(row);
            }
        }
        // The optional needs a value before its fields can be filled; decltype names the nested
        // type without repeating it.
        enemy.SpecialSkill = decltype(enemy.SpecialSkill)::value_type{};
        enemy.SpecialSkill->SpecialSkillId = status.SpecialSkillId;
        enemy.SpecialSkill->EffectArea = status.SpecialSkillEffectArea;
        enemy.SpecialSkill->EffectValue = status.SpecialSkillEffectValue;
        replies.push_back(std::move(enemy));
    }
    return replies;
}

// Opens an attempt at the intruder already faced. The event and the intruder are checked before
// any points are spent, so a start refused for either costs the player nothing.
Reply Start(Call& call) {
    const auto request = call.Read<Outbreak::OutbreakBattleStartPostRequest>();
    RunningEvent(call, request.EventId);
    const Intruder intruder = OpenIntruder(call, request.EventId);
    Player& player = call.Signed();
    StartReply reply;
    reply.Allies.emplace();
    for (const FightTeams::Ally& ally : FightTeams::Allies(call, request.TeamNum)) {
        reply.Allies->push_back(FightTeams::As<StartReply::AllyPostResponse>(ally));
    }
    reply.SupportSkillEffectValue = FightTeams::SupportRate(call, request.TeamNum);
    // The last argument is the refusal code for a player with too few points. The run is stored
    // only after this call, so without the points no attempt is opened.
    Gauges::Spend(player.fpFullAt, player.fpOverflow, Gauges::FPMaximum(),
                  Gauges::FPMillisecondsPerPoint(call.world), call.now, Domain::Player::FPConsume().Value(),
                  RefusalCodes::NOT_ENOUGH_FP);
    const std::string hashKey = Tokens::HashKey();
    reply.OutbreakBattle = ActivateRow(intruder, hashKey);
    reply.Enemies = StartEnemies(call.world, intruder);
    // The run's id is the event id, which Facing, Current, Finish and EndAttempt use to find the
    // intruder it belongs to. The key has to be the one in the reply, since Finish compares the
    // two, and the team number tells Finish whom to reward.
    call.store.StartRun(player.userId, RunKind::IntruderFight,
                        {intruder.eventId, hashKey, request.TeamNum, 0});
    return Reply::Json(reply);
}

Master::OutbreakBattle FindBattle(const SampleWorld& world, std::int32_t battleId) {
    for (auto& battle : Master::OutbreakBattle::Map().ReadAll(*world.Master())) {
        if (battle.BattleId == battleId) {
            return battle;
        }
    }
    // The id comes from a stored intruder and not from the request, so a missing row is an error
    // of the server's data.
    throw Platform::InvalidOperationException("no intruder fight " + std::to_string(battleId));
}

std::int32_t RankPoints(const SampleWorld& world, const Intruder& intruder) {
    for (const auto& info : Master::OutbreakRankInfo::Map().ReadAll(*world.Master())) {
        if (info.BattleId == intruder.battleId && info.Rank == intruder.rank) {
            return info.AddEventPoint;
        }
    }
    // Without a row for the rank, a win still counts but adds no points, and so reaches no point
    // reward.
    return 0;
}

// Settles an attempt in a fixed order: check the key and the positions, apply the damage, end the
// run, pay out if won, store the intruder. The report names no event; the run leads to it.
Reply Finish(Call& call) {
    const auto request = call.Read<Outbreak::OutbreakBattleFinishPostRequest>();
    Player& player = call.Signed();
    const auto run = call.store.OpenRun(player.userId, RunKind::IntruderFight);
    // The report has to carry the key of the open run, so one for an earlier or already finished
    // attempt is refused.
    if (!run || run->hashKey != request.HashKey.value_or("")) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no such intruder fight was started");
    }
    // IsOpen is deliberately not asked here: an intruder whose time ran out during the fight can
    // still be beaten. Once Facing has replaced it, the run is gone as well and the check above
    // refuses the report.
    auto intruder = call.store.FindIntruder(player.userId, run->id);
    if (!intruder) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the intruder of that fight is gone");
    }
    // Hit points only go down: the report can leave an enemy where it was, never heal it.
    for (const auto& status : request.EnemyStatuses.value_or(decltype(request.EnemyStatuses)::value_type{})) {
        const std::int32_t index = status.Num - FIRST_ENEMY_POSITION;
        // Position 3 gives index 0 and position 5 index 2; positions 2 and 6 fall outside and are
        // refused. The run has not been ended at this point, so a corrected report can still
        // follow.
        if (index < 0 || index >= static_cast<std::int32_t>(intruder->hp.size())) {
            throw Refusal(400, RefusalCodes::BAD_REQUEST,
                          "no enemy at position " + std::to_string(status.Num));
        }
        auto& hp = intruder->hp[static_cast<std::size_t>(index)];
        // With 500 points left, a report of 200 stores 200, one of 700 leaves 500, and one of -5
        // stores 0.
        hp = std::clamp(status.Hp, 0, hp);
    }
    const bool beaten =
        std::all_of(intruder->hp.begin(), intruder->hp.end(), [](std::int32_t hp) { return hp == 0; });
    // Ended before anything is paid out, so that the same report sent twice finds no run the
    // second time and earns nothing more.
    call.store.EndRun(player.userId, RunKind::IntruderFight);

    // Either sign is enough: the client's clear flag, or all three enemies at zero even without
    // the flag.
    const bool won = request.IsClear == 1 || beaten;
    const Master::OutbreakBattle battle = FindBattle(call.world, intruder->battleId);
    FinishReply reply;
    // Has to be read before the win adds to player.exp below.
    reply.User.ExpBefore = static_cast<std::int32_t>(player.exp);
    // The team the attempt was started with, as it is stored now, won or lost: a lost attempt names
    // the three who fought, with nothing gained.
    reply.Fighters = FightTeams::Rewarded<FinishReply::FighterPostResponse>(
        call, run->teamNumber, won ? battle.AddFighterExp : 0, won ? battle.AddFighterFavorite : 0);
    // The lists are set for a lost attempt too, which then sends them empty instead of missing.
    reply.Stories.emplace();
    reply.Rewards.emplace();
    reply.EventPoint.EventPointRewardIds.emplace();
    // Taken before the win is counted, because the rewards below are those between this total and
    // the new one.
    const std::int32_t before = PointsOf(call, intruder->eventId);
    if (won) {
        // A win by the clear flag alone can leave hit points over; clearing them keeps the stored
        // intruder consistent with being beaten.
        intruder->hp.fill(0);
        intruder->cleared = true;
        // Raised before OpenReached, which is given the new total. Rewarded has already run by
        // then, with the fighters' share of the win.
        player.exp += battle.AddPlayerExp;
        reply.User.ExpChange = battle.AddPlayerExp;
        // The player's or a fighter's experience may reach the rank an episode waits for.
        for (const std::int32_t story : Stories::OpenReached(call, player.userId, player.exp)) {
            reply.Stories->push_back({story});
        }
        const std::int32_t points = RankPoints(call.world, *intruder);
        Tallies::Count(call, Tallies::EventPoints(intruder->eventId), points);
        reply.EventPoint.PointChange = points;
        for (const auto& reward : PointRewards(call.world, intruder->eventId)) {
            // Only borders crossed by this win count: going from 90 to 110 points grants rewards
            // at 100 and 110, but not one at 90, which an earlier win reached. Each border is
            // therefore passed once.
            if (reward.RequiredEventPoint > before && reward.RequiredEventPoint <= before + points) {
                const Rewards::Sent sent =
                    Rewards::Grant(call, reward.RewardType, reward.RewardId, reward.RewardQuantity);
                // The flags are gathered over all rewards, so one that overflows is still reported
                // after later ones that do not.
                reply.IsItemOverflow |= sent.items ? 1 : 0;
                reply.IsCardOverflow |= sent.cards ? 1 : 0;
                reply.Rewards->push_back({reward.RewardType, reward.RewardId, reward.RewardQuantity, 0});
                reply.EventPoint.EventPointRewardIds->push_back(reward.EventPointRewardId);
            }
        }
    }
    // Stored after a loss as well, so that the next attempt begins with the hit points this one
    // left.
    call.store.StoreIntruder(player.userId, *intruder);
    // Read again after the count, so it includes the points just won.
    reply.EventPoint.TotalPoint = PointsOf(call, intruder->eventId);
    reply.User.ExpTotal = static_cast<std::int32_t>(player.exp);
    // AP is filled from the tp fields and BP from the fp fields; the names differ between the
    // reply and the player record.
    reply.ActionPoint.AP = {player.tpFullAt, player.tpOverflow, Gauges::TPMaximum()};
    reply.ActionPoint.BP = {player.fpFullAt, player.fpOverflow, Gauges::FPMaximum()};
    return Reply::Json(reply);
}

// Ends an attempt at the event's intruder, if one is under way.
void EndAttempt(Call& call, std::int32_t eventId) {
    const std::string& userId = call.Signed().userId;
    // The event is compared so that leaving one event's intruder does not end an attempt the
    // player has open in another.
    if (const auto run = call.store.OpenRun(userId, RunKind::IntruderFight); run && run->id == eventId) {
        call.store.EndRun(userId, RunKind::IntruderFight);
    }
}

// Held for later (the entry's 保留): the attempt ends, the intruder stays as it is until its time is up.
Reply Retire(Call& call) {
    const auto request = call.Read<Outbreak::OutbreakBattleRetirePostRequest>();
    // Called only for its refusal when no intruder is open; the intruder itself is not needed, as
    // nothing about it changes.
    OpenIntruder(call, request.EventId);
    EndAttempt(call, request.EventId);
    Player& player = call.Signed();
    Outbreak::OutbreakBattleRetirePostResponse reply;
    // Reported as it stands: the points spent at the start are not given back.
    reply.Bp = {player.fpFullAt, player.fpOverflow, Gauges::FPMaximum()};
    return Reply::Json(reply);
}

// Given up (the entry's あきらめる): the next look at the event finds another intruder of the same rank.
Reply Cancel(Call& call) {
    const auto request = call.Read<Outbreak::OutbreakBattleCancelPostRequest>();
    Intruder intruder = OpenIntruder(call, request.EventId);
    EndAttempt(call, request.EventId);
    // Closes the intruder at once, as IsOpen needs a time still ahead. It stays uncleared, which
    // is what makes Facing repeat its rank instead of raising it.
    intruder.expireAt = call.now;
    call.store.StoreIntruder(call.Signed().userId, intruder);
    Outbreak::OutbreakBattleCancelPostResponse reply;
    reply.OutbreakBattle = ActivateRow(intruder, std::nullopt);
    return Reply::Json(reply);
}

// The card a ranked player leads with: the first of its first battle team, else its first card.
std::optional<OwnedCard> Leader(PlayerStore& store, const std::string& userId) {
    // A slot whose card is no longer found is passed over for the next one. A player without any
    // card has no leader, and the ranking entry then goes without card fields.
    for (const TeamSlot& slot : store.Team(userId, Teams::BATTLE, 1)) {
        if (slot.cardSerial) {
            if (auto card = store.FindCard(userId, *slot.cardSerial)) {
                return card;
            }
        }
    }
    const auto cards = store.Cards(userId);
    return cards.empty() ? std::nullopt : std::optional(cards.front());
}

// Answers one page of the ranking, from the top or around the player named by user_id. The event
// only has to exist, so its ranking can still be read after it ended.
Reply Ranking(Call& call) {
    const std::int32_t eventId = EventIdOf(call.pathTail);
    FindEvent(call.world, eventId);
    const auto ranking = call.store.TallyRanking(Tallies::EventPoints(eventId));
    std::size_t first = 0;
    if (const auto around = call.query.find("user_id"); around != call.query.end()) {
        const auto at = std::find_if(ranking.begin(), ranking.end(),
                                     [&](const auto& entry) { return entry.first == around->second; });
        if (at == ranking.end()) {
            // A player without a place gets an empty page and not the top of the ranking.
            first = ranking.size();
        } else {
            const auto position = static_cast<std::size_t>(at - ranking.begin());
            // Starts half a page above the player: index 80 gives a page from index 30, ranks 31
            // to 130. Near the top it starts at 0, since the unsigned subtraction would wrap below
            // zero.
            first = position > RANKING_LENGTH / 2 ? position - RANKING_LENGTH / 2 : 0;
        }
    }
    EventProtocol::EventRankingGetResponse reply;
    reply.Ranking.emplace();
    for (std::size_t i = first; i < ranking.size() && i < first + RANKING_LENGTH; ++i) {
        const auto& [userId, points] = ranking[i];
        const auto player = call.store.Find(userId);
        // A ranked id without a player record is skipped. The others keep their ranks, as these
        // come from the index, so the page shows a gap and has fewer entries.
        if (!player) {
            continue;
        }
        EventProtocol::EventRankingGetResponse::RankingGetResponse entry;
        entry.Rank = static_cast<std::int32_t>(i + 1);
        entry.PlayerName = player->name;
        entry.PlayerRank = call.world.PlayerRank(player->exp);
        if (const auto leader = Leader(call.store, userId)) {
            entry.CardId = leader->cardId;
            entry.CardGraphic = leader->graphic;
        }
        entry.TotalEventPoint = static_cast<std::int32_t>(points);
        reply.Ranking->push_back(std::move(entry));
    }
    return Reply::Json(reply);
}

// Each bracket of the ranking rewards covers the top per mille of the ranked players its range
// gives, and at least the one rank after the bracket before it, so that a bracket always names its
// ranks, also before anyone has points; its border is the points of its lowest rank, none while
// nobody holds that rank.
Reply RewardBorder(Call& call) {
    const std::int32_t eventId = EventIdOf(call.pathTail);
    FindEvent(call.world, eventId);
    std::vector<Master::EventRankingRewardRange> ranges;
    for (auto& range : Master::EventRankingRewardRange::Map().ReadAll(*call.world.Master())) {
        if (range.EventId == eventId) {
            ranges.push_back(std::move(range));
        }
    }
    // The order matters: each bracket begins where the one before it ended.
    std::sort(ranges.begin(), ranges.end(),
              [](const auto& left, const auto& right) { return left.SortNum < right.SortNum; });
    const auto ranking = call.store.TallyRanking(Tallies::EventPoints(eventId));
    const auto ranked = static_cast<std::int64_t>(ranking.size());
    EventProtocol::EventRankingRewardBorderGetResponse reply;
    reply.RankingRewards.emplace();
    std::int64_t upper = 1;
    for (const auto& range : ranges) {
        EventProtocol::EventRankingRewardBorderGetResponse::RankingRewardGetResponse entry;
        entry.EventRankingRewardRangeId = range.EventRankingRewardRangeId;
        // Rounds up: with 250 ranked players, a range of 10 per mille gives (2500 + 999) / 1000 =
        // 3, so ranks 1 to 3. A next range of 50 gives 13, so ranks 4 to 13, as ranges count from
        // the top. With nobody ranked the division gives 0, and max keeps the bracket at rank 1.
        const std::int64_t lower = std::max(upper, (ranked * range.RewardRange + 999) / 1000);
        entry.UpperRank = static_cast<std::int32_t>(upper);
        entry.LowerRank = static_cast<std::int32_t>(lower);
        // Also guards the index below: with fewer players than the lowest rank there is no entry
        // to read.
        if (lower <= ranked) {
            entry.BorderPoint =
                static_cast<std::int32_t>(ranking[static_cast<std::size_t>(lower - 1)].second);
        }
        // The next bracket starts right after this one, so they neither overlap nor leave a rank
        // out.
        upper = lower + 1;
        reply.RankingRewards->push_back(entry);
    }
    return Reply::Json(reply);
}

}  // namespace

// Makes sure an intruder is faced in the first running challenger event of the master's order, and
// returns that event's id, or 0 when none runs. Later events running at the same time are not
// looked at.
std::int32_t Intruders::OnTrainingTurn(Call& call) {
    const Platform::DateTime now = ServerClock::WallTime(call.now);
    for (const auto& event : Master::Event::Map().ReadAll(*call.world.Master())) {
        if (event.EventType == CHALLENGER_EVENT && event.StartAt <= now && now <= event.EndAt) {
            Facing(call, event);
            return event.EventId;
        }
    }
    return 0;
}

void AddEventReplies(GameApi& api) {
    api.AddPrefix("GET", "/event/outbreakBattle/", Index);
    // This route and the next share a prefix and are told apart by how the path ends. Their
    // handlers read pathTail as a bare number, so nothing but the event id may stand between
    // prefix and ending.
    api.AddPrefix("GET", "/event/", Ranking, "/ranking");
    api.AddPrefix("GET", "/event/", RewardBorder, "/ranking/reward/border");
    // EndPoint::OutbreakBattle::Current without its event id.
    api.AddPrefix("GET", "/outbreakBattle/current/", Current);
    api.Post(EndPoint::OutbreakBattle::Start, Start);
    api.Post(EndPoint::OutbreakBattle::Finish, Finish);
    api.Post(EndPoint::OutbreakBattle::Retire, Retire);
    api.Post(EndPoint::OutbreakBattle::Cancel, Cancel);
}

}  // namespace VRDA::DevTools::SampleServer
