/*
 * Serves events, rankings and intruder fights by joining server replies with rows of the master
 * data. A fight starts with StartOutbreakFight, which builds both teams and registers the fight in
 * the event cache; the attack results and the finish load it from there, so they need a start
 * before them. Retire and cancel go to the server by event id and empty that cache once it has
 * answered. A failed call comes back as a failure result, while master data that does not fit a
 * reply mostly throws and faults the task; the finish is more lenient, because its rewards are
 * already granted.
 */
#include "infrastructure/repository/EventRepository.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/card/Attribute.h"
#include "domain/event/IEvent.h"
#include "domain/event/IRanking.h"
#include "domain/fight/EnemyCharacterType.h"
#include "domain/fight/EnemyFighterFactory.h"
#include "domain/fight/EnemyTeamFactory.h"
#include "domain/fight/FightSimulation.h"
#include "domain/fight/PlayerTeamFactory.h"
#include "domain/fight/fighter/Power.h"
#include "domain/player/GaugeExt.h"
#include "domain/player/PlayerFactory.h"
#include "domain/player/RankExt.h"
#include "domain/player/RecoveryTimer.h"
#include "domain/story/State.h"
#include "domain/system/Datetime.h"
#include "domain/system/Result.h"
#include "domain/training/IExpStatus.h"
#include "domain/training/IResultFighter.h"
#include "domain/training/IResultPlayer.h"
#include "domain/valueobject/Enumeration.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/EventRankingRewardRangeEx.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/OutbreakBattleEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/EventExt.h"
#include "infrastructure/db/master/EventPointReward.h"
#include "infrastructure/db/master/EventRankingReward.h"
#include "infrastructure/db/master/FighterExt.h"
#include "infrastructure/db/master/OutbreakBattleEnemy.h"
#include "infrastructure/db/master/OutbreakEnemyStatus.h"
#include "infrastructure/db/master/OutbreakLot.h"
#include "infrastructure/db/master/OutbreakRankInfo.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/UserRank.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/endpoint/Event.h"
#include "infrastructure/net/endpoint/OutbreakBattle.h"
#include "infrastructure/protocol/Event/EventIndexGetResponse.h"
#include "infrastructure/protocol/Event/EventRankingGetResponse.h"
#include "infrastructure/protocol/Event/EventRankingRewardBorderGetResponse.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleCancelPostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleCancelPostResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleCurrentGetResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFinishPostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFinishPostResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleRetirePostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleRetirePostResponse.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleStartPostRequest.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleStartPostResponse.h"
#include "infrastructure/repository/FightSetUp.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/EventCache.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace VRDA::Infrastructure::Repository {

namespace Event = Domain::Event;
namespace Fight = Domain::Fight;
namespace Fighter = Domain::Fighter;
namespace Training = Domain::Training;
namespace Messages = Networking::API::Protocol::OutbreakBattle;
namespace EventMessages = Networking::API::Protocol::Event;
namespace EndPoint = Networking::API::EndPoint;
using Domain::System::IResult;
using Domain::System::Result;
using Position = Fight::Position::IType;
using OutbreakFightPtr = std::shared_ptr<const Event::IOutbreakFight>;
using Row = Networking::API::Protocol::Row::EOutbreakBattleActivateRow;

namespace {

// A gauge maximum of the server's, held to the gauge's range: the fight is committed by the time it
// is read, and a number out of range must not lose its result.
template <class Gauge>
std::int32_t WithinRange(std::int32_t value) {
    return std::clamp(value, Domain::Player::GaugeLimits<Gauge>::MinValue,
                      Domain::Player::GaugeLimits<Gauge>::MaxValue);
}

// RewardTypeOf looks a number up in this list, so a new reward type has to be entered here as well
// as in the enumeration.
constexpr std::array RewardTypes{Domain::Reward::Type::Item,    Domain::Reward::Type::Card,
                                 Domain::Reward::Type::Fighter, Domain::Reward::Type::Story,
                                 Domain::Reward::Type::Still,   Domain::Reward::Type::Music,
                                 Domain::Reward::Type::Voice,   Domain::Reward::Type::Sns};
// The grades a ranking reward range may name; its stored number is looked up here when the ranking
// rewards are built.
constexpr std::array Grades{Event::Grade::Gold, Event::Grade::Silver, Event::Grade::Bronze,
                            Event::Grade::White};

Domain::Reward::Type RewardTypeOf(std::int32_t value) {
    return Domain::ValueObject::Enumeration::CreateBy<Platform::InvalidOperationException>(value,
                                                                                           RewardTypes);
}

// A configuration value that must be a whole number.
std::int32_t ConfigNumber(const DB::DatabaseHandle& master, const char* key) {
    const std::string text = DB::Component::ConfigEx::GetConfig(master, key).Value;
    std::int32_t value = 0;
    // The conversion stops at the first character that is no digit, so for 12a it reports success
    // with 12 and an end short of the text. Comparing end with the end of the text refuses that.
    // An empty text and a number too large for 32 bits are refused through the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Platform::FormatException("the setting " + std::string(key) + " is not a whole number");
    }
    return value;
}

// Reads the complete table on each call, so callers in this file call it once and search the
// vector they get.
template <class T>
std::vector<T> ReadAll(const DB::DatabaseHandle& master) {
    return T::Map().ReadAll(DB::Component::RequireDatabase(master));
}

// A fight id from the server that the master data lacks throws here, before anything is built from
// the reply.
const DB::Master::OutbreakBattle& FindOutbreakBattle(const DB::DatabaseHandle& master,
                                                     std::int32_t battleId) {
    for (const auto& battle : *DB::Component::OutbreakBattleEx::FetchOutbreakBattles(master)) {
        if (battle->BattleId == battleId) {
            return *battle;
        }
    }
    throw Platform::InvalidOperationException("no master intruder fight " + std::to_string(battleId));
}

// The reply's enemies joined with the fight's enemy slots on their number, in reply order, each with
// the status of its rank; a reply enemy without a slot is left out.
struct JoinedEnemy {
    // Both pointers lead into the fight passed to JoinEnemies and own nothing, so that fight has
    // to outlive the joined list.
    const DB::Master::OutbreakBattleEnemy* slot;
    const DB::Master::OutbreakEnemyStatus* status;
};

// Works for the start reply and the current-fight reply alike, as it reads just Num and Rank of a
// message. A reply enemy with Num 2 and Rank 3 is joined with the slot numbered 2 and that slot's
// status of rank 3. The messages are copied into the result, so callers may pass a temporary list.
template <class EnemyMessage>
std::vector<std::pair<EnemyMessage, JoinedEnemy>> JoinEnemies(const std::vector<EnemyMessage>& enemies,
                                                              const DB::Master::OutbreakBattle& battle) {
    std::vector<std::pair<EnemyMessage, JoinedEnemy>> joined;
    for (const auto& enemy : enemies) {
        for (const auto& slot : battle.OutbreakBattleEnemies) {
            if (slot->Num != enemy.Num) {
                continue;
            }
            const auto status =
                std::find_if(slot->OutbreakEnemyStatuses.begin(), slot->OutbreakEnemyStatuses.end(),
                             [&](const auto& each) { return each->Rank == enemy.Rank; });
            // A known slot without the asked rank throws, unlike an unknown slot: the enemy
            // belongs to the fight, but its name and skill could not be found.
            if (status == slot->OutbreakEnemyStatuses.end()) {
                throw Platform::InvalidOperationException("enemy slot " + std::to_string(enemy.Num) +
                                                          " has no status of rank " +
                                                          std::to_string(enemy.Rank));
            }
            // Tested once here, so the callers can read the enemy of a joined status without a
            // check of their own.
            if (!(*status)->Enemy) {
                throw Platform::NullReferenceException("an intruder enemy status has no enemy");
            }
            joined.emplace_back(enemy, JoinedEnemy{slot.get(), status->get()});
        }
    }
    return joined;
}

