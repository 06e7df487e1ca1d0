/*
 * Runs a fight from the list to its result: it lists the battles the server offers, starts one,
 * reports how it ended, and answers questions about support cards and fight speed. Server replies
 * mostly carry ids and numbers, which are joined with rows of the master database to build domain
 * objects. A start posts to the server, builds both teams from the reply and registers the fight
 * in the fight cache. Finish, the attack results and the fighting fighters load their fight from
 * that cache and pass on its failure, so they depend on an earlier start having registered one.
 * The fight speed alone goes through the save data and involves neither server nor cache.
 */
#include "infrastructure/repository/FightRepository.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/card/Attribute.h"
#include "domain/fight/EnemyFighterFactory.h"
#include "domain/fight/EnemyTeamFactory.h"
#include "domain/fight/FightFactory.h"
#include "domain/fight/PlayerTeamFactory.h"
#include "domain/fight/fighter/Power.h"
#include "domain/mycard/Awakening.h"
#include "domain/player/GaugeExt.h"
#include "domain/story/State.h"
#include "domain/system/Datetime.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/BattleEx.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/SupportSkill.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Battle.h"
#include "infrastructure/net/endpoint/Team.h"
#include "infrastructure/protocol/Battle/BattleFinishPostRequest.h"
#include "infrastructure/protocol/Battle/BattleFinishPostResponse.h"
#include "infrastructure/protocol/Battle/BattleListGetResponse.h"
#include "infrastructure/protocol/Battle/BattleStartPostRequest.h"
#include "infrastructure/protocol/Battle/BattleStartPostResponse.h"
#include "infrastructure/protocol/Team/TeamSupportGetResponse.h"
#include "infrastructure/repository/FightSetUp.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/FightCache.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace VRDA::Infrastructure::Repository {

namespace Fight = Domain::Fight;
namespace Fighter = Domain::Fighter;
namespace Messages = Networking::API::Protocol::Battle;
namespace EndPoint = Networking::API::EndPoint;
using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::ErrorCode;
using Position = Fight::Position::IType;

// The public overrides are plain functions that hand over to private coroutines or to ServerCall.
// The non-static coroutines reach the members through this after they resume, so the object must
// outlive each task it has handed out.
class FightRepository::FightRepositoryImpl final : public Fight::IRepository {
public:
    FightRepositoryImpl(Networking::IHttpClient& httpClient, Fight::ICache& fightCache,
                        SaveData::ISaveDataConnection& saveDataConnection)
        : m_httpClient(httpClient), m_fightCache(fightCache), m_saveDataConnection(saveDataConnection) {}

    Platform::Task<IResult<Fight::FetchAllFightsResult>> FetchAllFights() override {
        return FetchAllFightsImpl();
    }

    // An id that the master data lacks throws, while a battle of another weekday comes back as a
    // failure result. In both cases nothing has been posted to the server.
    Platform::Task<IResult<Fight::StartResult>> GetFightStartData(Fight::FightId fightId,
                                                                  Domain::Team::TeamNumber teamNum) override {
        return GetFightStartDataImpl(fightId, teamNum);
    }

    // The yells are slots, not fighter ids; YellList translates them against the cached player
    // team. The vector is moved into the coroutine's own parameter, so the caller need not keep it
    // alive.
    Platform::Task<IResult<Fight::FinishResult>> Finish(bool isClear,
                                                        std::vector<Position> yellFighters) override {
        return FinishImpl(isClear, std::move(yellFighters));
    }

    // The results come from the fight object in the cache; no request is sent.
    Platform::Task<IResult<Fight::GetAttackResultsResult>> GetAttackResults() override {
        return GetAttackResultsImpl();
    }

