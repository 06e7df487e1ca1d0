/*
 * Implements the passive skill and the calculation of its fight buff. Create packs the given
 * values into a PassiveSkillImpl and returns it as a shared pointer to const. CalculateBuffs later
 * combines the stored effect value, process pattern and resource code with the slots the caller
 * passes in. Nothing changes the skill after construction, so repeated calls with the same slots
 * give equal results.
 */
#include "domain/card/passiveskill/PassiveSkill.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Card::PassiveSkill {
namespace {

class PassiveSkillImpl final : public IPassiveSkill {
public:
    PassiveSkillImpl(PassiveSkill::Level level, PassiveSkill::Body body,
                     PassiveSkill::EffectValue effectValue, PassiveSkill::Target target,
                     PassiveSkill::Scope scope, PassiveSkill::ProcessPattern processPattern, bool isActive,
                     Domain::ResourceCode resourceCode)
        : m_level(level),
          m_body(std::move(body)),
          m_effectValue(effectValue),
          m_target(target),
          m_scope(scope),
          m_processPattern(processPattern),
          m_isActive(isActive),
          m_resourceCode(std::move(resourceCode)) {}

    PassiveSkill::Level Level() const override { return m_level; }
    const PassiveSkill::Body& Body() const override { return m_body; }
    PassiveSkill::EffectValue EffectValue() const override { return m_effectValue; }
    PassiveSkill::Target Target() const override { return m_target; }
    PassiveSkill::Scope Scope() const override { return m_scope; }
    PassiveSkill::ProcessPattern ProcessPattern() const override { return m_processPattern; }
    bool IsActive() const override { return m_isActive; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

    // Starts from four zero rates and fills one: with MultiplicationATK and an effect value of 150
    // the rates are attack 150, defence 0, agility 0, hp 0. The slots are passed on unchecked, so
    // an empty list gives a buff with no receivers.
    BuffEffectInfo CalculateBuffs(std::vector<Fight::Position::IType> targets) const override {
        std::int32_t attack = 0;
        std::int32_t defense = 0;
        std::int32_t agility = 0;
        std::int32_t hp = 0;
        const std::int32_t value = m_effectValue.Value();
        switch (m_processPattern) {
            case PassiveSkill::ProcessPattern::MultiplicationHP:
                hp = value;
                break;
            case PassiveSkill::ProcessPattern::MultiplicationATK:
                attack = value;
                break;
            case PassiveSkill::ProcessPattern::MultiplicationAGI:
                agility = value;
                break;
            // An effect value of 150 becomes -150, and -80 becomes 80. The subtraction is unsigned
            // because negating the int minimum as a signed number is undefined behaviour.
            case PassiveSkill::ProcessPattern::MultiplicationDEF:
                // A lower defence rate is a defence-up. Negation wraps at the int minimum, as on the server.
                defense = static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(value));
                break;
            // Reached when the pattern holds a number outside 1 to 4. Create accepts such a
            // number, so the error appears only when a buff is calculated.
            default:
                throw Platform::InvalidOperationException();
        }
        BuffEffectInfo info;
        info.SetTargets(std::move(targets));
        // The order is attack, defence, agility, hp, unlike the order of the pattern's members.
        // All four are plain integers, so swapping two would still compile.
        info.SetBuff(Fight::StatusEffect::Buff(attack, defense, agility, hp, m_resourceCode));
        return info;
    }

private:
    PassiveSkill::Level m_level;
    PassiveSkill::Body m_body;
    PassiveSkill::EffectValue m_effectValue;
    PassiveSkill::Target m_target;
    PassiveSkill::Scope m_scope;
    PassiveSkill::ProcessPattern m_processPattern;
    bool m_isActive;
    Domain::ResourceCode m_resourceCode;
};

}  // namespace

std::shared_ptr<const IPassiveSkill> Create(PassiveSkill::Level level, PassiveSkill::Body body,
                                            PassiveSkill::EffectValue effectValue,
                                            PassiveSkill::Target target, PassiveSkill::Scope scope,
                                            PassiveSkill::ProcessPattern processPattern, bool isActive,
                                            Domain::ResourceCode resourceCode) {
    return std::make_shared<const PassiveSkillImpl>(level, std::move(body), effectValue, target, scope,
                                                    processPattern, isActive, std::move(resourceCode));
}

}  // namespace VRDA::Domain::Card::PassiveSkill