// Places the fighters by the position each one carries, so the order of the list does not matter.
std::shared_ptr<const Fight::IEnemyTeam> EnemyTeamOf(
    const std::vector<std::shared_ptr<const Fight::IEnemyFighter>>& enemies) {
    return Fight::EnemyTeamFactory::Create(FightSetUp::At(enemies, Position::EnemyLeader),
                                           FightSetUp::At(enemies, Position::EnemySecond),
                                           FightSetUp::At(enemies, Position::EnemyThird));
}

}  // namespace

// Implements the event queries and the intruder fight over a server client, the event cache and
// the save file. The public methods are thin: most of them start a private coroutine or give
// ServerCall a function that turns the decoded reply and the master connection into domain
// objects.
class EventRepository::EventRepositoryImpl final : public Event::IRepository {
public:
    EventRepositoryImpl(Networking::IHttpClient& httpClient, Cache::EventCache::EventCacheImpl& eventCache,
                        SaveData::ISaveDataConnection& savedataConnenction)
        : m_httpClient(httpClient), m_eventCache(eventCache), m_savedataConnenction(savedataConnenction) {}

    Platform::Task<IResult<Event::FetchValidEventsResult>> FetchValidEvents() override {
        return FetchValidEventsImpl(DB::DBConnection::InstanceAsync());
    }

    Platform::Task<IResult<Event::FetchOpenEventsResult>> FetchOpenEvents() override {
        return FetchOpenEventsImpl(DB::DBConnection::InstanceAsync());
    }

    Platform::Task<IResult<std::shared_ptr<const Event::IActiveEvent>>> FindActiveEventById(
        Event::EventId id) override {
        // The lambda holds the id by value, because it runs when the reply has arrived and this
        // method has long returned.
        return ServerCall::GetWithMaster<EventMessages::EventIndexGetResponse>(
            m_httpClient, EndPoint::Event::OutbreakBattle(id.Value()),
            [id](const EventMessages::EventIndexGetResponse& reply, const DB::DatabaseHandle& master) {
                return CreateActiveEvent(id, reply, master);
            });
    }

    Platform::Task<IResult<Event::FindActiveEventAndRankingByIdResult>> FindActiveEventAndRankingById(
        Event::EventId id) override {
        return FindActiveEventAndRankingByIdImpl(id);
    }

    Platform::Task<IResult<Event::FindActiveEventAndRankingRewardsByIdResult>>
    FindActiveEventAndRankingRewardsById(Event::EventId id) override {
        return FindActiveEventAndRankingRewardsByIdImpl(id);
    }

    Platform::Task<IResult<OutbreakFightPtr>> GetOutbreakFightByEventId(Event::EventId id) override {
        // A static function is enough as the converter: it needs the reply and the master data,
        // nothing of this object.
        return ServerCall::GetWithMaster<Messages::OutbreakBattleCurrentGetResponse>(
            m_httpClient, EndPoint::OutbreakBattle::Current(id.Value()),
            &EventRepositoryImpl::CurrentFightOf);
    }

    Platform::Task<IResult<Domain::Player::FP>> RetireOutbreakFight(Event::EventId id) override {
        return RetireOutbreakFightImpl(id);
    }

    Platform::Task<IResult<OutbreakFightPtr>> CancelOutbreakFight(Event::EventId id) override {
        return CancelOutbreakFightImpl(id);
    }

    Platform::Task<IResult<Event::StartOutBreakFightResult>> StartOutbreakFight(
        Event::EventId id, Domain::Team::TeamNumber teamNum) override {
        return StartOutbreakFightImpl(id, teamNum);
    }

    Platform::Task<IResult<Event::OutbreakFightResult>> FinishOutbreakFight(
        bool isClear, std::vector<EnemyStatus> enemyStatuses,
        std::vector<Fighter::FighterId> yellFighters) override {
        // The lists are moved into the coroutine's own parameters, so they stay alive while it is
        // suspended.
        return FinishOutbreakFightImpl(isClear, std::move(enemyStatuses), std::move(yellFighters));
    }

    Platform::Task<IResult<Fight::GetAttackResultsResult>> GetOutbreakAttackResults() override {
        return GetOutbreakAttackResultsImpl();
    }

private:
    // ---- The intruder fight ----

    // The domain's intruder fight of an intruder row and its master fight; either team may be absent.
    static OutbreakFightPtr CreateOutbreakFight(const Row& row, const DB::Master::OutbreakBattle& battle,
                                                std::shared_ptr<const Fight::IPlayerTeam> playerTeam,
                                                std::shared_ptr<const Fight::IEnemyTeam> enemyTeam) {
        // The recommended rank belongs to the rank at which the fight was met, so it is taken from
        // the rank row equal to the intruder row's rank. A fight without such a row throws instead
        // of showing a wrong recommendation.
        const auto rankInfo = std::find_if(battle.OutbreakRankInfos.begin(), battle.OutbreakRankInfos.end(),
                                           [&](const auto& info) { return info->Rank == row.Rank; });
        if (rankInfo == battle.OutbreakRankInfos.end()) {
            throw Platform::InvalidOperationException("intruder fight " + std::to_string(battle.BattleId) +
                                                      " has no rank " + std::to_string(row.Rank));
        }
        // Shared by the start, the current fight and the cancel, which differ in the teams they
        // pass. An absent hash key becomes empty. The key of a started fight matters later, since
        // the finish sends it back from the registered fight. What changes per encounter comes
        // from the intruder row, and the experience, friendship and drops come from the master
        // fight.
        return Event::OutbreakFightFactory::CreateNew({
            .id = Fight::FightId(row.BattleId),
            .key = Fight::FightHashKey(row.HashKey.value_or(std::string())),
            .type = Fight::Type::OutbreakBattle,
            .stage = FightSetUp::CreateStage(row.BattleId, row.Attribute, battle.ResourceCode),
            .consumedFp = Domain::Player::FPConsume(),
            .playerTeam = std::move(playerTeam),
            .enemyTeam = std::move(enemyTeam),
            .recommendRank = Fighter::Rank((*rankInfo)->RecommendRank),
            .fightLevel = Event::FightLevel(row.Rank),
            .playerAcquiredExp = Domain::Player::Exp(battle.AddPlayerExp),
            .fighterAcquiredExp = Domain::PlayableFighter::Exp(battle.AddFighterExp),
            .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(battle.AddFighterFavorite),
            .endAt = Event::OutbreakEndAt(row.ExpireAt),
            .dropItems = FightSetUp::DropItems(battle.StageRewardLots),
            .resourceCode = Domain::ResourceCode(battle.ResourceCode),
        });
    }