    // Needs no master data, because the reply already holds the card ids. They keep the order of
    // the reply, and an absent card list gives a successful, empty answer.
    Platform::Task<IResult<Fight::GetSupportCardUIdsResult>> GetSupportCardUIds(
        Domain::Team::TeamNumber teamNum) override {
        return ServerCall::Get<Networking::API::Protocol::Team::TeamSupportGetResponse>(
            m_httpClient, EndPoint::Team::Support(std::to_string(teamNum.Value())),
            [](Networking::API::Protocol::Team::TeamSupportGetResponse reply) {
                std::vector<Domain::MyCard::CardId> ids;
                for (const auto& card :
                     reply.Cards.value_or(std::vector<Networking::API::Protocol::Row::RCardInfoRow>{})) {
                    ids.emplace_back(card.CardUid);
                }
                Fight::GetSupportCardUIdsResult result;
                result.SetCardIds(std::move(ids));
                return result;
            });
    }

    // The database connection is requested here and awaited inside the coroutine. The cards are
    // taken by value, so they stay valid across that wait.
    Platform::Task<IResult<Fight::GetSupportUpRatiosResult>> GetSupportUpRatios(
        std::vector<std::shared_ptr<const Domain::MyCard::ICard>> cards) override {
        return GetSupportUpRatiosImpl(std::move(cards), DB::DBConnection::InstanceAsync());
    }

    Platform::Task<IResult<std::vector<Fighter::FighterId>>> GetFightingFighters() override {
        return GetFightingFightersImpl();
    }

    // The bool in a successful answer is the stored setting, so false means the faster speed is
    // off, not that saving failed.
    Platform::Task<IResult<bool>> SetFightSpeed(bool isFaster) override {
        return SetFightSpeedImpl(isFaster);
    }

    Platform::Task<IResult<bool>> GetFightSpeed() override { return GetFightSpeedImpl(); }

private:
    // A fight of the list: its master battle with the server's clear state, and a preview of the
    // enemy team (the first three enemy statuses by number) without attacks, buffs or weights.
    static std::shared_ptr<const Fight::IFight> ListedFight(const DB::Master::Battle& battle,
                                                            std::int32_t clearState) {
        // A copy, since the master row is const and must keep its own order; only the pointers are
        // copied, not the statuses.
        std::vector<std::shared_ptr<const DB::Master::BattleEnemyStatus>> statuses =
            battle.BattleEnemyStatuses;
        // The preview depends on Num, not on the order of the rows: statuses numbered 4, 2, 1, 3
        // give the preview 1, 2, 3, and 4 is left out. Equal numbers keep their row order.
        std::stable_sort(statuses.begin(), statuses.end(),
                         [](const auto& left, const auto& right) { return left->Num < right->Num; });
        // Must come before the loop below, which reads indexes 0 to 2 unchecked. ListFights does
        // not catch the exception, so a single offered battle with too few enemies stops the whole
        // list from being built.
        if (statuses.size() < 3) {
            throw Platform::InvalidOperationException("fight " + std::to_string(battle.BattleId) +
                                                      " has fewer than three enemies");
        }
        std::vector<std::shared_ptr<const Fight::IEnemyFighter>> preview;
        for (std::size_t i = 0; i < 3; ++i) {
            preview.push_back(PreviewEnemy(*statuses[i], FightSetUp::EnemyPositions()[i]));
        }
        // A listed fight is for display: its key is empty because the hash key comes with the
        // start reply, and its player team is null, so code that receives a listed fight must not
        // dereference PlayerTeam(). The clear state and the weekday are cast as they are, which
        // requires the enum values to equal the numbers of the server and the master data.
        return Fight::FightFactory::Create({
            .id = Fight::FightId(battle.BattleId),
            .key = Fight::FightHashKey(std::string()),
            .type = Fight::Type::ByDayOfTheWeek,
            .stage = FightSetUp::CreateStage(battle.BattleId, battle.Attribute, battle.ResourceCode),
            .consumedFp = Domain::Player::FPConsume(),
            .status = static_cast<Fight::State>(clearState),
            .difficultly = Fight::Difficulty::CreateBy(battle.Difficulty),
            .playerTeam = nullptr,
            .enemyTeam = Fight::EnemyTeamFactory::Create(preview[0], preview[1], preview[2]),
            .recommendRank = Fighter::Rank(battle.RecommendRank),
            .playerAcquiredExp = Domain::Player::Exp(battle.AddPlayerExp),
            .fighterAcquiredExp = Domain::PlayableFighter::Exp(battle.AddFighterExp),
            .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(battle.AddFighterFavorite),
            .dayType = static_cast<Fight::DayOfTheWeek>(battle.Weekday),
            .dropItems = FightSetUp::DropItems(battle.StageRewardLots),
            .resourceCode = Domain::ResourceCode(battle.ResourceCode),
        });
    }

