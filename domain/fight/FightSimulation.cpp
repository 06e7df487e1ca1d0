#include "domain/fight/FightSimulation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "domain/fight/FightFighterBase.h"
#include "domain/fight/TieBreakSource.h"
#include "domain/fight/fighter/DamageExt.h"
#include "domain/system/Result.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fight::FightSimulation {
namespace {

constexpr std::size_t kSide = 3;

template <class TFighter>
const FighterActions::FighterCore& Require(const std::shared_ptr<const TFighter>& fighter) {
    if (!fighter) {
        throw Platform::NullReferenceException("a fight team needs three fighters");
    }
    const auto* core = dynamic_cast<const FighterActions::FighterCore*>(fighter.get());
    if (core == nullptr) {
        throw Platform::InvalidOperationException("a fight fighter was not made by the fighter factories");
    }
    return *core;
}

// One fighter as the fight stands: the values its copies would share, by reference, and the
// values the actions so far have changed. It answers what the attack rules read of a fighter.
struct Standing {
    const FighterActions::Shared* values;
    FighterActions::State state;

    StatusEffect::AttackRate AttackRate() const { return values->attackRate; }
    StatusEffect::DefenseRate DefenseRate() const { return values->defenseRate; }
    Domain::Fighter::Attack Attack() const { return state.attack; }
    Domain::Fighter::HP HP() const { return state.hp; }
    Domain::Fighter::HP MaxHp() const { return values->maxHp; }
    bool IsKnockedOut() const { return Domain::Fighter::IsKnockedOut(state.hp); }
};

// The six slots: the three players (0..2), then the three enemies (3..5), each where the fight
// stands; the teams themselves are only read.
class Field {
public:
    Field(const IPlayerTeam& playerTeam, const IEnemyTeam& enemyTeam)
        : m_slots{Stand(Require(playerTeam.Leader())), Stand(Require(playerTeam.Second())),
                  Stand(Require(playerTeam.Third())),  Stand(Require(enemyTeam.Leader())),
                  Stand(Require(enemyTeam.Second())),  Stand(Require(enemyTeam.Third()))} {
        // A fighter must stand on its own slot: the actions name the slots by Position.
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (Position::Value(m_slots[i].values->position) != static_cast<std::int32_t>(i)) {
                throw Platform::InvalidOperationException("a fight fighter does not stand on its own slot");
            }
        }
    }

    std::array<Standing, 2 * kSide>& Slots() { return m_slots; }

    bool IsGameSet() const { return SideDown(0) || SideDown(kSide); }

private:
    static Standing Stand(const FighterActions::FighterCore& fighter) {
        return {&fighter.Values(), fighter.Now()};
    }

    bool SideDown(std::size_t first) const {
        return std::all_of(m_slots.begin() + static_cast<std::ptrdiff_t>(first),
                           m_slots.begin() + static_cast<std::ptrdiff_t>(first + kSide),
                           [](const Standing& standing) { return standing.IsKnockedOut(); });
    }

    std::array<Standing, 2 * kSide> m_slots;
};

// What a full gauge sets off: whether it hits one opponent, and its strength. The shared values
// are bound by position, in the order Shared declares them.
auto FullGauge(const FighterActions::Shared& values) {
    const auto& [id, name, fullName, rank, position, maxHp, normal1, normal2, skill1, skill2, resourceCode,
                 gaugeSkillId, gaugeSkillScope, gaugeSkillPower, attackRate, defenseRate, buff, weights] =
        values;
    using Scope = std::remove_cvref_t<decltype(gaugeSkillScope)>;
    return std::pair(gaugeSkillScope == Scope::Single, gaugeSkillPower);
}

template <class T>
const T& RequireAttack(const std::shared_ptr<const T>& attack) {
    if (!attack) {
        throw Platform::NullReferenceException("the attack is missing");
    }
    return *attack;
}

