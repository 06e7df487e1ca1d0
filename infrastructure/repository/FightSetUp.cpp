/*
 * Raw numbers from a fight's start reply are combined here with master rows into immutable
 * fighter, stage and item objects. The class keeps no fight state: the caller owns a buff table by
 * slot, fills it first, lets the passive skills add to it, and then hands it to the fighter
 * builders. That order matters, because hit points and agility are computed from the buffs at the
 * moment a fighter is built, so a later change to the table would not reach it. Entries without a
 * matching master row are mostly dropped from the lists, while a row that lacks a required part
 * throws.
 */
#include "infrastructure/repository/FightSetUp.h"

#include <string>

#include "domain/card/Attribute.h"
#include "domain/card/CardId.h"
#include "domain/card/SpSkillId.h"
#include "domain/card/SpSkillPower.h"
#include "domain/card/SpSkillScope.h"
#include "domain/card/passiveskill/Scope.h"
#include "domain/card/passiveskill/Target.h"
#include "domain/fight/EnemyCharacterType.h"
#include "domain/fight/EnemyFighterFactory.h"
#include "domain/fight/PlayerFighterFactory.h"
#include "domain/fight/fighter/Power.h"
#include "domain/fight/fighter/Yell.h"
#include "domain/fight/stage/StageFactory.h"
#include "domain/fighter/Ratio.h"
#include "domain/fighter/SkillBody.h"
#include "domain/fighter/SkillName.h"
#include "domain/mycard/ImageDisplayState.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/ItemExt.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

namespace Fight = Domain::Fight;
namespace Fighter = Domain::Fighter;
using Fight::SkillNumber;
using Fight::StatusEffect::Buff;

// The table must hold an entry for each of the six slots, because ApplyPassiveSkills reads the
// present buff of a target before adding to it. A support value of 50 gives each ally the rates
// 50, 0, 50 and 50.
FightSetUp::Buffs FightSetUp::CreateBuffs(std::int32_t supportSkillEffectValue) {
    Buffs buffs;
    for (Position p : AllyPositions()) {
        buffs.Add(p, Buff(supportSkillEffectValue, 0, supportSkillEffectValue, supportSkillEffectValue,
                          Domain::ResourceCode(std::string())));
    }
    // Enemies gain nothing from the support value, yet they need an entry, since a passive skill
    // of an ally can target their side and their fighters are built from this table too.
    for (Position p : EnemyPositions()) {
        buffs.Add(p, Buff::Default());
    }
    return buffs;
}

// Fills the same six slots in the same order as CreateBuffs, so either table can go through the
// later steps.
FightSetUp::Buffs FightSetUp::DefaultBuffs() {
    Buffs buffs;
    for (Position p : AllyPositions()) {
        buffs.Add(p, Buff::Default());
    }
    for (Position p : EnemyPositions()) {
        buffs.Add(p, Buff::Default());
    }
    return buffs;
}

// The character type comes as a plain number from the master data. A number that is neither Main
// nor Sub does not throw but falls to the mob map, which limits the enemy to the attacks listed
// there.
std::vector<SkillNumber::IType> FightSetUp::SkillMapOf(std::int32_t enemyCharactorType) {
    switch (enemyCharactorType) {
        case static_cast<std::int32_t>(Fight::EnemyCharacterType::Main):
            return SkillNumber::MainCharacterSkillMap();
        case static_cast<std::int32_t>(Fight::EnemyCharacterType::Sub):
            return SkillNumber::SubCharacterSkillMap();
        default:
            return SkillNumber::MobCharacterSkillMap();
    }
}

// The list is built once, on the first call, and then shared by reference. Its order decides which
// slot a reply's entry gets when Pair matches by index: entry 0 becomes the leader.
const std::vector<FightSetUp::Position>& FightSetUp::AllyPositions() {
    static const std::vector<Position> positions{Position::PlayerLeader, Position::PlayerSecond,
                                                 Position::PlayerThird};
    return positions;
}