    // The preview has no slot of its own; the enemy takes the slot of its place in the preview.
    static std::shared_ptr<const Fight::IEnemyFighter> PreviewEnemy(
        const DB::Master::BattleEnemyStatus& status, Position slot) {
        // The name and the character type below are read through this pointer, so a status without
        // its joined enemy row has to stop here.
        if (!status.Enemy) {
            throw Platform::NullReferenceException("an enemy status of the fight has no enemy");
        }
        // Used for both the current and the maximum hit points, so a previewed enemy appears at
        // full health.
        const Fighter::HP hp(static_cast<float>(status.Hp));
        // The four attacks stay null and the random map empty, so this fighter can be shown but
        // has nothing to attack with. The name serves as the full name too.
        return Fight::EnemyFighterFactory::Create({
            .id = Fighter::FighterId(status.EnemyId),
            .name = Fighter::Name(status.Enemy->EnemyName),
            .fullName = Fighter::Name(status.Enemy->EnemyName),
            .rank = Fighter::Rank(status.Rank),
            .hp = hp,
            .attack = Fighter::Attack(status.Atk),
            .agility = Fighter::Agility(status.Agi),
            .attackRate = Fight::StatusEffect::AttackRate(100),
            .defenseRate = Fight::StatusEffect::DefenseRate(100),
            .normal1 = nullptr,
            .normal2 = nullptr,
            .skill1 = nullptr,
            .skill2 = nullptr,
            .position = slot,
            .maxHP = hp,
            .power = Fight::Fighter::Power(0),
            .specialSkillId = Domain::Card::SpecialSkillId(status.SpecialSkillId),
            .specialSkillScope = static_cast<Domain::Card::SpecialSkillScope>(status.SpecialSkillEffectArea),
            .specialSkillPower = Domain::Card::SpecialSkillPower(status.SpecialSkillEffectValue),
            .enemyCharacterType = static_cast<Fight::EnemyCharacterType>(status.Enemy->EnemyCharactorType),
            .attribute = Domain::Card::Attribute::CreateBy(status.Attribute),
            .buff = Fight::StatusEffect::Buff::Default(),
            .attackRandomMap = {},
        });
    }

    // Keeps the master battles that the server offers. The order is that of the master data, not
    // of the reply: with master battles 1, 2, 3 and a reply of 3, 1, 9 the list is 1, 3. Battle 9
    // is dropped silently, having no master row, and an id that the reply repeats is listed once
    // per repetition.
    static Fight::FetchAllFightsResult ListFights(const Messages::BattleListGetResponse& reply,
                                                  const DB::DatabaseHandle& master) {
        const auto offered =
            reply.Battles.value_or(std::vector<Messages::BattleListGetResponse::BattleGetResponse>{});
        std::vector<std::shared_ptr<const Fight::IFight>> fights;
        for (const auto& battle : *DB::Component::BattleEx::FetchBattles(master)) {
            for (const auto& each : offered) {
                if (each.BattleId == battle->BattleId) {
                    fights.push_back(ListedFight(*battle, each.ClearState));
                }
            }
        }
        Fight::FetchAllFightsResult result;
        result.SetFights(std::move(fights));
        return result;
    }