// One action of the fighter on slot `index` against the alive fighters of the other side, by the
// rules of the fighter's own attacks: the attacker's gauge and each target's hit points change in
// place. Answers the record; `hpChanged` is set when some hit took hit points.
AttackResult Act(Field& field, std::size_t index, bool& hpChanged) {
    auto& slots = field.Slots();
    Standing& a = slots[index];
    const FighterActions::Shared& values = *a.values;

    const std::size_t opponentsFrom = index < kSide ? kSide : 0;
    std::array<Standing*, kSide> alive{};
    std::size_t aliveCount = 0;
    for (std::size_t i = opponentsFrom; i < opponentsFrom + kSide; ++i) {
        if (!slots[i].IsKnockedOut()) {
            alive[aliveCount++] = &slots[i];
        }
    }

    const SkillNumber::IType skill = FighterActions::SelectSkill(a.state.power, values.attackRandomMap);
    bool isSingle = false;
    std::array<Standing*, 1> single{};
    const auto targetsFor = [&](bool chooseOne) -> std::span<Standing* const> {
        isSingle = chooseOne;
        if (!chooseOne) {
            return {alive.data(), aliveCount};
        }
        const auto chosen = FighterActions::SelectTargetIndex(
            aliveCount, [&](std::size_t i) { return FighterActions::HpRatio(*alive[i]); });
        if (!chosen) {
            throw Platform::NullReferenceException("an opponent is missing");
        }
        single[0] = alive[*chosen];
        return single;
    };

    // Each hit takes hit points from its target in place; the attacker's gauge changes after them.
    std::vector<DamageInfo> damages;
    const auto hitAll = [&](std::span<Standing* const> targets, auto damageOf) {
        damages.reserve(targets.size());
        for (Standing* target : targets) {
            const Fighter::Damage damage = damageOf(*target);
            const Domain::Fighter::HP hp = target->state.hp - damage;
            if (!(target->state.hp == hp)) {
                hpChanged = true;
            }
            target->state.hp = hp;
            damages.emplace_back(target->values->position, Fighter::IntValue(damage), target->IsKnockedOut());
        }
    };

    std::int32_t spIncreasePoint = 0;
    switch (skill) {
        case SkillNumber::IType::Normal1:
        case SkillNumber::IType::Normal2: {
            const auto& normal =
                RequireAttack(skill == SkillNumber::IType::Normal1 ? values.normal1 : values.normal2);
            const auto targets = targetsFor(normal.SkillErea() == Domain::Fighter::SkillEffectArea::Single);
            spIncreasePoint = (a.state.power + normal.SupplySp().Value()).Value();
            hitAll(targets, [&](const Standing& target) { return FighterActions::BaseDamage(a, target); });
            a.state.power = a.state.power + normal.SupplySp();
            break;
        }
        case SkillNumber::IType::Skill1:
        case SkillNumber::IType::Skill2: {
            const auto& used =
                RequireAttack(skill == SkillNumber::IType::Skill1 ? values.skill1 : values.skill2);
            const bool chooseOne = used.SkillErea() == Domain::Fighter::SkillEffectArea::Single;
            const auto targets = targetsFor(chooseOne);
            spIncreasePoint = (a.state.power + used.SupplySp().Value()).Value();
            const Fighter::AttackMight might = chooseOne ? Fighter::AttackMight::SingleSkillMight()
                                                         : Fighter::AttackMight::EntireSkillMight();
            hitAll(targets,
                   [&](const Standing& target) { return FighterActions::BaseDamage(a, target) * might; });
            a.state.power = a.state.power + used.SupplySp();
            break;
        }
        case SkillNumber::IType::SpecialSkill1:
        case SkillNumber::IType::SpecialSkill2:
        case SkillNumber::IType::SpecialSkill3: {
            const auto gauge = FullGauge(values);
            const auto power = gauge.second;
            const auto targets = targetsFor(gauge.first);
            spIncreasePoint = -Fighter::Power::MaxValue;
            hitAll(targets,
                   [&](const Standing& target) { return FighterActions::BaseDamage(a, target) * power; });
            a.state.power = Fighter::Power::Zero();
            break;
        }
        default:
            throw Platform::InvalidOperationException("a fighter chose no skill the fight knows");
    }

    return AttackResult(Attacker(values.id, values.position, spIncreasePoint), skill, std::move(damages),
                        isSingle, field.IsGameSet());
}