const std::vector<FightSetUp::Position>& FightSetUp::EnemyPositions() {
    static const std::vector<Position> positions{Position::EnemyLeader, Position::EnemySecond,
                                                 Position::EnemyThird};
    return positions;
}

namespace {

// Scans in row order and returns the first match, or null when there is none. The pointer is
// borrowed from the rows, so it must not be kept longer than they are.
const DB::Master::Card* FindCard(const DB::Component::Rows<DB::Master::Card>& cards, std::int32_t cardId) {
    for (const auto& card : *cards) {
        if (card->CardId == cardId) {
            return card.get();
        }
    }
    return nullptr;
}

const DB::Master::Fighter* FindFighter(const DB::Component::Rows<DB::Master::Fighter>& fighters,
                                       std::int32_t fighterId) {
    for (const auto& fighter : *fighters) {
        if (fighter->FighterId == fighterId) {
            return fighter.get();
        }
    }
    return nullptr;
}

}  // namespace

// Uses the same card lookup as CreatePlayerFighters, so an ally without a card row neither
// contributes passive skills nor becomes a fighter. The other allies keep their slots, as the
// pairing is already done.
FightSetUp::CardList FightSetUp::CreateCardList(const std::vector<std::pair<Position, Ally>>& allies,
                                                const DB::Component::Rows<DB::Master::Card>& cards) {
    CardList cardList;
    for (const auto& [position, ally] : allies) {
        if (const DB::Master::Card* card = FindCard(cards, ally.cardId)) {
            cardList.Add(position, DB::Master::CardExt::Convert(*card, ally.awakening, false));
        }
    }
    return cardList;
}

// Changes the caller's table in place and adds to what is there, so it must run once per table: a
// second run would count the skills twice. If a missing skill throws, the effects of the cards
// before it are already in the table.
void FightSetUp::ApplyPassiveSkills(const CardList& cardList, Buffs& buffs) {
    for (const auto& [position, card] : cardList) {
        for (const auto* skill : {&card->FirstPassiveSkill(), &card->SecondPassiveSkill()}) {
            // A missing skill is treated as broken data. A skill that exists but has no effect is
            // expressed by the value 0 and is skipped below.
            if (!*skill) {
                throw Platform::NullReferenceException(
                    "a card of the fight has no passive skill at its awakening");
            }
            const Domain::Card::IPassiveSkill& passive = **skill;
            if (passive.EffectValue().Value() == 0) {
                continue;
            }
            std::vector<Position> targets;
            // For example, an Entire skill on the second ally's card with target Allies reaches
            // PlayerLeader, PlayerSecond and PlayerThird; without the Entire scope it reaches
            // PlayerSecond alone. The assignment copies the shared slot list, so the move below
            // empties the copy and not the list itself.
            if (passive.Scope() == Domain::Card::PassiveSkill::Scope::Entire) {
                targets = passive.Target() == Domain::Card::PassiveSkill::Target::Allies ? AllyPositions()
                                                                                         : EnemyPositions();
            } else {
                targets = {position};
            }
            const auto effect = passive.CalculateBuffs(std::move(targets));
            // The slots are read back from the effect because the local list was moved into the
            // call.
            for (Position target : effect.Targets()) {
                // The sum replaces the old entry, so skills of several cards stack on one slot
                // together with the support value.
                buffs.Set(target, buffs.At(target) + effect.Buff());
            }
        }
    }
}