    // The weekday fight's set-up with the intruder fight's differences: no support buff, the start
    // power from the intruder row's attribute, the enemies from the fight's slots by number and rank,
    // named by their full name, at their full "max_hp" and with the status's special skill.
    static Event::StartOutBreakFightResult SetUp(const Messages::OutbreakBattleStartPostResponse& reply,
                                                 const DB::DatabaseHandle& master,
                                                 Domain::Team::TeamNumber teamNum) {
        // This reference has to stay valid to the end of the method, because the joined enemies
        // point into the fight and the domain fight is built from it last.
        const DB::Master::OutbreakBattle& battle = FindOutbreakBattle(master, reply.OutbreakBattle.BattleId);
        const auto fighters = DB::Component::FighterExt::FetchFighters(master);
        const auto cards = DB::Component::CardExt::FetchCards(master);

        // The order of the steps matters: the buffs start at their defaults, the passive skills of
        // the allies' cards are applied to them, and then both sides are built from them. Creating
        // a fighter before ApplyPassiveSkills would leave the passive skills out of it.
        FightSetUp::Buffs buffs = FightSetUp::DefaultBuffs();
        std::vector<FightSetUp::Ally> allies;
        // An absent list is read as an empty one, so a reply without allies does not throw at this
        // point.
        for (const auto& ally : reply.Allies.value_or(
                 std::vector<Messages::OutbreakBattleStartPostResponse::AllyPostResponse>{})) {
            allies.push_back(FightSetUp::AllyOf(ally));
        }
        const auto pairedAllies = FightSetUp::Pair(allies, FightSetUp::AllyPositions());
        FightSetUp::CardList cardList = FightSetUp::CreateCardList(pairedAllies, cards);
        FightSetUp::ApplyPassiveSkills(cardList, buffs);
        const auto players = FightSetUp::CreatePlayerFighters(pairedAllies, cards, fighters,
                                                              reply.OutbreakBattle.Attribute, buffs);

        // The joined list copies the reply's enemies, so the temporary made for an absent list may
        // end with this statement.
        const auto joined =
            JoinEnemies(reply.Enemies.value_or(
                            std::vector<Messages::OutbreakBattleStartPostResponse::EnemyPostResponse>{}),
                        battle);
        // Gives each enemy its position on the field by its place in the joined list; an enemy
        // dropped by the join therefore takes up no position.
        const auto pairedEnemies = FightSetUp::Pair(joined, FightSetUp::EnemyPositions());
        std::vector<std::shared_ptr<const Fight::IEnemyFighter>> opponents;
        for (const auto& [position, pair] : pairedEnemies) {
            const auto& [e, found] = pair;
            const DB::Master::OutbreakEnemyStatus& s = *found.status;
            // Strength and attacks come from the reply, while the looks passed further down come
            // from the master rows: the server decides the numbers and the master data the
            // presentation.
            const FightSetUp::Enemy enemy{
                e.EnemyId,   e.Rank, e.Attribute, e.MaxHp, e.Atk, e.Agi, FightSetUp::AttacksOf(e.Attack),
                std::nullopt};
            // The position is used twice, for the fighter itself and to pick the buff entry that
            // applies to that place.
            opponents.push_back(FightSetUp::CreateEnemyFighter(
                enemy, position,
                FightSetUp::EnemyLooks{*s.Enemy, s.Enemy->EnemyName,
                                       FightSetUp::SpecialSkill{s.SpecialSkillId, s.SpecialSkillEffectArea,
                                                                s.SpecialSkillEffectValue},
                                       found.slot->Attribute},
                buffs.At(position)));
        }

        // The three places are looked up by position and not by list order, just as EnemyTeamOf
        // does for the other side.
        auto playerTeam = Fight::PlayerTeamFactory::Create(
            teamNum, FightSetUp::At(players, Position::PlayerLeader),
            FightSetUp::At(players, Position::PlayerSecond), FightSetUp::At(players, Position::PlayerThird));
        Event::StartOutBreakFightResult result;
        result.SetOutbreakFight(
            CreateOutbreakFight(reply.OutbreakBattle, battle, std::move(playerTeam), EnemyTeamOf(opponents)));
        // The card list goes out beside the fight. It is moved last, after the passive skills and
        // the fighters have been made from it and its pairs.
        result.SetCards(std::move(cardList));
        return result;
    }

    // Sends the start, builds the fight from the reply and registers it in the event cache before
    // answering. The registration is what later lets the attack results and the finish find the
    // fight, including the hash key the finish has to send.
    Platform::Task<IResult<Event::StartOutBreakFightResult>> StartOutbreakFightImpl(
        Event::EventId id, Domain::Team::TeamNumber teamNum) {
        auto sent = ServerCall::PostWithMaster<Messages::OutbreakBattleStartPostResponse>(
            m_httpClient, EndPoint::OutbreakBattle::Start,
            Messages::OutbreakBattleStartPostRequest{id.Value(), teamNum.Value()},
            [teamNum](const Messages::OutbreakBattleStartPostResponse& reply,
                      const DB::DatabaseHandle& master) { return SetUp(reply, master, teamNum); });
        const IResult<Event::StartOutBreakFightResult> started = co_await sent;
        const auto* success = started.AsSuccess();
        // A failure already has the right result type, so it is returned unchanged and nothing is
        // registered.
        if (!success) {
            co_return started;
        }
        auto registering = m_eventCache.RegisterOutbreakFight(success->Result().OutbreakFight());
        const IResult<OutbreakFightPtr> registered = co_await registering;
        // When the cache refuses the fight, its failure replaces the started one: the caller would
        // otherwise go on with a fight that the later steps could not load.
        if (const auto* failure = registered.AsFailure()) {
            co_return Result::Failure<Event::StartOutBreakFightResult>(*failure);
        }
        co_return started;
    }

