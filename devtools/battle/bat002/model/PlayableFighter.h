#pragma once

#include <cstdint>
#include <memory>

#include "devtools/battle/bat002/model/IFighterWithStatus.h"

namespace VRDA::UI::Scene::Battle::BAT002::Model {

class PlayableFighter final : public IFighterWithStatus {
public:
    PlayableFighter(Domain::Fighter::FighterId fighterId, std::int32_t rank, std::int32_t hp,
                    std::int32_t agility, std::int32_t attack, std::int32_t rarity, std::int32_t attribute,
                    Domain::Fight::Position::IType position, std::int32_t gauge);

    // Replaces all five attacks.
    void InitAttackSkills(std::shared_ptr<const Test::IAttackSkill> normal1,
                          std::shared_ptr<const Test::IAttackSkill> normal2,
                          std::shared_ptr<const Test::IAttackSkill> skill1,
                          std::shared_ptr<const Test::IAttackSkill> skill2,
                          std::shared_ptr<const Test::IAttackSkill> specialSkill);

    Domain::Fighter::FighterId FighterId() const override { return m_fighterId; }
    Domain::Fight::Position::IType Position() const override { return m_position; }
    std::int32_t HP() const override { return m_hp; }
    // 0 until a buff is applied, then the buffed HP.
    std::int32_t MaxHP() const noexcept { return m_maxHP; }
    std::int32_t Rank() const override { return m_rank; }
    std::int32_t Agility() const override { return m_agility; }
    std::int32_t Attack() const override { return m_attack; }
    std::int32_t Rarity() const override { return m_rarity; }
    std::int32_t Attribute() const override { return m_attribute; }
    const std::shared_ptr<const Test::IAttackSkill>& Normal1() const override { return m_normal1; }
    const std::shared_ptr<const Test::IAttackSkill>& Normal2() const override { return m_normal2; }
    const std::shared_ptr<const Test::IAttackSkill>& Skill1() const override { return m_skill1; }
    const std::shared_ptr<const Test::IAttackSkill>& Skill2() const override { return m_skill2; }
    const std::shared_ptr<const Test::IAttackSkill>& SpecialSkill() const override { return m_specialSkill; }

    std::int32_t Gauge() const override { return m_gauge; }
    float AttackBuff() const override { return m_attackBuff; }
    float DefenceBuff() const override { return m_defenceBuff; }
    // HP below 1.
    bool IsDead() const override { return m_hp < 1; }
    // A full gauge.
    bool IsSpecialSkillReady() const override { return m_gauge > 99; }
    // Takes the buff's attack and defence; agility and HP grow by theirs, rounded up in single
    // precision; the gauge becomes the buff's. The buff's slot is not compared.
    void ApplyBuff(const Test::FighterBuff& buff) override;
    // The gauge moves by change and stays in 0..100.
    void UpdateGauge(std::int32_t change) override;
    // HP drops by damage, not below 0; a negative damage raises it.
    void BeenHit(std::int32_t damage) override;

private:
    Domain::Fighter::FighterId m_fighterId;
    std::int32_t m_maxHP = 0;
    std::int32_t m_rank;
    std::int32_t m_hp;
    std::int32_t m_agility;
    std::int32_t m_attack;
    std::int32_t m_rarity;
    std::int32_t m_attribute;
    Domain::Fight::Position::IType m_position;
    float m_attackBuff = 0;
    float m_defenceBuff = 0;
    std::shared_ptr<const Test::IAttackSkill> m_normal1;
    std::shared_ptr<const Test::IAttackSkill> m_normal2;
    std::shared_ptr<const Test::IAttackSkill> m_skill1;
    std::shared_ptr<const Test::IAttackSkill> m_skill2;
    std::shared_ptr<const Test::IAttackSkill> m_specialSkill;
    std::int32_t m_gauge;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Model