// Attacks that the reply does not name stay null in the table, and they get no weight either, so
// the random choice has no entry for them.
FightSetUp::AttackTable FightSetUp::CreateAttackTable(const std::vector<Attack>& attacks,
                                                      const std::vector<SkillNumber::IType>& skillMap,
                                                      const SkillTexts& texts) {
    AttackTable table;
    for (const Attack& attack : attacks) {
        const SkillNumber::IType* number = nullptr;
        for (const auto& each : skillMap) {
            // The reply's attack id is matched against the numbers of the map, which thereby acts
            // as a filter: with a map of Normal1 alone, the entries for the other three attacks
            // are skipped without an error.
            if (SkillNumber::Value(each) == attack.attackId) {
                number = &each;
                break;
            }
        }
        if (!number) {
            continue;
        }
        const Fighter::Ratio ratio(attack.ratio);
        const Fight::Fighter::Power supplySp(attack.supplySp);
        // The number is converted without a check, so the values of the enumeration have to agree
        // with the areas the reply sends.
        const auto area = static_cast<Fighter::SkillEffectArea>(attack.effectArea);
        switch (*number) {
            case SkillNumber::Normal1:
                table.normal1 = std::make_shared<const Fighter::NormalAttack>(ratio, supplySp, area);
                break;
            case SkillNumber::Normal2:
                table.normal2 = std::make_shared<const Fighter::NormalAttack>(ratio, supplySp, area);
                break;
            case SkillNumber::Skill1:
                table.skill1 = std::make_shared<const Fighter::Skill>(Fighter::SkillName(texts.skill1Name),
                                                                      Fighter::SkillBody(texts.skill1Body),
                                                                      ratio, supplySp, area);
                break;
            case SkillNumber::Skill2:
                table.skill2 = std::make_shared<const Fighter::Skill>(Fighter::SkillName(texts.skill2Name),
                                                                      Fighter::SkillBody(texts.skill2Body),
                                                                      ratio, supplySp, area);
                break;
            // Reached when the map passed in holds a number other than the four above, which is a
            // mistake in the map and not in the reply.
            default:
                throw Platform::InvalidOperationException("a skill map holds no special skill");
        }
        // The ratio serves twice, as the strength given to the attack and as its weight in the
        // choice. Ratios 100 and 50 for Normal1 and Normal2 give the entries (100, Normal1) and
        // (50, Normal2), in reply order.
        table.weights.emplace_back(attack.ratio, *number);
    }
    return table;
}

// With a rate of 100, 1234 hit points become 1.1 * 1234 = 1357.4, rounded up to 1358.
Fighter::HP FightSetUp::BuffedHP(const Buff& buff, std::int32_t hp) {
    return buff.HPRate().Apply(Fighter::HP(static_cast<float>(hp)));
}

// Rounds up as for hit points: a rate of 50 on agility 101 gives 106.05 and so 107.
Fighter::Agility FightSetUp::BuffedAgility(const Buff& buff, std::int32_t agi) {
    return buff.AgilityRate().Apply(Fighter::Agility(agi));
}

