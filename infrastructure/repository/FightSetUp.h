#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/card/ICard.h"
#include "domain/fight/IEnemyFighter.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/Position.h"
#include "domain/fight/SkillNumber.h"
#include "domain/fight/stage/IStage.h"
#include "domain/fight/statuseffect/Buff.h"
#include "domain/fighter/NormalAttack.h"
#include "domain/fighter/Skill.h"
#include "domain/item/IItem.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Battle.h"
#include "infrastructure/db/master/BattleEnemyStatus.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/StageRewardLot.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository {

// The steps that turn a fight start's reply, joined with master rows, into fighters ready to
// simulate: status effects from the support value and the allies' passive skills, the start power,
// and each fighter's weighted attacks. The weekday fight runs them all in order (FightRepository);
// the intruder fight reuses them with its own differences. Each step faults, never fails: a reply
// or master row that breaks the fight throws.
class FightSetUp {
public:
    FightSetUp() = delete;

    using Position = Domain::Fight::Position::IType;
    using Buff = Domain::Fight::StatusEffect::Buff;
    using Buffs = Platform::OrderedMap<Position, Buff>;
    using CardList = Platform::OrderedMap<Position, std::shared_ptr<const Domain::Card::ICard>>;
    using Weights = std::vector<Domain::Algorithm::Ramdom::Weighted<Domain::Fight::SkillNumber::IType>>;

    // An ally's start power when its attribute is the fight's.
    static constexpr std::int32_t BONUS_POWER = 40;
    // The card special-skill area that makes an ally's special skill single-target.
    static constexpr std::int32_t SPECIAL_SKILL_EFFECT_AREA = 1;

    // One attack entry of a reply.
    struct Attack {
        std::int32_t attackId = 0;
        std::int32_t effectArea = 0;
        std::int32_t ratio = 0;
        std::int32_t supplySp = 0;
    };
    // A special skill of a reply.
    struct SpecialSkill {
        std::int32_t specialSkillId = 0;
        std::int32_t effectArea = 0;
        std::int32_t effectValue = 0;
    };
    // One ally of a reply.
    struct Ally {
        std::int32_t fighterId = 0;
        std::int32_t rank = 0;
        std::int32_t attribute = 0;
        std::int32_t cardId = 0;
        std::int32_t cardGraphic = 0;
        std::int32_t awakening = 0;
        std::int32_t hp = 0;
        std::int32_t atk = 0;
        std::int32_t agi = 0;
        std::vector<Attack> attacks;
        SpecialSkill specialSkill;
    };
    // One enemy of a reply.
    struct Enemy {
        std::int32_t fighterId = 0;
        std::int32_t rank = 0;
        std::int32_t attribute = 0;
        std::int32_t hp = 0;
        std::int32_t atk = 0;
        std::int32_t agi = 0;
        std::vector<Attack> attacks;
        std::optional<SpecialSkill> specialSkill;
    };

    // The reply's messages in the shape of the steps; an absent attack list reads as empty.
    template <class AttackMessage>
    static std::vector<Attack> AttacksOf(const std::optional<std::vector<AttackMessage>>& attacks) {
        std::vector<Attack> out;
        for (const auto& a : attacks.value_or(std::vector<AttackMessage>{})) {
            out.push_back(Attack{a.AttackId, a.EffectArea, a.Ratio, a.SupplySp});
        }
        return out;
    }
    template <class SkillMessage>
    static SpecialSkill SpecialSkillOf(const SkillMessage& skill) {
        return SpecialSkill{skill.SpecialSkillId, skill.EffectArea, skill.EffectValue};
    }
    template <class AllyMessage>
    static Ally AllyOf(const AllyMessage& a) {
        return Ally{a.FighterId,
                    a.Rank,
                    a.Attribute,
                    a.CardId,
                    a.CardGraphic,
                    a.Awakening,
                    a.Hp,
                    a.Atk,
                    a.Agi,
                    AttacksOf(a.Attack),
                    SpecialSkillOf(a.SpecialSkill)};
    }
    template <class EnemyMessage>
    static Enemy EnemyOf(const EnemyMessage& e) {
        std::optional<SpecialSkill> special;
        if (e.SpecialSkill) {
            special = SpecialSkillOf(*e.SpecialSkill);
        }
        return Enemy{e.FighterId, e.Rank, e.Attribute, e.Hp, e.Atk, e.Agi, AttacksOf(e.Attack), special};
    }

    // Step 1: each ally slot gets attack, agility and HP rates of the support value (defence 0),
    // each enemy slot the empty buff; six entries, allies first.
    static Buffs CreateBuffs(std::int32_t supportSkillEffectValue);

    // The six slots with the empty buff (the intruder fight's table, which ignores the support value).
    static Buffs DefaultBuffs();

    // Step 2: the three slots of each side, leader first.
    static const std::vector<Position>& AllyPositions();
    static const std::vector<Position>& EnemyPositions();

    // Step 3: the entries paired in order with the slots; entries beyond the third are left out.
    template <class T>
    static std::vector<std::pair<Position, T>> Pair(const std::vector<T>& entries,
                                                    const std::vector<Position>& slots) {
        std::vector<std::pair<Position, T>> pairs;
        for (std::size_t i = 0; i < entries.size() && i < slots.size(); ++i) {
            pairs.emplace_back(slots[i], entries[i]);
        }
        return pairs;
    }