    Platform::Task<IResult<Fight::FetchAllFightsResult>> FetchAllFightsImpl() {
        auto sent = ServerCall::GetWithMaster<Messages::BattleListGetResponse>(
            m_httpClient, EndPoint::Battle::List, &FightRepositoryImpl::ListFights);
        co_return co_await sent;
    }

    // The fight set-up over the start reply: both teams built and buffed, the stage, the drops.
    static Fight::StartResult SetUp(const Messages::BattleStartPostResponse& reply,
                                    const DB::Master::Battle& battle,
                                    const DB::Component::Rows<DB::Master::Card>& cards,
                                    const DB::Component::Rows<DB::Master::Fighter>& fighters,
                                    Domain::Team::TeamNumber teamNum) {
        // Both teams are built from this one set of buffs, so it has to exist, and be complete,
        // before the first fighter is created.
        FightSetUp::Buffs buffs = FightSetUp::CreateBuffs(reply.SupportSkillEffectValue);
        std::vector<FightSetUp::Ally> allies;
        for (const auto& ally :
             reply.Allies.value_or(std::vector<Messages::BattleStartPostResponse::AllyPostResponse>{})) {
            allies.push_back(FightSetUp::AllyOf(ally));
        }
        std::vector<FightSetUp::Enemy> enemies;
        for (const auto& enemy :
             reply.Enemies.value_or(std::vector<Messages::BattleStartPostResponse::EnemyPostResponse>{})) {
            enemies.push_back(FightSetUp::EnemyOf(enemy));
        }
        // Gives each ally and enemy its slot. The fighters are created from these pairs and later
        // looked up by the same slots.
        const auto pairedAllies = FightSetUp::Pair(allies, FightSetUp::AllyPositions());
        const auto pairedEnemies = FightSetUp::Pair(enemies, FightSetUp::EnemyPositions());

        FightSetUp::CardList cardList = FightSetUp::CreateCardList(pairedAllies, cards);
        // Has to stand between the card list, which it reads from, and the two calls that create
        // the fighters, which take the same buffs. Moved below them, anything it changes in the
        // buffs would come too late for the teams.
        FightSetUp::ApplyPassiveSkills(cardList, buffs);
        const auto players =
            FightSetUp::CreatePlayerFighters(pairedAllies, cards, fighters, battle.Attribute, buffs);
        // The statuses are handed over whole and unsorted, unlike in the preview; which enemies
        // fight is decided by the reply, not by the first three numbers.
        const auto opponents =
            FightSetUp::CreateEnemyFighters(pairedEnemies, battle.BattleEnemyStatuses, buffs);

        // Leader, second and third are picked by slot rather than by index, so the order of the
        // players vector does not matter here.
        auto playerTeam = Fight::PlayerTeamFactory::Create(
            teamNum, FightSetUp::At(players, Position::PlayerLeader),
            FightSetUp::At(players, Position::PlayerSecond), FightSetUp::At(players, Position::PlayerThird));
        auto enemyTeam = Fight::EnemyTeamFactory::Create(FightSetUp::At(opponents, Position::EnemyLeader),
                                                         FightSetUp::At(opponents, Position::EnemySecond),
                                                         FightSetUp::At(opponents, Position::EnemyThird));
        // The id and the hash key come from the reply, the stage and the gains from the master
        // row. The key matters later, because FinishImpl sends it back to name the fight; an
        // absent key becomes an empty string. Unlike the listed fight, this one gets no clear
        // state.
        auto fight = Fight::FightFactory::CreateNew({
            .id = Fight::FightId(reply.BattleId),
            .key = Fight::FightHashKey(reply.BattleHashKey.value_or(std::string())),
            .type = Fight::Type::ByDayOfTheWeek,
            .stage = FightSetUp::CreateStage(battle.BattleId, battle.Attribute, battle.ResourceCode),
            .consumedFp = Domain::Player::FPConsume(),
            .difficultly = Fight::Difficulty::CreateBy(battle.Difficulty),
            .playerTeam = std::move(playerTeam),
            .enemyTeam = std::move(enemyTeam),
            .recommendRank = Fighter::Rank(battle.RecommendRank),
            .playerAcquiredExp = Domain::Player::Exp(battle.AddPlayerExp),
            .fighterAcquiredExp = Domain::PlayableFighter::Exp(battle.AddFighterExp),
            .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(battle.AddFighterFavorite),
            .dayType = static_cast<Fight::DayOfTheWeek>(battle.Weekday),
            .dropItems = FightSetUp::DropItems(battle.StageRewardLots),
            .resourceCode = Domain::ResourceCode(battle.ResourceCode),
        });

        Fight::StartResult result;
        // The card list may be moved only now, as the passive skills needed it above.
        result.SetCardList(std::move(cardList));
        result.SetFight(std::move(fight));
        return result;
    }