// Hit points and agility are stored with the buff already applied, whereas attack stays the
// reply's number and travels beside its rate. Applying the buff to hit points or agility again
// later would count it twice.
std::shared_ptr<const Fight::IPlayerFighter> FightSetUp::CreatePlayerFighter(
    const Ally& a, Position p, const DB::Master::Card& card, const DB::Master::Fighter& fighter,
    std::int32_t stageAttribute, const Buff& buff) {
    // The scope below is read from this row, so it has to exist, although the skill's id and power
    // come from the reply.
    if (!card.CardSpecialSkill) {
        throw Platform::NullReferenceException("the card of an ally has no special skill");
    }
    AttackTable table = CreateAttackTable(a.attacks, SkillNumber::MainCharacterSkillMap(),
                                          SkillTexts{fighter.Skill1Name, fighter.DisplaySkill1Description(),
                                                     fighter.Skill2Name, fighter.DisplaySkill2Description()});
    // An ally whose attribute equals the stage's begins with 40 power, any other with 0.
    const Fight::Fighter::Power power(stageAttribute == a.attribute ? BONUS_POWER : 0);
    const Fighter::HP hp = BuffedHP(buff, a.hp);
    const Domain::Card::SpecialSkillScope scope =
        card.CardSpecialSkill->EffectArea == SPECIAL_SKILL_EFFECT_AREA
            ? Domain::Card::SpecialSkillScope::Single
            : Domain::Card::SpecialSkillScope::Entire;
    // The same buffed value fills both hp and maxHP, so the fighter starts at full health. The
    // weights are moved out of the local table, which is not used afterwards.
    return Fight::PlayerFighterFactory::Create({
        .id = Fighter::FighterId(a.fighterId),
        .name = Fighter::Name(fighter.FirstName),
        .fullName = Fighter::Name(fighter.FullName),
        .cardId = Domain::Card::CardId(a.cardId),
        .cardImageDisplayStatus = static_cast<Domain::MyCard::ImageDisplayState>(a.cardGraphic),
        .rank = Fighter::Rank(a.rank),
        .hp = hp,
        .attack = Fighter::Attack(a.atk),
        .agility = BuffedAgility(buff, a.agi),
        .attackRate = buff.AttackRate(),
        .defenseRate = buff.DefenseRate(),
        .normal1 = table.normal1,
        .normal2 = table.normal2,
        .skill1 = table.skill1,
        .skill2 = table.skill2,
        .resourceCode = Domain::ResourceCode(fighter.ResourceCode),
        .specialSkillId = Domain::Card::SpecialSkillId(a.specialSkill.specialSkillId),
        .specialSkillScope = scope,
        .specialSkillPower = Domain::Card::SpecialSkillPower(a.specialSkill.effectValue),
        .position = p,
        .maxHP = hp,
        .power = power,
        .yell = Fight::Fighter::Yell(0),
        .buff = buff,
        .attackRandomMap = std::move(table.weights),
    });
}

std::vector<std::shared_ptr<const Fight::IPlayerFighter>> FightSetUp::CreatePlayerFighters(
    const std::vector<std::pair<Position, Ally>>& allies, const DB::Component::Rows<DB::Master::Card>& cards,
    const DB::Component::Rows<DB::Master::Fighter>& fighters, std::int32_t stageAttribute,
    const Buffs& buffs) {
    std::vector<std::shared_ptr<const Fight::IPlayerFighter>> players;
    for (const auto& [position, ally] : allies) {
        const DB::Master::Card* card = FindCard(cards, ally.cardId);
        // The fighter row is searched for only once the card is found; either one missing leaves
        // the ally out. The gap shows later, when At looks for that slot and throws.
        const DB::Master::Fighter* fighter = card ? FindFighter(fighters, ally.fighterId) : nullptr;
        if (fighter) {
            players.push_back(
                CreatePlayerFighter(ally, position, *card, *fighter, stageAttribute, buffs.At(position)));
        }
    }
    return players;
}

std::shared_ptr<const Fight::IEnemyFighter> FightSetUp::CreateEnemyFighter(
    const Enemy& e, Position p, const DB::Master::BattleEnemyStatus& status, const Buff& buff) {
    // Checked before the looks are built, because they hold a reference to this enemy row and copy
    // its first name.
    if (!status.Enemy) {
        throw Platform::NullReferenceException("an enemy status of the fight has no enemy");
    }
    return CreateEnemyFighter(e, p,
                              EnemyLooks{*status.Enemy, status.Enemy->EnemyFirstName,
                                         e.specialSkill.value_or(SpecialSkill{1, 1, 0}), e.attribute},
                              buff);
}