    // Step 4: each paired ally's master card at the ally's awakening stage, by slot; an ally whose
    // card has no master row is left out.
    static CardList CreateCardList(const std::vector<std::pair<Position, Ally>>& allies,
                                   const DB::Component::Rows<DB::Master::Card>& cards);

    // Step 5: the two passive skills of each card, in card-list order, added to the buffs of their
    // targets: an Entire skill reaches its side's three slots (the allies' for target Allies, the
    // enemies' otherwise), any other its own card's slot; a skill of effect value 0 adds nothing.
    static void ApplyPassiveSkills(const CardList& cardList, Buffs& buffs);

    // Steps 7a and 9b: the fighter's attacks by the skill map, in the order of the reply's list, and
    // one weight per attack taken; skill 1 and 2 carry the given names and bodies.
    struct AttackTable {
        std::shared_ptr<const Domain::Fighter::NormalAttack> normal1;
        std::shared_ptr<const Domain::Fighter::NormalAttack> normal2;
        std::shared_ptr<const Domain::Fighter::Skill> skill1;
        std::shared_ptr<const Domain::Fighter::Skill> skill2;
        Weights weights;
    };
    struct SkillTexts {
        std::string skill1Name;
        std::string skill1Body;
        std::string skill2Name;
        std::string skill2Body;
    };
    static AttackTable CreateAttackTable(const std::vector<Attack>& attacks,
                                         const std::vector<Domain::Fight::SkillNumber::IType>& skillMap,
                                         const SkillTexts& texts);

    // Step 9a: the attacks an enemy can have by its master character type: main (1) and sub (2) all
    // four, any other (mob) normal attack 1 alone.
    static std::vector<Domain::Fight::SkillNumber::IType> SkillMapOf(std::int32_t enemyCharactorType);

    // Step 7d: HP and agility with the slot's buff applied (ceil((rate + 1000) / 1000 * value)).
    static Domain::Fighter::HP BuffedHP(const Buff& buff, std::int32_t hp);
    static Domain::Fighter::Agility BuffedAgility(const Buff& buff, std::int32_t agi);

    // Step 7: one player fighter of ally a at slot p with its master card and fighter; stageAttribute
    // decides the start power.
    static std::shared_ptr<const Domain::Fight::IPlayerFighter> CreatePlayerFighter(
        const Ally& a, Position p, const DB::Master::Card& card, const DB::Master::Fighter& fighter,
        std::int32_t stageAttribute, const Buff& buff);

    // Step 6: the player fighters of the paired allies that have both a master card and a master
    // fighter, in pair order.
    static std::vector<std::shared_ptr<const Domain::Fight::IPlayerFighter>> CreatePlayerFighters(
        const std::vector<std::pair<Position, Ally>>& allies,
        const DB::Component::Rows<DB::Master::Card>& cards,
        const DB::Component::Rows<DB::Master::Fighter>& fighters, std::int32_t stageAttribute,
        const Buffs& buffs);

    // Step 9: one enemy fighter of enemy e at slot p with its master status.
    static std::shared_ptr<const Domain::Fight::IEnemyFighter> CreateEnemyFighter(
        const Enemy& e, Position p, const DB::Master::BattleEnemyStatus& status, const Buff& buff);

    // What step 9 takes from the master data and the reply beside the reply's numbers; each kind of
    // fight fills it from its own rows. The weekday fight: the enemy's first name, the reply's
    // special skill (id 1, scope 1, power 0 when it has none) and attribute.
    struct EnemyLooks {
        const DB::Master::Enemy& enemy;
        std::string name;
        SpecialSkill specialSkill;
        std::int32_t attribute = 0;
    };
    // Step 9 with the looks given: e's "hp" is the enemy's full hit points before the buff.
    static std::shared_ptr<const Domain::Fight::IEnemyFighter> CreateEnemyFighter(const Enemy& e, Position p,
                                                                                  const EnemyLooks& looks,
                                                                                  const Buff& buff);

    // Step 8: the enemy fighters of the paired enemies, each with the first status of the fight
    // whose enemy is its id; an enemy without one is left out.
    static std::vector<std::shared_ptr<const Domain::Fight::IEnemyFighter>> CreateEnemyFighters(
        const std::vector<std::pair<Position, Enemy>>& enemies,
        const std::vector<std::shared_ptr<const DB::Master::BattleEnemyStatus>>& statuses,
        const Buffs& buffs);

    // Step 10: the first fighter at slot p; none throws, as a team cannot lack a member.
    template <class Fighter>
    static std::shared_ptr<const Fighter> At(const std::vector<std::shared_ptr<const Fighter>>& fighters,
                                             Position p) {
        for (const auto& fighter : fighters) {
            if (fighter->Position() == p) {
                return fighter;
            }
        }
        ThrowNoFighterAt(p);
    }

    // Step 11: the fight's stage.
    static std::shared_ptr<const Domain::Fight::Stage::IStage> CreateStage(std::int32_t stageId,
                                                                           std::int32_t attribute,
                                                                           const std::string& resourceCode);

    // Step 12: the items of the reward entries that are items (type 1) and picked up (1), in entry
    // order. An item entry whose item has no master row throws.
    static std::vector<std::shared_ptr<const Domain::Item::IItem>> DropItems(
        const std::vector<std::shared_ptr<const DB::Master::StageRewardLot>>& lots);

private:
    [[noreturn]] static void ThrowNoFighterAt(Position p);
};

}  // namespace VRDA::Infrastructure::Repository
