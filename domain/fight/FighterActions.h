#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "domain/algorithm/ramdom/WeightListExt.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/fight/IFighter.h"
#include "domain/fight/SkillNumber.h"
#include "domain/fight/fighter/DamageExt.h"
#include "domain/fighter/HPExt.h"
#include "platform/core/Exceptions.h"

// The behaviour that player and enemy fighters share: damage, hits, skill and target choice.
// For the fighter factories only.
namespace VRDA::Domain::Fight::FighterActions {

template <class T>
const T& Require(const std::shared_ptr<const T>& object, const char* what) {
    if (!object) {
        throw Platform::NullReferenceException(what);
    }
    return *object;
}

// Steps 1 and 2 of every attack: the attacker's rate times its attack, then the target's
// defence rate times that; each never below 0.
template <class TAttacker, class TTarget>
Fighter::Damage BaseDamage(const TAttacker& attacker, const TTarget& target) {
    return target.DefenseRate() * (attacker.AttackRate() * attacker.Attack());
}

// Hits each opponent in order with the damage damageOf gives it; the attacker's copy is made
// by the caller.
template <class TAttacker, class TOpponent, class DamageOf>
typename TAttacker::AttackOutcome HitEach(std::shared_ptr<const TAttacker> attackerCopy,
                                          std::span<const std::shared_ptr<const TOpponent>> opponents,
                                          DamageOf damageOf) {
    std::vector<typename TAttacker::Hit> hits;
    hits.reserve(opponents.size());
    for (const auto& opponent : opponents) {
        const TOpponent& target = Require(opponent, "an opponent is missing");
        const Fighter::Damage damage = damageOf(target);
        hits.emplace_back(target.BeDamaged(damage), damage);
    }
    return {std::move(attackerCopy), std::move(hits)};
}

// A full gauge forces the special skill; otherwise one weighted pick from the skill weights,
// IType{} (no skill) when they are empty or all 0.
inline SkillNumber::IType SelectSkill(
    Fighter::Power power, const std::vector<Algorithm::Ramdom::Weighted<SkillNumber::IType>>& weights) {
    if (power.Value() == Fighter::Power::MaxValue) {
        return SkillNumber::IType::SpecialSkill1;
    }
    return Algorithm::Ramdom::WeightListExt::GetRandom(weights).Value();
}

namespace detail {

// The indices 0..count-1 that `keep` accepts, each as a candidate of weight 1, made as they
// are walked so that a target pick needs no list of its own.
template <class Keep>
class Candidates {
public:
    Candidates(std::size_t count, Keep keep) : m_count(count), m_keep(std::move(keep)) {}

    class iterator {
    public:
        iterator(const Candidates* owner, std::size_t index) : m_owner(owner), m_index(Skip(owner, index)) {}
        Algorithm::Ramdom::Weighted<std::size_t> operator*() const { return {1, m_index}; }
        iterator& operator++() {
            m_index = Skip(m_owner, m_index + 1);
            return *this;
        }
        bool operator!=(const iterator& other) const { return m_index != other.m_index; }

    private:
        static std::size_t Skip(const Candidates* owner, std::size_t index) {
            while (index < owner->m_count && !owner->m_keep(index)) {
                ++index;
            }
            return index;
        }
        const Candidates* m_owner;
        std::size_t m_index;
    };

    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, m_count); }

private:
    std::size_t m_count;
    Keep m_keep;
};

// Which way a single target is chosen. None is only the empty pick, which two positive
// weights never give.
enum class TargetMode : std::int32_t { None = 0, AnyOpponent = 1, WeakestOpponent = 2 };

}  // namespace detail

// The index of a single target among count opponents: 3 times in 10 any of them, 7 times in 10
// one of those with the lowest ratioOf(i), HP / MaxHp as a float; ties are drawn uniformly.
// Draws twice. Empty when there is no opponent.
template <class RatioOf>
std::optional<std::size_t> SelectTargetIndex(std::size_t count, RatioOf ratioOf) {
    using Algorithm::Ramdom::Weighted;
    namespace WeightListExt = Algorithm::Ramdom::WeightListExt;

    const std::array modes{Weighted(3, detail::TargetMode::AnyOpponent),
                           Weighted(7, detail::TargetMode::WeakestOpponent)};
    const detail::TargetMode mode = WeightListExt::GetRandom(modes).Value();

    Weighted<std::size_t> pick(0, 0);
    if (mode == detail::TargetMode::AnyOpponent) {
        pick = WeightListExt::GetRandom(detail::Candidates(count, [](std::size_t) { return true; }));
    } else {
        constexpr std::size_t kInline = 8;
        std::array<float, kInline> inlineRatios{};
        std::vector<float> heapRatios;
        float* ratios = inlineRatios.data();
        if (count > kInline) {
            heapRatios.resize(count);
            ratios = heapRatios.data();
        }
        float lowest = 0.0F;
        for (std::size_t i = 0; i < count; ++i) {
            ratios[i] = ratioOf(i);
            if (i == 0 || ratios[i] < lowest) {
                lowest = ratios[i];
            }
        }
        pick = WeightListExt::GetRandom(
            detail::Candidates(count, [ratios, lowest](std::size_t i) { return ratios[i] == lowest; }));
    }
    if (pick.Weight() == 0) {
        return std::nullopt;
    }
    return pick.Value();
}

// The ratio a target is chosen by (a checked HP value, so MaxHp 0 raises the value-type error).
template <class TFighter>
float HpRatio(const TFighter& fighter) {
    return (fighter.HP() / fighter.MaxHp()).Value();
}

// A single target chosen as SelectTargetIndex does. Null when there is no opponent.
template <class TOpponent>
std::shared_ptr<const TOpponent> SelectTarget(std::span<const std::shared_ptr<const TOpponent>> fighters) {
    const auto index = SelectTargetIndex(fighters.size(), [&](std::size_t i) {
        return HpRatio(Require(fighters[i], "an opponent is missing"));
    });
    if (!index) {
        return nullptr;
    }
    return fighters[*index];
}

}  // namespace VRDA::Domain::Fight::FighterActions