    // All checks on the master data precede the post, so a start that cannot be set up for want of
    // a battle row, or that falls on the wrong day, never reaches the server.
    Platform::Task<IResult<Fight::StartResult>> GetFightStartDataImpl(Fight::FightId fightId,
                                                                      Domain::Team::TeamNumber teamNum) {
        const DB::DatabaseHandle master = DB::Connection::Master();
        const auto fighters = DB::Component::FighterExt::FetchFighters(master);
        const auto battles = DB::Component::BattleEx::FetchBattles(master);
        const auto found = std::find_if(battles->begin(), battles->end(), [&](const auto& battle) {
            return battle->BattleId == fightId.Value();
        });
        if (found == battles->end()) {
            throw Platform::InvalidOperationException("no master fight " + std::to_string(fightId.Value()));
        }
        const std::shared_ptr<const DB::Master::Battle> battle = *found;
        // Compares weekdays, not dates: a Monday battle can be started on any Monday, and on a
        // Tuesday it returns this failure without a request.
        if (battle->DayOfWeek() != Domain::System::Datetime::Now().DayOfWeek()) {
            co_return Result::Failure<Fight::StartResult>(ErrorCode::E21003001);
        }
        const auto cards = DB::Component::CardExt::FetchCards(master);

        // The lambda refers to battle, cards and fighters by reference. They live in this
        // coroutine's frame, which stays alive while the task is awaited below; the task must not
        // be handed out of this function with those captures.
        auto sent = ServerCall::Post<Messages::BattleStartPostResponse>(
            m_httpClient, EndPoint::Battle::BattleStart,
            Messages::BattleStartPostRequest{fightId.Value(), teamNum.Value()},
            [&battle, &cards, &fighters, teamNum](Messages::BattleStartPostResponse reply) {
                return SetUp(reply, *battle, cards, fighters, teamNum);
            });
        const IResult<Fight::StartResult> started = co_await sent;
        // A failed call is passed on unchanged, and the cache is left as it was.
        const auto* success = started.AsSuccess();
        if (!success) {
            co_return started;
        }
        // Awaited before success is reported, so a caller that sees a success can go straight on
        // to Finish or GetAttackResults. If registering fails, the caller gets that failure,
        // although the server has already accepted the start.
        auto registering = m_fightCache.Register(success->Result().Fight());
        const IResult<std::shared_ptr<const Fight::IFight>> registered = co_await registering;
        if (const auto* failure = registered.AsFailure()) {
            co_return Result::Failure<Fight::StartResult>(*failure);
        }
        co_return started;
    }

    // The fighters of the player team whose slot is among the yells, in team order, once per yell.
    static std::vector<std::int32_t> YellList(const Fight::IFight& fight,
                                              const std::vector<Position>& yellFighters) {
        std::vector<std::int32_t> yell;
        // The team is the outer loop, so its order wins over that of the yells: yells for third
        // and leader give the leader's id first if the team lists the leader first. Two yells for
        // the leader give that id twice, and a slot no team member holds adds nothing.
        for (const auto& fighter : fight.PlayerTeam()->Fighters()) {
            for (Position position : yellFighters) {
                if (Fight::Position::Value(fighter->Position()) == Fight::Position::Value(position)) {
                    yell.push_back(fighter->Id().Value());
                }
            }
        }
        return yell;
    }

