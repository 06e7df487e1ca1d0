#pragma once

#include <utility>
#include <vector>

#include "domain/fight/Position.h"
#include "domain/fight/statuseffect/Buff.h"

namespace VRDA::Domain::Card {

// The buff of a passive skill and the fight slots that receive it.
class BuffEffectInfo {
public:
    const std::vector<Fight::Position::IType>& Targets() const noexcept { return m_targets; }
    void SetTargets(std::vector<Fight::Position::IType> targets) { m_targets = std::move(targets); }

    const Fight::StatusEffect::Buff& Buff() const noexcept { return m_buff; }
    void SetBuff(Fight::StatusEffect::Buff buff) { m_buff = std::move(buff); }

private:
    std::vector<Fight::Position::IType> m_targets;
    Fight::StatusEffect::Buff m_buff = Fight::StatusEffect::Buff::Default();
};

}  // namespace VRDA::Domain::Card