    // The intruder fight as the server holds it now, each enemy with its hit points left, for display.
    static OutbreakFightPtr CurrentFightOf(const Messages::OutbreakBattleCurrentGetResponse& reply,
                                           const DB::DatabaseHandle& master) {
        const DB::Master::OutbreakBattle& battle = FindOutbreakBattle(master, reply.OutbreakBattle.BattleId);
        const auto joined =
            JoinEnemies(reply.Enemies.value_or(
                            std::vector<Messages::OutbreakBattleCurrentGetResponse::EnemieGetRequest>{}),
                        battle);
        std::vector<std::shared_ptr<const Fight::IEnemyFighter>> enemies;
        // Positions are assigned as in the start, so an enemy stands in the same place if both
        // replies list the enemies alike.
        for (const auto& [position, pair] : FightSetUp::Pair(joined, FightSetUp::EnemyPositions())) {
            const auto& [e, found] = pair;
            const DB::Master::OutbreakEnemyStatus& s = *found.status;
            // A skill id of 0 means that the status has no special skill. The fighter then gets
            // the id 1, the scope 1 and the power 0 in place of the row's values; with the id 7,
            // area 2 and value 300, those three are used as they stand.
            const bool hasSpecial = s.SpecialSkillId != 0;
            // The hit points are the ones left and maxHP the full ones, so a gauge can show the
            // damage already done. The four attacks are null and the random map is empty, so such
            // an enemy is no material for the attack simulation.
            enemies.push_back(Fight::EnemyFighterFactory::Create({
                .id = Fighter::FighterId(e.EnemyId),
                .name = Fighter::Name(s.Enemy->EnemyName),
                .fullName = Fighter::Name(s.Enemy->EnemyName),
                .rank = Fighter::Rank(e.Rank),
                .hp = Fighter::HP(static_cast<float>(e.CurrentHp)),
                .attack = Fighter::Attack(e.Atk),
                .agility = Fighter::Agility(e.Agi),
                .attackRate = Fight::StatusEffect::AttackRate(1000),
                .defenseRate = Fight::StatusEffect::DefenseRate(1000),
                .normal1 = nullptr,
                .normal2 = nullptr,
                .skill1 = nullptr,
                .skill2 = nullptr,
                .position = position,
                .maxHP = Fighter::HP(static_cast<float>(e.MaxHp)),
                .power = Fight::Fighter::Power(0),
                .specialSkillId = Domain::Card::SpecialSkillId(hasSpecial ? s.SpecialSkillId : 1),
                .specialSkillScope =
                    static_cast<Domain::Card::SpecialSkillScope>(hasSpecial ? s.SpecialSkillEffectArea : 1),
                .specialSkillPower =
                    Domain::Card::SpecialSkillPower(hasSpecial ? s.SpecialSkillEffectValue : 0),
                .enemyCharacterType = static_cast<Fight::EnemyCharacterType>(s.Enemy->EnemyCharactorType),
                .attribute = Domain::Card::Attribute::CreateBy(found.slot->Attribute),
                .buff = Fight::StatusEffect::Buff::Default(),
                .attackRandomMap = {},
            }));
        }
        // The player team stays null, because no team has been chosen in this reply.
        return CreateOutbreakFight(reply.OutbreakBattle, battle, nullptr, EnemyTeamOf(enemies));
    }

    // ---- Finish, retire, cancel ----

    // The name and resource code of a card or item reward; empty for any other type. A card or item
    // without a master row throws, unless lenient, where it is logged and named empty.
    static std::pair<std::string, std::string> GetRewardNameAndResourceCode(
        std::int32_t rewardType, std::int32_t rewardId, const DB::Component::Rows<DB::Master::Card>& cards,
        const DB::Component::Rows<DB::Master::Item>& items, bool lenient = false) {
        // Each branch searches its own table and returns on the first match. Leaving a branch
        // without a match leads to the common handling below, which a type that is neither card
        // nor item does not reach, as it returns empty at once.
        if (rewardType == static_cast<std::int32_t>(Domain::Reward::Type::Card)) {
            for (const auto& card : *cards) {
                if (card->CardId == rewardId) {
                    return {card->CardName, card->ResourceCode};
                }
            }
        } else if (rewardType == static_cast<std::int32_t>(Domain::Reward::Type::Item)) {
            for (const auto& item : *items) {
                if (item->ItemId == rewardId) {
                    return {item->ItemName, item->ResourceCode};
                }
            }
        } else {
            return {};
        }
        const std::string what =
            "reward " + std::to_string(rewardType) + "/" + std::to_string(rewardId) + " has no master row";
        // The reading queries stay strict, while the finish passes lenient, since its reward is
        // already granted and has to be shown even without a name.
        if (!lenient) {
            throw Platform::InvalidOperationException(what);
        }
        Platform::Log::Warning("the intruder fight finish granted a " + what +
                               "; it is shown without a name");
        return {};
    }

    static std::shared_ptr<const Training::IExpStatus> ExpStatusOf(
        const Domain::PlayableFighter::IFighter& f) {
        // The first value is the experience still missing to the top of the rank: with a maximum
        // of 500 and 320 gained, it is 180.
        return Training::ExpStatusFactory::Create(Training::Exp((f.MaxExp() - f.Exp()).Value()),
                                                  Training::Exp(f.MinExp().Value()),
                                                  Training::Exp(f.MaxExp().Value()));
    }

    // Both ends of a rank belong to it: a row from 100 to 199 holds 199, and 200 needs the next
    // row. Experience that falls into a gap or beyond the last row throws.
    static const DB::Master::UserRank& RankRowOf(const std::vector<DB::Master::UserRank>& ranks,
                                                 std::int64_t exp) {
        for (const auto& rank : ranks) {
            if (rank.MinExp <= exp && exp <= rank.MaxExp) {
                return rank;
            }
        }
        throw Platform::InvalidOperationException("no player rank holds experience " + std::to_string(exp));
    }

    // The player at exp in the rank of row, as the result panel and the rank-up dialog read it: the
    // experience still missing to the rank's top (the panel's NEXT and where its bar stands), and the
    // gauges' maximums the server answered after the fight.
    static Training::IResultPlayer::Status PlayerStatusOf(
        const DB::Master::UserRank& row, std::int64_t exp,
        const Messages::OutbreakBattleFinishPostResponse& reply) {
        const auto& gauges = reply.ActionPoint;
        // The player is made for the result panel alone, so the parts it does not read are passed
        // as null. The missing experience is the row's top minus exp: a top of 1000 and an exp of
        // 940 leave 60. The gauge maximums are the same for the status before and after the fight,
        // as the reply holds one set of them.
        return {
            Domain::Player::PlayerFactory::Create(
                Domain::Player::Rank(row.Rank), Domain::Player::Exp(exp), Domain::Player::Exp(row.MaxExp),
                Domain::Player::Exp(row.MinExp), nullptr, nullptr,
                Domain::Player::TP(WithinRange<Domain::Player::TP>(gauges.AP.MaxPoint)),
                Domain::Player::FP(WithinRange<Domain::Player::FP>(gauges.BP.MaxPoint)), nullptr, nullptr),
            Training::ExpStatusFactory::Create(Training::Exp(row.MaxExp - exp), Training::Exp(row.MinExp),
                                               Training::Exp(row.MaxExp))};
    }

    // The events whose intruder fights include battleId.
    static std::vector<std::int32_t> EventsOfBattle(const DB::DatabaseHandle& master, std::int32_t battleId) {
        // The lot table may name the same event several times for one fight, so an event already
        // in the list is not added again. A fight found in no lot gives an empty list, and the
        // finish then leaves out all point rewards.
        std::vector<std::int32_t> events;
        for (const auto& lot : ReadAll<DB::Master::OutbreakLot>(master)) {
            if (lot.BattleId == battleId &&
                std::find(events.begin(), events.end(), lot.EventId) == events.end()) {
                events.push_back(lot.EventId);
            }
        }
        return events;
    }