    // What the server granted, joined with the master rows. The server has committed the finish by
    // now: an absent list reads as empty, and an opened story the master data lacks is logged and
    // left out rather than losing the rest of the result.
    static Fight::FinishResult FinishResultOf(const Messages::BattleFinishPostResponse& reply,
                                              const DB::DatabaseHandle& master) {
        Fight::FinishResult result;

        std::vector<std::shared_ptr<const Domain::Story::IEpisode>> episodes;
        // Opened stories keep the order of the reply, whereas the cards and items below follow the
        // order of the master data.
        const auto storySets = DB::Component::StoryPartExt::FetchStorySets(master);
        for (const auto& story :
             reply.Stories.value_or(std::vector<Messages::BattleFinishPostResponse::StoryPostResponse>{})) {
            const auto set = std::find_if(storySets->begin(), storySets->end(), [&](const auto& each) {
                return each.Story()->StoryId == story.StoryId;
            });
            if (set == storySets->end()) {
                Platform::Log::Warning("the fight finish opened story " + std::to_string(story.StoryId) +
                                       ", which the master data does not hold");
                continue;
            }
            // The state is fixed to New for each opened story; it is not read from the reply.
            episodes.push_back(set->ConvertEpisode(Domain::Story::State::New));
        }
        result.SetEpisodes(std::move(episodes));

        // Cards and items arrive in one mixed list, which is walked once for each kind. A reward
        // of another type, or one whose id has no master row, appears in neither result and is not
        // logged.
        const auto rewards =
            reply.Rewards.value_or(std::vector<Messages::BattleFinishPostResponse::RewardPostResponse>{});
        std::vector<Fight::FinishResult::CardReward> cardRewards;
        for (const auto& card : *DB::Component::CardExt::FetchCards(master)) {
            for (const auto& reward : rewards) {
                // The type has to be checked along with the id, because a card and an item may
                // share a number. For a card reward with id 7, change 2 and bonus 1, card 7 is
                // added with quantity 2 and bonus quantity 1; the two are kept apart, not summed.
                if (reward.RewardType == REWARD_CARD && reward.RewardId == card->CardId) {
                    Fight::FinishResult::CardReward won;
                    won.SetCard(DB::Master::CardExt::Convert(*card, 0, false));
                    won.SetQuantity(Domain::Reward::Quantity(reward.RewardChange));
                    won.SetBounsQuantity(Domain::Reward::Quantity(reward.RewardBonus));
                    cardRewards.push_back(std::move(won));
                }
            }
        }
        result.SetCards(std::move(cardRewards));

        std::vector<Fight::FinishResult::ItemReward> itemRewards;
        for (const auto& item : *DB::Component::ItemEx::FetchItems(master)) {
            for (const auto& reward : rewards) {
                // Same join as for the cards. Two rewards for the same item stay two entries and
                // are not merged.
                if (reward.RewardType == REWARD_ITEM && reward.RewardId == item->ItemId) {
                    Fight::FinishResult::ItemReward won;
                    won.SetItem(DB::Master::ItemExt::Convert(*item));
                    won.SetQuantity(Domain::Reward::Quantity(reward.RewardChange));
                    won.SetBounsQuantity(Domain::Reward::Quantity(reward.RewardBonus));
                    itemRewards.push_back(std::move(won));
                }
            }
        }
        result.SetItems(std::move(itemRewards));

        // Total, before, change and bonus are copied as the server reports them. Nothing is
        // recomputed here, so the server alone answers for the figures adding up.
        result.SetPlayerExpTotal(Domain::Player::Exp(reply.User.ExpTotal));
        result.SetPlayerExpBefore(Domain::Player::Exp(reply.User.ExpBefore));
        result.SetPlayerExp(Domain::Player::Exp(reply.User.ExpChange));
        result.SetPlayerExpBonus(Domain::Player::Exp(reply.User.ExpBonus));

        // No master lookup is needed, so each fighter of the reply gets an entry, in reply order.
        // Match entries by fighter id, since nothing here ties their order to the team's slots.
        std::vector<Fight::FinishResult::FighterInfo> infos;
        for (const auto& fighter : reply.Fighters.value_or(
                 std::vector<Messages::BattleFinishPostResponse::FighterPostResponse>{})) {
            Fight::FinishResult::FighterInfo info;
            info.SetFighterExp(Domain::PlayableFighter::Exp(fighter.ExpChange));
            info.SetFighterBonusExp(Domain::PlayableFighter::Exp(fighter.ExpBonus));
            info.SetFighterExpTotal(Domain::PlayableFighter::Exp(fighter.ExpTotal));
            info.SetFighterExpBefore(Domain::PlayableFighter::Exp(fighter.ExpBefore));
            info.SetFavoriteBonus(Domain::Training::Intimacy(fighter.FavoriteBonus));
            info.SetFavoritechange(Domain::Training::Intimacy(fighter.FavoriteChange));
            info.SetFighterId(Fighter::FighterId(fighter.FighterId));
            infos.push_back(std::move(info));
        }
        result.SetFighterInfos(std::move(infos));
        // One flag covers both kinds: it is set as soon as either items or cards overflowed, and
        // does not tell which.
        result.SetIsSendToBox(reply.IsItemOverflow == OVERFLOW || reply.IsCardOverflow == OVERFLOW);
        return result;
    }

