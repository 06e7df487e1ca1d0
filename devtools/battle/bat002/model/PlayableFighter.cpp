/*
 * Keeps the changing state of one fighter and holds gauge and HP within bounds as a fight updates
 * them. A fighter is constructed, given its attacks, then buffed, and only then fights. The attack
 * and defence buffs are stored as factors for the damage calculator to apply, while the agility
 * and HP buffs are multiplied into the values at once.
 */
#include "devtools/battle/bat002/model/PlayableFighter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VRDA::UI::Scene::Battle::BAT002::Model {

namespace {

// The round-up of a single-precision product, held to the int range.
std::int32_t CeilToInt(float value) {
    const double up = std::ceil(static_cast<double>(value));
    return static_cast<std::int32_t>(
        std::clamp(up, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

// The five slots start with empty attacks rather than null pointers, so the getters can be
// dereferenced before InitAttackSkills.
PlayableFighter::PlayableFighter(Domain::Fighter::FighterId fighterId, std::int32_t rank, std::int32_t hp,
                                 std::int32_t agility, std::int32_t attack, std::int32_t rarity,
                                 std::int32_t attribute, Domain::Fight::Position::IType position,
                                 std::int32_t gauge)
    : m_fighterId(fighterId),
      m_rank(rank),
      m_hp(hp),
      m_agility(agility),
      m_attack(attack),
      m_rarity(rarity),
      m_attribute(attribute),
      m_position(position),
      m_normal1(std::make_shared<const Test::AttackSkillEmpty>()),
      m_normal2(std::make_shared<const Test::AttackSkillEmpty>()),
      m_skill1(std::make_shared<const Test::AttackSkillEmpty>()),
      m_skill2(std::make_shared<const Test::AttackSkillEmpty>()),
      m_specialSkill(std::make_shared<const Test::AttackSkillEmpty>()),
      m_gauge(gauge) {}

void PlayableFighter::InitAttackSkills(std::shared_ptr<const Test::IAttackSkill> normal1,
                                       std::shared_ptr<const Test::IAttackSkill> normal2,
                                       std::shared_ptr<const Test::IAttackSkill> skill1,
                                       std::shared_ptr<const Test::IAttackSkill> skill2,
                                       std::shared_ptr<const Test::IAttackSkill> specialSkill) {
    // Nothing is checked for null here, and the fight loop dereferences the chosen attack, so
    // callers must pass five real objects.
    m_normal1 = std::move(normal1);
    m_normal2 = std::move(normal2);
    m_skill1 = std::move(skill1);
    m_skill2 = std::move(skill2);
    m_specialSkill = std::move(specialSkill);
}

void PlayableFighter::ApplyBuff(const Test::FighterBuff& buff) {
    m_attackBuff = buff.Attack();
    m_defenceBuff = buff.Defence();
    // Agility and HP build on their current values, so a second buff compounds: HP 101 with a buff
    // of 0.5 becomes 152, and the same buff again makes it 228. Attack and defence are simply
    // replaced.
    const float agility = (buff.Agility() + 1.0F) * static_cast<float>(m_agility);
    m_agility = CeilToInt(agility);
    const float hp = (buff.HP() + 1.0F) * static_cast<float>(m_hp);
    m_hp = CeilToInt(hp);
    // Must follow the HP change to record the buffed value; later hits leave it alone.
    m_maxHP = m_hp;
    m_gauge = buff.Gauge();
}

void PlayableFighter::UpdateGauge(std::int32_t change) {
    // The sum is taken in 64 bits so that a large change cannot overflow before the limits apply.
    const std::int64_t gauge = std::int64_t{m_gauge} + change;
    m_gauge = gauge < 1 ? 0
              : gauge > Test::BattleConstant::SPECIAL_SKILL_GAUGE_MAX
                  ? Test::BattleConstant::SPECIAL_SKILL_GAUGE_MAX
                  : static_cast<std::int32_t>(gauge);
}

void PlayableFighter::BeenHit(std::int32_t damage) {
    // Widened for the same reason. HP 30 hit for 45 gives -15 and is stored as 0, which IsDead
    // reports as dead. The upper bound is the int range, not m_maxHP.
    const std::int64_t hp = std::int64_t{m_hp} - damage;
    m_hp =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(hp, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Model