// Who acts in which order this round: the alive fighters by agility, then rank, both from high to
// low, then by the tie-break key.
struct Turn {
    Position::IType position;
    std::int32_t agility;
    std::int32_t rank;
    std::uint64_t tieBreak;
};

void AddTurns(const std::array<Standing, 2 * kSide>& slots, TieBreakSource& tieBreaks,
              std::array<Turn, 2 * kSide>& turns, std::size_t& count) {
    for (const Standing& standing : slots) {
        if (!standing.IsKnockedOut()) {
            turns[count++] = Turn{standing.values->position, standing.state.agility.Value(),
                                  standing.values->rank.Value(), tieBreaks.NextKey()};
        }
    }
}

// At most six turns: an insertion sort, fastest at this size.
void SortTurns(std::array<Turn, 2 * kSide>& turns, std::size_t count) {
    const auto before = [](const Turn& left, const Turn& right) {
        if (left.agility != right.agility) {
            return left.agility > right.agility;
        }
        if (left.rank != right.rank) {
            return left.rank > right.rank;
        }
        return left.tieBreak < right.tieBreak;
    };
    for (std::size_t i = 1; i < count; ++i) {
        Turn turn = turns[i];
        std::size_t j = i;
        for (; j > 0 && before(turn, turns[j - 1]); --j) {
            turns[j] = turns[j - 1];
        }
        turns[j] = turn;
    }
}

System::IResult<std::vector<AttackResult>> NotDecided(const char* why) {
    return System::Result::Unexpected<std::vector<AttackResult>>(
        std::make_exception_ptr(Platform::InvalidOperationException(why)));
}

}  // namespace

System::IResult<std::vector<AttackResult>> GetAttackResults(const IPlayerTeam& playerTeam,
                                                            const IEnemyTeam& enemyTeam) {
    Field field(playerTeam, enemyTeam);
    std::vector<AttackResult> results;
    if (field.IsGameSet()) {
        return System::Result::Success(std::move(results));
    }
    // A typical fight has about twenty actions; the fights of one stage, played again and again,
    // have about as many as the last one, which may be many hundreds.
    thread_local std::size_t t_lastLength = 0;
    results.reserve(std::max<std::size_t>(32, t_lastLength));
    const auto decided = [&] {
        t_lastLength = results.size();
        return System::Result::Success(std::move(results));
    };
    TieBreakSource& tieBreaks = TieBreakSource::Instance();

    std::int32_t roundsWithoutHpChange = 0;
    for (std::int32_t round = 0;; ++round) {
        if (round == ROUND_LIMIT) {
            return NotDecided("the fight has not ended within the round limit");
        }
        std::array<Turn, 2 * kSide> turns;
        std::size_t count = 0;
        AddTurns(field.Slots(), tieBreaks, turns, count);
        SortTurns(turns, count);

        bool hpChanged = false;
        for (std::size_t i = 0; i < count && !field.IsGameSet(); ++i) {
            const auto index = static_cast<std::size_t>(Position::Value(turns[i].position));
            if (!field.Slots()[index].IsKnockedOut()) {
                results.push_back(Act(field, index, hpChanged));
            }
        }
        if (field.IsGameSet()) {
            return decided();
        }
        roundsWithoutHpChange = hpChanged ? 0 : roundsWithoutHpChange + 1;
        if (roundsWithoutHpChange == ROUNDS_WITHOUT_HP_CHANGE_LIMIT) {
            return NotDecided("no fighter can lose hit points: the fight cannot end");
        }
    }
}

}  // namespace VRDA::Domain::Fight::FightSimulation