    // The cached fight is only read, not removed, so it can still be loaded after the finish. If
    // loading fails, that failure is returned and nothing is posted.
    Platform::Task<IResult<Fight::FinishResult>> FinishImpl(bool isClear,
                                                            std::vector<Position> yellFighters) {
        auto loading = m_fightCache.Load();
        const IResult<std::shared_ptr<const Fight::IFight>> loaded = co_await loading;
        if (const auto* failure = loaded.AsFailure()) {
            co_return Result::Failure<Fight::FinishResult>(*failure);
        }
        const std::shared_ptr<const Fight::IFight> fight = loaded.AsSuccess()->Result();
        Messages::BattleFinishPostRequest request;
        // The request sets no battle id; this key from the start reply is what identifies the
        // fight to the server.
        request.HashKey = fight->FightHashKey().Value();
        request.IsClear = isClear ? FIGHT_WIN : FIGHT_LOSE;
        request.Yell = YellList(*fight, yellFighters);
        // FinishResultOf needs the master database to turn the granted ids into stories, cards and
        // items, hence the variant of the call that supplies it.
        auto sent = ServerCall::PostWithMaster<Messages::BattleFinishPostResponse>(
            m_httpClient, EndPoint::Battle::BattleFinish, request, &FightRepositoryImpl::FinishResultOf);
        co_return co_await sent;
    }

    Platform::Task<IResult<Fight::GetAttackResultsResult>> GetAttackResultsImpl() {
        auto loading = m_fightCache.Load();
        const IResult<std::shared_ptr<const Fight::IFight>> loaded = co_await loading;
        if (const auto* failure = loaded.AsFailure()) {
            co_return Result::Failure<Fight::GetAttackResultsResult>(*failure);
        }
        // A second source of failure besides the cache: the fight itself can answer with one, and
        // it is passed on in the same way.
        const IResult<std::vector<Fight::AttackResult>> played =
            loaded.AsSuccess()->Result()->GetAttackResults();
        if (const auto* failure = played.AsFailure()) {
            co_return Result::Failure<Fight::GetAttackResultsResult>(*failure);
        }
        Fight::GetAttackResultsResult result;
        result.SetAttackResults(played.AsSuccess()->Result());
        co_return Result::Success(std::move(result));
    }

