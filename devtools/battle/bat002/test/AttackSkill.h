/*
 * Models the calculator's attacks as small read-only objects behind one interface, so that a fight
 * can use an attack without knowing its concrete type. Two middle layers, for normal hits and for
 * skills, and a third for special skills fix what each family shares; the final classes mostly add
 * the skill number. Normal hits have a fixed power, while skills and special skills take theirs at
 * construction. The three kind flags exclude each other: a concrete attack answers true to exactly
 * one of them.
 */
#pragma once

#include <cstdint>

#include "domain/fight/SkillNumber.h"

// The stand-alone damage calculator's attacks. It stands apart from the domain's fight and
// follows rules of its own; it shares only the domain's records and enumerations.
namespace VRDA::UI::Scene::Battle::BAT002::Test {

// All amounts share one scale. From an empty gauge, five normal hits (5 x 20) or two multi-target
// skills (2 x 50) reach 100, while four single-target skills give 120; nothing in these classes
// clamps the sum.
struct BattleConstant {
    static constexpr std::int32_t NORMAL_ATTACK_GAUGE = 20;
    static constexpr std::int32_t SINGLE_ATTACK_GAUGE = 30;
    static constexpr std::int32_t MULTI_ATTACK_GAUGE = 50;
    static constexpr std::int32_t SPECIAL_SKILL_GAUGE_MAX = 100;
};

// One kind of attack: its skill number, how it moves the attacker's gauge, its power, its kind and
// whether it hits one target.
class IAttackSkill {
public:
    // Lets a concrete attack be deleted through a pointer to this interface.
    virtual ~IAttackSkill() = default;
    virtual Domain::Fight::SkillNumber::IType ID() const = 0;
    // A signed difference to add to the gauge, not the resulting gauge: positive fills it,
    // negative spends it.
    virtual std::int32_t SpGaugeChange() const = 0;
    virtual std::int32_t Power() const = 0;
    virtual bool IsNormal() const = 0;
    virtual bool IsSkill() const = 0;
    virtual bool IsSpeciaSkill() const = 0;
    virtual bool IsSingle() const = 0;
};

// Leaves ID() open, so it stays abstract and only its numbered subclasses can be created.
class AttackNormal : public IAttackSkill {
public:
    std::int32_t SpGaugeChange() const override { return BattleConstant::NORMAL_ATTACK_GAUGE; }
    std::int32_t Power() const override { return 1; }
    bool IsNormal() const override { return true; }
    bool IsSkill() const override { return false; }
    bool IsSpeciaSkill() const override { return false; }
    bool IsSingle() const override { return true; }
};

class AttackNormal1 final : public AttackNormal {
public:
    Domain::Fight::SkillNumber::IType ID() const override { return Domain::Fight::SkillNumber::Normal1; }
};

class AttackNormal2 final : public AttackNormal {
public:
    Domain::Fight::SkillNumber::IType ID() const override { return Domain::Fight::SkillNumber::Normal2; }
};

// Leaves the gauge change and the target count to the subclasses, because the two go together: 30
// for one target, 50 for several.
class AttackSkill : public IAttackSkill {
public:
    // The subclasses inherit this constructor, and it stays explicit there, so a bare number never
    // turns into an attack by itself.
    explicit AttackSkill(std::int32_t power) : m_power(power) {}
    std::int32_t Power() const override { return m_power; }
    bool IsNormal() const override { return false; }
    bool IsSkill() const override { return true; }
    bool IsSpeciaSkill() const override { return false; }

private:
    std::int32_t m_power;
};

class AttackSkill1 final : public AttackSkill {
public:
    using AttackSkill::AttackSkill;
    Domain::Fight::SkillNumber::IType ID() const override { return Domain::Fight::SkillNumber::Skill1; }
    std::int32_t SpGaugeChange() const override { return BattleConstant::SINGLE_ATTACK_GAUGE; }
    bool IsSingle() const override { return true; }
};

class AttackSkill2 final : public AttackSkill {
public:
    using AttackSkill::AttackSkill;
    Domain::Fight::SkillNumber::IType ID() const override { return Domain::Fight::SkillNumber::Skill2; }
    std::int32_t SpGaugeChange() const override { return BattleConstant::MULTI_ATTACK_GAUGE; }
    bool IsSingle() const override { return false; }
};

// Takes the target count at construction, unlike AttackSkill, since the gauge cost is the same
// either way.
class AttackSpecialSkill : public IAttackSkill {
public:
    AttackSpecialSkill(std::int32_t power, bool isSingle) : m_power(power), m_isSingle(isSingle) {}
    // Negative, so a full gauge of 100 ends at 0. Whether the gauge is full is not checked here.
    std::int32_t SpGaugeChange() const override { return -BattleConstant::SPECIAL_SKILL_GAUGE_MAX; }
    std::int32_t Power() const override { return m_power; }
    bool IsNormal() const override { return false; }
    bool IsSkill() const override { return false; }
    bool IsSpeciaSkill() const override { return true; }
    bool IsSingle() const override { return m_isSingle; }

private:
    std::int32_t m_power;
    bool m_isSingle;
};

class AttackSpecialSkill1 final : public AttackSpecialSkill {
public:
    using AttackSpecialSkill::AttackSpecialSkill;
    Domain::Fight::SkillNumber::IType ID() const override {
        return Domain::Fight::SkillNumber::SpecialSkill1;
    }
};

class AttackSpecialSkill2 final : public AttackSpecialSkill {
public:
    using AttackSpecialSkill::AttackSpecialSkill;
    Domain::Fight::SkillNumber::IType ID() const override {
        return Domain::Fight::SkillNumber::SpecialSkill2;
    }
};

class AttackSpecialSkill3 final : public AttackSpecialSkill {
public:
    using AttackSpecialSkill::AttackSpecialSkill;
    Domain::Fight::SkillNumber::IType ID() const override {
        return Domain::Fight::SkillNumber::SpecialSkill3;
    }
};

// What a fighter has before its attacks are set: a plain hit that leaves the gauge alone.
class AttackSkillEmpty final : public IAttackSkill {
public:
    // Shares its number with AttackNormal1; the two differ only in the gauge change, 0 against 20.
    Domain::Fight::SkillNumber::IType ID() const override { return Domain::Fight::SkillNumber::Normal1; }
    std::int32_t SpGaugeChange() const override { return 0; }
    std::int32_t Power() const override { return 1; }
    bool IsNormal() const override { return true; }
    bool IsSkill() const override { return false; }
    bool IsSpeciaSkill() const override { return false; }
    bool IsSingle() const override { return true; }
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