    // What the server granted for the attempt. The server has committed it by now: absent lists read
    // as empty, and an opened story or a reward the master data lacks is logged and left out (or
    // named empty) rather than losing the rest of the result.
    static Event::OutbreakFightResult FinishResultOf(const Messages::OutbreakBattleFinishPostResponse& reply,
                                                     const DB::DatabaseHandle& master,
                                                     std::int32_t battleId) {
        // The tables are read up front and searched by the loops below, so a reply with many
        // entries does not read the same table again for each of them.
        const auto cards = DB::Component::CardExt::FetchCards(master);
        const auto items = DB::Component::ItemEx::FetchItems(master);
        const auto storySets = DB::Component::StoryPartExt::FetchStorySets(master);
        const auto userRanks = ReadAll<DB::Master::UserRank>(master);
        const auto pointRewardRows = ReadAll<DB::Master::EventPointReward>(master);
        // Needed for converting the fighters; a setting that is not a whole number throws here,
        // before any part of the result is built.
        const std::int32_t rankLimit = ConfigNumber(master, DB::Master::ConfigKeys::FIGHTER_RANK_LIMIT);

        std::vector<std::shared_ptr<const Training::IResultFighter>> resultFighters;
        const auto masterFighters = DB::Component::FighterExt::FetchFighters(master);
        // Shows each fighter twice, as it was before the fight and as it is after, both converted
        // from the same master row with the experience and friendship of the reply.
        for (const auto& gain : reply.Fighters.value_or(
                 std::vector<Messages::OutbreakBattleFinishPostResponse::FighterPostResponse>{})) {
            // A gain whose fighter has no master row matches nothing and is left out.
            for (const auto& fighter : *masterFighters) {
                if (fighter->FighterId != gain.FighterId) {
                    continue;
                }
                // The reply gives the friendship after the fight and its change, so the earlier
                // value is the difference: a total of 120 with a change of 20 gives 100. The
                // experience needs no such step, since the reply holds the value before the fight
                // itself.
                const auto before = DB::Master::FighterExt::Convert(
                    *fighter, gain.ExpBefore, gain.FavoriteTotal - gain.FavoriteChange, rankLimit, false);
                const auto after = DB::Master::FighterExt::Convert(*fighter, gain.ExpTotal,
                                                                   gain.FavoriteTotal, rankLimit, false);
                // The order number is the size of the list so far, which gives 0, 1, 2 without a
                // gap even when a gain was left out.
                resultFighters.push_back(Training::ResultFighterFactory::Create(
                    before->Id(), Training::Order(static_cast<std::int32_t>(resultFighters.size())),
                    Domain::PlayableFighter::Exp(gain.ExpChange), Domain::PlayableFighter::Exp(gain.ExpBonus),
                    Training::Intimacy(gain.FavoriteChange), Training::Intimacy(gain.FavoriteBonus),
                    before->MaxRank(), {before, ExpStatusOf(*before)}, {after, ExpStatusOf(*after)}));
            }
        }

        const auto& user = reply.User;
        // The rank row is looked up separately for the experience before and after. With ranks of
        // 100 to 199 and 200 to 299, going from 190 to 210 yields two different rows, and that
        // difference is how a rank-up shows. If no row holds one of the two values, the lookup
        // throws.
        auto resultPlayer = Training::ResultPlayerFactory::Create(
            Training::Exp(user.ExpChange), Training::Exp(user.ExpBonus), Domain::Player::RankMax(),
            PlayerStatusOf(RankRowOf(userRanks, user.ExpBefore), user.ExpBefore, reply),
            PlayerStatusOf(RankRowOf(userRanks, user.ExpTotal), user.ExpTotal, reply));

        std::vector<std::shared_ptr<const Domain::Story::IEpisode>> episodes;
        for (const auto& story : reply.Stories.value_or(
                 std::vector<Messages::OutbreakBattleFinishPostResponse::StoryPostResponse>{})) {
            // Stories are matched by their id over the story sets, and the first match is taken.
            const auto set = std::find_if(storySets->begin(), storySets->end(), [&](const auto& each) {
                return each.Story()->StoryId == story.StoryId;
            });
            if (set == storySets->end()) {
                Platform::Log::Warning("the intruder fight finish opened story " +
                                       std::to_string(story.StoryId) +
                                       ", which the master data does not hold");
                continue;
            }
            // Marked as new whatever state the episode had, because the fight has just opened it.
            episodes.push_back(set->ConvertEpisode(Domain::Story::State::New));
        }

        std::vector<Event::OutbreakReward> rewards;
        // Drops and bonuses of the fight in reply order. The lenient lookup lets a card or item
        // without a master row through with an empty name and code, so its quantity is still
        // shown.
        for (const auto& reward : reply.Rewards.value_or(
                 std::vector<Messages::OutbreakBattleFinishPostResponse::RewardPostResponse>{})) {
            auto [name, code] =
                GetRewardNameAndResourceCode(reward.RewardType, reward.RewardId, cards, items, true);
            rewards.emplace_back(RewardTypeOf(reward.RewardType), Event::RewardName(std::move(name)),
                                 Event::Quantity(reward.RewardChange), Domain::ResourceCode(std::move(code)),
                                 Event::Quantity(reward.RewardBonus));
        }

        // Each id names a point reward row by its own id; only rows of the fight's event count.
        const std::vector<std::int32_t> events = EventsOfBattle(master, battleId);
        std::vector<Event::PointReward> pointRewards;
        for (const std::int32_t id :
             reply.EventPoint.EventPointRewardIds.value_or(std::vector<std::int32_t>{})) {
            // The search goes by the reward row's own id and not by the reward it grants, as
            // several rows may grant the same card or item.
            const auto row = std::find_if(pointRewardRows.begin(), pointRewardRows.end(),
                                          [&](const auto& each) { return each.EventPointRewardId == id; });
            if (row == pointRewardRows.end()) {
                Platform::Log::Warning("the intruder fight finish reached point reward " +
                                       std::to_string(id) + ", which the master data does not hold");
                continue;
            }
            // Rows of another event are logged and left out, so that the result does not show
            // rewards of an event the player has not fought in.
            if (std::find(events.begin(), events.end(), row->EventId) == events.end()) {
                Platform::Log::Warning("the intruder fight finish reached point reward " +
                                       std::to_string(id) + " of event " + std::to_string(row->EventId) +
                                       ", which is not the fight's event");
                continue;
            }
            auto [name, code] =
                GetRewardNameAndResourceCode(row->RewardType, row->RewardId, cards, items, true);
            // The last argument marks the reward as reached. It is fixed to true here because the
            // server listed the id as reached, while CreateActiveEvent has to work the mark out
            // from the points.
            pointRewards.emplace_back(RewardTypeOf(row->RewardType), Event::RewardName(std::move(name)),
                                      Event::Quantity(row->RewardQuantity),
                                      Domain::ResourceCode(std::move(code)),
                                      Event::Point(row->RequiredEventPoint), true);
        }

        // The overflow marks arrive as numbers, and 1 alone counts as true. The event points are
        // passed as the change, the bonus and the new total, in that order.
        return Event::OutbreakFightResult(
            std::move(episodes), std::move(rewards), std::move(resultFighters), std::move(resultPlayer),
            reply.IsItemOverflow == 1, reply.IsCardOverflow == 1, std::move(pointRewards),
            Event::Point(reply.EventPoint.PointChange), Event::Point(reply.EventPoint.PointBonus),
            Event::Point(reply.EventPoint.TotalPoint));
    }