    // Static, so it touches no member; all it needs arrives by value and lives in the coroutine
    // frame.
    static Platform::Task<IResult<Fight::GetSupportUpRatiosResult>> GetSupportUpRatiosImpl(
        std::vector<std::shared_ptr<const Domain::MyCard::ICard>> cards,
        Platform::Task<DB::DatabaseHandle> connection) {
        const DB::DatabaseHandle master = co_await connection;
        // Read once, ahead of the loops, which go through the rows again for each matching card.
        const std::vector<DB::Master::SupportSkill> supportSkills =
            DB::Master::SupportSkill::Map().ReadAll(DB::Component::RequireDatabase(master));
        std::vector<Fight::SupportUpRatio> ratios;
        // Ratios come out in master card order, not in the order of the cards passed in: for owned
        // cards 20 and 10 with master rows 10, 20, the ratio of card 10 comes first. Callers
        // cannot pair cards and ratios by index.
        for (const auto& masterCard : *DB::Component::CardExt::FetchCards(master)) {
            for (const auto& owned : cards) {
                // Owned cards are matched by card id, so two copies of one card both count, each
                // with its own awakening.
                if (owned->CardId().Value() != masterCard->CardId) {
                    continue;
                }
                const std::int32_t awakening = Domain::MyCard::Awakening::Value(owned->AwakeningStatus());
                for (const auto& row : supportSkills) {
                    // The ratio depends on awakening and rarity together. A card with awakening 1
                    // and rarity 3 takes the row holding exactly 1 and 3; without such a row it
                    // adds nothing, which makes the answer shorter than the list of cards.
                    if (row.Awakening == awakening && row.Rarity == masterCard->Rarity) {
                        ratios.emplace_back(row.EffectRatio);
                    }
                }
            }
        }
        Fight::GetSupportUpRatiosResult result;
        result.SetSupportUpRatios(std::move(ratios));
        co_return Result::Success(std::move(result));
    }

    Platform::Task<IResult<std::vector<Fighter::FighterId>>> GetFightingFightersImpl() {
        auto loading = m_fightCache.Load();
        const IResult<std::shared_ptr<const Fight::IFight>> loaded = co_await loading;
        if (const auto* failure = loaded.AsFailure()) {
            co_return Result::Failure<std::vector<Fighter::FighterId>>(*failure);
        }
        // The reference points into the fight held by loaded, which therefore has to stay in scope
        // until the ids are read. It also needs a fight with a player team, which SetUp provides
        // and a listed fight lacks.
        const auto& team = *loaded.AsSuccess()->Result()->PlayerTeam();
        co_return Result::Success(
            std::vector<Fighter::FighterId>{team.Leader()->Id(), team.Second()->Id(), team.Third()->Id()});
    }

    // Loads the whole save data, changes one field and writes everything back, so the other
    // settings survive. There is no wait between the load and the save; adding one could let
    // another writer's change be overwritten with the older copy. The answer is taken from what
    // Save returns, not from the argument.
    Platform::Task<IResult<bool>> SetFightSpeedImpl(bool isFaster) {
        auto loading = m_saveDataConnection.Load();
        SaveData::Data data = co_await loading;
        data.IsFightFaster = isFaster;
        const SaveData::Data saved = m_saveDataConnection.Save(data);
        co_return Result::Success(saved.IsFightFaster);
    }

    Platform::Task<IResult<bool>> GetFightSpeedImpl() {
        auto loading = m_saveDataConnection.Load();
        const SaveData::Data data = co_await loading;
        co_return Result::Success(data.IsFightFaster);
    }

    // These three are borrowed, not owned, and must outlive the repository.
    Networking::IHttpClient& m_httpClient;
    Fight::ICache& m_fightCache;
    SaveData::ISaveDataConnection& m_saveDataConnection;
};

Fight::IRepository& FightRepository::Instance() {
    // The static is initialised on the first call, which the language makes thread-safe. The three
    // dependencies are looked up when the factory runs, not on each call, and the repository keeps
    // the references it was given then.
    static LazyInstance<Fight::IRepository> instance("FightRepository", [] {
        return std::make_shared<FightRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                     Cache::FightCache::Instance(),
                                                     SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