std::shared_ptr<const Fight::IEnemyFighter> FightSetUp::CreateEnemyFighter(const Enemy& e, Position p,
                                                                           const EnemyLooks& looks,
                                                                           const Buff& buff) {
    const DB::Master::Enemy& enemy = looks.enemy;
    const auto type = static_cast<Fight::EnemyCharacterType>(enemy.EnemyCharactorType);
    // The character type limits which of the reply's attacks are taken. Enemy skills get empty
    // names and bodies, unlike those of an ally, whose texts come from the fighter row.
    AttackTable table = CreateAttackTable(e.attacks, SkillMapOf(enemy.EnemyCharactorType), SkillTexts{});
    const Fighter::HP hp = BuffedHP(buff, e.hp);
    const SpecialSkill& special = looks.specialSkill;
    // Enemies start with power 0 whatever their attribute. Their special skill's scope is
    // converted straight from the given area number, whereas an ally's is decided by the master
    // card.
    return Fight::EnemyFighterFactory::Create({
        .id = Fighter::FighterId(e.fighterId),
        .name = Fighter::Name(looks.name),
        .fullName = Fighter::Name(enemy.EnemyName),
        .rank = Fighter::Rank(e.rank),
        .hp = hp,
        .attack = Fighter::Attack(e.atk),
        .agility = BuffedAgility(buff, e.agi),
        .attackRate = buff.AttackRate(),
        .defenseRate = buff.DefenseRate(),
        .normal1 = table.normal1,
        .normal2 = table.normal2,
        .skill1 = table.skill1,
        .skill2 = table.skill2,
        .position = p,
        .maxHP = hp,
        .power = Fight::Fighter::Power(0),
        .specialSkillId = Domain::Card::SpecialSkillId(special.specialSkillId),
        .specialSkillScope = static_cast<Domain::Card::SpecialSkillScope>(special.effectArea),
        .specialSkillPower = Domain::Card::SpecialSkillPower(special.effectValue),
        .enemyCharacterType = type,
        .attribute = Domain::Card::Attribute::CreateBy(looks.attribute),
        .buff = buff,
        .attackRandomMap = std::move(table.weights),
    });
}

std::vector<std::shared_ptr<const Fight::IEnemyFighter>> FightSetUp::CreateEnemyFighters(
    const std::vector<std::pair<Position, Enemy>>& enemies,
    const std::vector<std::shared_ptr<const DB::Master::BattleEnemyStatus>>& statuses, const Buffs& buffs) {
    std::vector<std::shared_ptr<const Fight::IEnemyFighter>> out;
    for (const auto& [position, enemy] : enemies) {
        for (const auto& status : statuses) {
            // The reply's fighter id of an enemy is the enemy id of the master status. Stopping at
            // the first match keeps a second status with the same id from placing another fighter
            // at the same slot.
            if (status->EnemyId == enemy.fighterId) {
                out.push_back(CreateEnemyFighter(enemy, position, *status, buffs.At(position)));
                break;
            }
        }
    }
    return out;
}

std::shared_ptr<const Fight::Stage::IStage> FightSetUp::CreateStage(std::int32_t stageId,
                                                                    std::int32_t attribute,
                                                                    const std::string& resourceCode) {
    return Fight::Stage::StageFactory::Create(Fight::Stage::StageId(stageId),
                                              Domain::Card::Attribute::CreateBy(attribute),
                                              Domain::ResourceCode(resourceCode));
}

std::vector<std::shared_ptr<const Domain::Item::IItem>> FightSetUp::DropItems(
    const std::vector<std::shared_ptr<const DB::Master::StageRewardLot>>& lots) {
    std::vector<std::shared_ptr<const Domain::Item::IItem>> items;
    for (const auto& lot : lots) {
        // This filter comes before the null check, so an entry of another reward type may lack an
        // item without stopping the set-up.
        if (lot->RewardType != 1 || lot->IsPickup != 1) {
            continue;
        }
        if (!lot->Item) {
            throw Platform::InvalidOperationException("the item of reward entry " +
                                                      std::to_string(lot->StageRewardLotId) + " is missing");
        }
        items.push_back(DB::Master::ItemExt::Convert(*lot->Item));
    }
    return items;
}

// Declared as not returning, which lets the At template end with this call and no return value.
// Keeping the throw here also spares the header the exception include.
void FightSetUp::ThrowNoFighterAt(Position p) {
    throw Platform::InvalidOperationException("no fighter stands at slot " +
                                              std::to_string(Domain::Fight::Position::Value(p)));
}

}  // namespace VRDA::Infrastructure::Repository