    // The registered attempt's teams as the start gave them, fought on the device.
    Platform::Task<IResult<Fight::GetAttackResultsResult>> GetOutbreakAttackResultsImpl() {
        // Works from the registered fight without asking the server, so it depends on an earlier
        // successful start.
        auto loading = m_eventCache.LoadOutbreakFight();
        const IResult<OutbreakFightPtr> loaded = co_await loading;
        if (const auto* failure = loaded.AsFailure()) {
            co_return Result::Failure<Fight::GetAttackResultsResult>(*failure);
        }
        const OutbreakFightPtr fight = loaded.AsSuccess()->Result();
        // The two teams are dereferenced just below, and a fight may exist without them, as the
        // ones made for display or after a cancel do. Such a fight is answered as unexpected.
        if (!fight || !fight->PlayerTeam() || !fight->EnemyTeam()) {
            co_return Result::Unexpected<Fight::GetAttackResultsResult>();
        }
        const IResult<std::vector<Fight::AttackResult>> played =
            Fight::FightSimulation::GetAttackResults(*fight->PlayerTeam(), *fight->EnemyTeam());
        // A failure of the simulation keeps its own cause instead of turning into an unexpected
        // result.
        if (const auto* failure = played.AsFailure()) {
            co_return Result::Failure<Fight::GetAttackResultsResult>(*failure);
        }
        Fight::GetAttackResultsResult result;
        result.SetAttackResults(played.AsSuccess()->Result());
        co_return Result::Success(std::move(result));
    }

    Platform::Task<IResult<Event::OutbreakFightResult>> FinishOutbreakFightImpl(
        bool isClear, std::vector<EnemyStatus> enemyStatuses, std::vector<Fighter::FighterId> yellFighters) {
        // The registered fight supplies what the caller does not pass: the hash key for the
        // request and the battle id for choosing the point rewards. Without a registered fight
        // nothing is sent.
        auto loading = m_eventCache.LoadOutbreakFight();
        const IResult<OutbreakFightPtr> loaded = co_await loading;
        if (const auto* failure = loaded.AsFailure()) {
            co_return Result::Failure<Event::OutbreakFightResult>(*failure);
        }
        const OutbreakFightPtr fight = loaded.AsSuccess()->Result();
        if (!fight) {
            co_return Result::Unexpected<Event::OutbreakFightResult>();
        }
        Messages::OutbreakBattleFinishPostRequest request;
        request.HashKey = fight->FightHashKey().Value();
        request.IsClear = isClear ? 1 : 0;
        std::vector<Messages::OutbreakBattleFinishPostRequest::EnemyStatusGetRequest> statuses;
        // The server takes whole hit points, so fractions are rounded to the nearest number and
        // exact halves to the even one: 12.5 is sent as 12 and 13.5 as 14. Each value goes out
        // with the number of its position, so the order of the list carries no meaning.
        for (const auto& [position, hp] : enemyStatuses) {
            statuses.push_back(
                {Fight::Position::Value(position),
                 static_cast<std::int32_t>(Platform::Text::Format::RoundHalfToEven(hp.Value()))});
        }
        request.EnemyStatuses = std::move(statuses);
        std::vector<std::int32_t> yells;
        for (const auto& id : yellFighters) {
            yells.push_back(id.Value());
        }
        request.YellFullFighterIds = std::move(yells);
        // Copied out as a plain number, so the function that later reads the reply needs no share
        // in the fight.
        const std::int32_t battleId = fight->Id().Value();
        // FinishResultOf runs once the reply is decoded and the master connection is there. This
        // coroutine does not empty the event cache itself, unlike SendAndForget.
        auto sent = ServerCall::PostWithMaster<Messages::OutbreakBattleFinishPostResponse>(
            m_httpClient, EndPoint::OutbreakBattle::Finish, request,
            [battleId](const Messages::OutbreakBattleFinishPostResponse& reply,
                       const DB::DatabaseHandle& master) { return FinishResultOf(reply, master, battleId); });
        co_return co_await sent;
    }

    // The reply and the master connection, awaited together; the event cache is emptied as soon as
    // the server has answered, whatever the answer.
    template <class TRequest>
    Platform::Task<std::pair<Platform::Net::WebResponse, DB::DatabaseHandle>> SendAndForget(
        std::string path, TRequest request) {
        // The request is serialized and sent before anything is awaited, and the database is
        // opened meanwhile, so the caller waits for the slower of the two and not for their sum.
        Platform::Task<Platform::Net::WebResponse> sent =
            m_httpClient.Post(std::move(path), Networking::JsonSerializer::Serialize(request));
        Platform::Task<DB::DatabaseHandle> master = DB::DBConnection::InstanceAsync();
        Platform::Task<void> both = Platform::Tasks::WhenAll(sent, master);
        co_await both;
        // Runs before the reply is decoded, so a refusal by the server empties the cache too. If
        // the await above throws, this line is not reached and the registered fight stays.
        m_eventCache.Dispose();
        // Both tasks have ended by now, so their results can be taken without a further wait.
        co_return std::pair(sent.Result(), master.Result());
    }

    // Gives the fight up and answers the player's points as they stand after the reply. They are
    // worked out from the recovery state in the reply and the recovery interval in the master
    // settings.
    Platform::Task<IResult<Domain::Player::FP>> RetireOutbreakFightImpl(Event::EventId id) {
        auto sending = SendAndForget(EndPoint::OutbreakBattle::Retire,
                                     Messages::OutbreakBattleRetirePostRequest{id.Value()});
        // Named members, not a structured binding: the lambda below captures the master handle.
        const auto answered = co_await sending;
        const auto& response = answered.first;
        const auto& master = answered.second;
        // The pair lives in this coroutine's frame, so the lambda may refer to the master handle
        // while the body is being decoded.
        co_return Networking::WebRequestExt::DeserializeBody<Messages::OutbreakBattleRetirePostResponse>(
            response, [&master](const Messages::OutbreakBattleRetirePostResponse& reply) {
                // The maximum with the overflow is the timer's own top, held at the gauge's range.
                const Domain::Player::FPRecoveryTimer timer(
                    ConfigNumber(master, DB::Master::ConfigKeys::BP_RECOVERY_SEC), reply.Bp.RecoveryTime,
                    reply.Bp.MaxPoint + reply.Bp.Overflow);
                // The points depend on the time left to recover, which is why they are asked of
                // the timer instead of being read from the reply.
                return timer.NowFP();
            });
    }

    // Cancels through the same steps as the retire, but answers the fight itself, rebuilt from the
    // reply's row and the master data.
    Platform::Task<IResult<OutbreakFightPtr>> CancelOutbreakFightImpl(Event::EventId id) {
        auto sending = SendAndForget(EndPoint::OutbreakBattle::Cancel,
                                     Messages::OutbreakBattleCancelPostRequest{id.Value()});
        // Named members, not a structured binding: the lambda below captures the master handle.
        const auto answered = co_await sending;
        const auto& response = answered.first;
        const auto& master = answered.second;
        co_return Networking::WebRequestExt::DeserializeBody<Messages::OutbreakBattleCancelPostResponse>(
            response, [&master](const Messages::OutbreakBattleCancelPostResponse& reply) {
                // Both teams are null: the answer describes the fight, such as its rank, stage and
                // end, and cannot be simulated.
                return CreateOutbreakFight(reply.OutbreakBattle,
                                           FindOutbreakBattle(master, reply.OutbreakBattle.BattleId), nullptr,
                                           nullptr);
            });
    }

    // ---- Events ----

    static std::vector<std::shared_ptr<const Event::IEvent>> AllEvents(const DB::DatabaseHandle& master) {
        // Converts the complete event table in row order; the two fetches below filter this list
        // by their own clocks and keep that order.
        std::vector<std::shared_ptr<const Event::IEvent>> events;
        for (const auto& row : *DB::Component::EventEx::FetchEvents(master)) {
            events.push_back(DB::Master::EventExt::Convert(*row));
        }
        return events;
    }

    // Started by the device's clock, ended ones included.
    static Platform::Task<IResult<Event::FetchValidEventsResult>> FetchValidEventsImpl(
        Platform::Task<DB::DatabaseHandle> connection) {
        const DB::DatabaseHandle master = co_await connection;
        // Taken once, so all events are measured against one moment. The end is not looked at,
        // which keeps finished events in the answer.
        const Platform::DateTime now = Platform::DateTime::Now();
        std::vector<std::shared_ptr<const Event::IEvent>> events;
        for (auto& event : AllEvents(master)) {
            if (event->StartAt().Value() <= now) {
                events.push_back(std::move(event));
            }
        }
        Event::FetchValidEventsResult result;
        result.SetEvents(std::move(events));
        co_return Result::Success(std::move(result));
    }

    // Running by the game clock, both ends included.
    static Platform::Task<IResult<Event::FetchOpenEventsResult>> FetchOpenEventsImpl(
        Platform::Task<DB::DatabaseHandle> connection) {
        const DB::DatabaseHandle master = co_await connection;
        // The clock differs from the one in FetchValidEventsImpl, so when the two clocks disagree,
        // an event may be in one answer and not in the other.
        const Platform::DateTime now = Domain::System::Datetime::Now();
        std::vector<std::shared_ptr<const Event::IEvent>> events;
        for (auto& event : AllEvents(master)) {
            // An event from 10:00 to 12:00 is open at exactly 10:00 and at exactly 12:00, and
            // closed one second later.
            if (event->StartAt().Value() <= now && now <= event->EndAt().Value()) {
                events.push_back(std::move(event));
            }
        }
        Event::FetchOpenEventsResult result;
        result.SetEvents(std::move(events));
        co_return Result::Success(std::move(result));
    }

    // Combines the event's master row, the player's standing from the reply and the event's point
    // rewards. The three queries for an active event go through here, so a change shows in each of
    // them.
    static std::shared_ptr<const Event::IActiveEvent> CreateActiveEvent(
        Event::EventId id, const EventMessages::EventIndexGetResponse& reply,
        const DB::DatabaseHandle& master) {
        const auto events = DB::Component::EventEx::FetchEvents(master);
        const auto found = std::find_if(events->begin(), events->end(),
                                        [&](const auto& event) { return event->EventId == id.Value(); });
        // The id comes from the caller, and an event the master data does not hold throws even
        // when the server has answered for it.
        if (found == events->end()) {
            throw Platform::InvalidOperationException("no master event " + std::to_string(id.Value()));
        }
        const auto event = DB::Master::EventExt::Convert(**found);
        const auto cards = DB::Component::CardExt::FetchCards(master);
        const auto items = DB::Component::ItemEx::FetchItems(master);
        std::vector<Event::PointReward> pointRewards;
        // The table covers the rewards of all events, so rows of other events are skipped; the
        // rest keep their table order.
        for (const auto& row : ReadAll<DB::Master::EventPointReward>(master)) {
            if (row.EventId != id.Value()) {
                continue;
            }
            // Strict, unlike in the finish: a card or item without a master row throws, and with
            // it the whole query faults.
            auto [name, code] = GetRewardNameAndResourceCode(row.RewardType, row.RewardId, cards, items);
            // Reaching the required points exactly is enough: with a total of 500, a reward at 500
            // is marked as reached and one at 501 is not.
            pointRewards.emplace_back(
                RewardTypeOf(row.RewardType), Event::RewardName(std::move(name)),
                Event::Quantity(row.RewardQuantity), Domain::ResourceCode(std::move(code)),
                Event::Point(row.RequiredEventPoint), reply.TotalEventPoint >= row.RequiredEventPoint);
        }
        // Stays empty when the reply holds no current fight, so a reader can tell no fight from a
        // fight that has run out.
        std::optional<Event::OutbreakEndAt> outbreakEndAt;
        if (reply.CurrentBattle) {
            outbreakEndAt = Event::OutbreakEndAt(reply.CurrentBattle->ExpireAt);
        }
        // The dates, type and resource code come from the master row, the rank and points from the
        // reply. A player without a rank yet is given the rank 0.
        return Event::ActiveEventFactory::Create(id, event->StartAt(), event->EndAt(), event->EventType(),
                                                 Event::Rank(reply.CurrentRank.value_or(0)),
                                                 Event::Point(reply.TotalEventPoint),
                                                 Event::Point(reply.NextTargetPoint), outbreakEndAt,
                                                 std::move(pointRewards), event->ResourceCode());
    }

    // Turns the entries of a ranking reply into users in reply order, with the picture code of
    // each user's leader card taken from the master cards. An absent list gives an empty ranking,
    // and an absent player name becomes an empty one.
    static std::vector<Event::RankingUser> RankingUsersOf(
        const EventMessages::EventRankingGetResponse& reply,
        const DB::Component::Rows<DB::Master::Card>& cards) {
        std::vector<Event::RankingUser> users;
        for (const auto& entry : reply.Ranking.value_or(
                 std::vector<EventMessages::EventRankingGetResponse::RankingGetResponse>{})) {
            const auto card = std::find_if(cards->begin(), cards->end(),
                                           [&](const auto& each) { return each->CardId == entry.CardId; });
            // One entry with an unknown card throws and so ends the whole ranking.
            if (card == cards->end()) {
                throw Platform::InvalidOperationException("the leader card " + std::to_string(entry.CardId) +
                                                          " of a ranking entry has no master row");
            }
            users.emplace_back(Event::Point(entry.TotalEventPoint), Event::Rank(entry.Rank),
                               Domain::Player::Name(entry.PlayerName.value_or(std::string())),
                               Domain::Player::Rank(entry.PlayerRank),
                               Domain::ResourceCode((*card)->ResourceCode));
        }
        return users;
    }

    Platform::Task<IResult<Event::FindActiveEventAndRankingByIdResult>> FindActiveEventAndRankingByIdImpl(
        Event::EventId id) {
        // Loaded before the requests go out, since the ranking around the player is asked for with
        // the stored user hash. A save file that fails to load ends the call before the server is
        // contacted.
        auto loading = m_savedataConnenction.Load();
        const SaveData::Data data = co_await loading;
        const std::string userId = data.UserHash.value_or(std::string());
        // All three go out together; they are decoded in this order, so the first failure wins.
        Platform::Task<Platform::Net::WebResponse> index =
            m_httpClient.Get(EndPoint::Event::OutbreakBattle(id.Value()));
        // The two ranking requests use the same endpoint: without a user it is asked for the top,
        // and with the user's hash for the places around the player.
        Platform::Task<Platform::Net::WebResponse> top =
            m_httpClient.Get(EndPoint::Event::Ranking(id.Value(), std::nullopt));
        Platform::Task<Platform::Net::WebResponse> around =
            m_httpClient.Get(EndPoint::Event::Ranking(id.Value(), userId));
        Platform::Task<DB::DatabaseHandle> connection = DB::DBConnection::InstanceAsync();
        Platform::Task<void> all = Platform::Tasks::WhenAll(index, top, around, connection);
        // The tasks are all started by now, so this waits for the slowest of them. After it, the
        // results can be taken in any order.
        co_await all;
        const DB::DatabaseHandle master = connection.Result();
        const auto cards = DB::Component::CardExt::FetchCards(master);

        // The identity passes the decoded reply through unchanged; it is converted later, when all
        // the replies are known to be good.
        const auto indexReply =
            Networking::WebRequestExt::DeserializeBody<EventMessages::EventIndexGetResponse>(
                index.Result(), ServerCall::Identity{});
        if (const auto* failure = indexReply.AsFailure()) {
            co_return Result::Failure<Event::FindActiveEventAndRankingByIdResult>(*failure);
        }
        const auto topReply =
            Networking::WebRequestExt::DeserializeBody<EventMessages::EventRankingGetResponse>(
                top.Result(), ServerCall::Identity{});
        if (const auto* failure = topReply.AsFailure()) {
            co_return Result::Failure<Event::FindActiveEventAndRankingByIdResult>(*failure);
        }
        const auto aroundReply =
            Networking::WebRequestExt::DeserializeBody<EventMessages::EventRankingGetResponse>(
                around.Result(), ServerCall::Identity{});
        if (const auto* failure = aroundReply.AsFailure()) {
            co_return Result::Failure<Event::FindActiveEventAndRankingByIdResult>(*failure);
        }
        Event::FindActiveEventAndRankingByIdResult result;
        // Built after the three failure checks, so a failed ranking is answered as a failure
        // before any conversion can throw.
        result.SetActiveEvent(CreateActiveEvent(id, indexReply.AsSuccess()->Result(), master));
        // Both rankings use the same card rows fetched above. The top list goes first and the one
        // around the player second, and swapping them would still compile.
        result.SetRanking(
            Event::RankingFactory::Create(RankingUsersOf(topReply.AsSuccess()->Result(), cards),
                                          RankingUsersOf(aroundReply.AsSuccess()->Result(), cards)));
        co_return Result::Success(std::move(result));
    }

    Platform::Task<IResult<Event::FindActiveEventAndRankingRewardsByIdResult>>
    FindActiveEventAndRankingRewardsByIdImpl(Event::EventId id) {
        // Here the save file is not needed, so the two requests and the database opening start at
        // once and are awaited together.
        Platform::Task<Platform::Net::WebResponse> index =
            m_httpClient.Get(EndPoint::Event::OutbreakBattle(id.Value()));
        Platform::Task<Platform::Net::WebResponse> border =
            m_httpClient.Get(EndPoint::Event::RankingRewardBorder(id.Value()));
        Platform::Task<DB::DatabaseHandle> connection = DB::DBConnection::InstanceAsync();
        Platform::Task<void> all = Platform::Tasks::WhenAll(index, border, connection);
        co_await all;
        const DB::DatabaseHandle master = connection.Result();
        const auto ranges = DB::Component::EventRankingRewardRangeEx::FetchEventRankingRewardRanges(master);
        const auto items = DB::Component::ItemEx::FetchItems(master);
        const auto cards = DB::Component::CardExt::FetchCards(master);

        const auto indexReply =
            Networking::WebRequestExt::DeserializeBody<EventMessages::EventIndexGetResponse>(
                index.Result(), ServerCall::Identity{});
        // The event reply is checked before the border reply, so when both have failed, the caller
        // gets the failure of the event.
        if (const auto* failure = indexReply.AsFailure()) {
            co_return Result::Failure<Event::FindActiveEventAndRankingRewardsByIdResult>(*failure);
        }
        const auto borderReply =
            Networking::WebRequestExt::DeserializeBody<EventMessages::EventRankingRewardBorderGetResponse>(
                border.Result(), ServerCall::Identity{});
        if (const auto* failure = borderReply.AsFailure()) {
            co_return Result::Failure<Event::FindActiveEventAndRankingRewardsByIdResult>(*failure);
        }
        std::vector<Event::RankingReward> rankingRewards;
        for (const auto& entry : borderReply.AsSuccess()->Result().RankingRewards.value_or(
                 std::vector<
                     EventMessages::EventRankingRewardBorderGetResponse::RankingRewardGetResponse>{})) {
            // The reply carries the borders as they stand now, and the master range with the same
            // id carries the rewards, the share and the grade.
            const auto range = std::find_if(ranges->begin(), ranges->end(), [&](const auto& each) {
                return each->EventRankingRewardRangeId == entry.EventRankingRewardRangeId;
            });
            // A range missing from the master data throws, since its rewards and grade would be
            // unknown.
            if (range == ranges->end()) {
                throw Platform::InvalidOperationException("no ranking reward range " +
                                                          std::to_string(entry.EventRankingRewardRangeId));
            }
            std::vector<Event::Reward> rewards;
            // The rewards keep the order of the master range and are looked up strictly, so a card
            // or item without a row throws.
            for (const auto& reward : (*range)->EventRankingRewards) {
                auto [name, code] =
                    GetRewardNameAndResourceCode(reward->RewardType, reward->RewardId, cards, items);
                rewards.emplace_back(RewardTypeOf(reward->RewardType), Event::RewardName(std::move(name)),
                                     Event::Quantity(reward->RewardQuantity),
                                     Domain::ResourceCode(std::move(code)));
            }
            // Absent borders and ranks become 0. The master data stores the share in tenths of a
            // percent: 25 becomes 2.5. Dividing as a float keeps that fraction, which a
            // whole-number division would cut to 2.
            rankingRewards.emplace_back(
                Event::Point(entry.BorderPoint.value_or(0)), Event::Rank(entry.LowerRank.value_or(0)),
                Event::Rank(entry.UpperRank.value_or(0)),
                Event::TopPercent(static_cast<float>((*range)->RewardRange) / 10.0F),
                Domain::ValueObject::Enumeration::CreateBy<Platform::InvalidOperationException>(
                    (*range)->RewardGrade, Grades),
                std::move(rewards));
        }
        Event::FindActiveEventAndRankingRewardsByIdResult result;
        result.SetActiveEvent(CreateActiveEvent(id, indexReply.AsSuccess()->Result(), master));
        result.SetRankingRewards(std::move(rankingRewards));
        co_return Result::Success(std::move(result));
    }

    // The three references are borrowed, not owned: the objects behind them have to live as long
    // as this repository. Holder passes the shared instances of each.
    Networking::IHttpClient& m_httpClient;
    Cache::EventCache::EventCacheImpl& m_eventCache;
    SaveData::ISaveDataConnection& m_savedataConnenction;
};

namespace {

// Instance and SetForTesting both go through this one static holder, so a replacement set by a
// test is seen by later calls of Instance. The lambda tells it how to build the real repository
// from the shared client, cache and save-file connection.
LazyInstance<Event::IRepository>& Holder() {
    static LazyInstance<Event::IRepository> instance("EventRepository", [] {
        return std::make_shared<EventRepository::EventRepositoryImpl>(
            Networking::VRDAServerHttpClientWithAuth::Instance(), Cache::EventCache::Instance(),
            SaveData::SaveDataConnection::Instance());
    });
    return instance;
}

}  // namespace

Event::IRepository& EventRepository::Instance() {
    return Holder().Get();
}

// Passes the pointer on to the holder and returns the holder's answer, without building a
// repository here.
Event::IRepository* EventRepository::SetForTesting(Event::IRepository* replacement) {
    return Holder().SetForTesting(replacement);
}

}  // namespace VRDA::Infrastructure::Repository
