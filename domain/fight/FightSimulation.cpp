#include "domain/fight/FightSimulation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>

#include "domain/fight/FighterExt.h"
#include "domain/fight/TieBreakSource.h"
#include "domain/fight/fighter/DamageExt.h"
#include "domain/system/Result.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Fight::FightSimulation {
namespace {

using PlayerPtr = std::shared_ptr<const IPlayerFighter>;
using EnemyPtr = std::shared_ptr<const IEnemyFighter>;
constexpr std::size_t kSide = 3;

template <class TFighter>
std::shared_ptr<const TFighter> Require(const std::shared_ptr<const TFighter>& fighter) {
    if (!fighter) {
        throw Platform::NullReferenceException("a fight team needs three fighters");
    }
    return fighter;
}

// The fighter map: the three player slots and the three enemy slots, each holding the latest
// copy of its fighter. Entries are only ever replaced.
class FighterMap {
public:
    FighterMap(const IPlayerTeam& playerTeam, const IEnemyTeam& enemyTeam)
        : m_players{Require(playerTeam.Leader()), Require(playerTeam.Second()), Require(playerTeam.Third())},
          m_enemies{Require(enemyTeam.Leader()), Require(enemyTeam.Second()), Require(enemyTeam.Third())} {
        // Copies are stored back under their own Position, so a fighter must stand on its slot.
        for (std::size_t i = 0; i < kSide; ++i) {
            if (Position::Value(m_players[i]->Position()) != static_cast<std::int32_t>(i) ||
                Position::Value(m_enemies[i]->Position()) != static_cast<std::int32_t>(i + kSide)) {
                throw Platform::InvalidOperationException("a fight fighter does not stand on its own slot");
            }
        }
    }

    std::array<PlayerPtr, kSide>& Players() { return m_players; }
    std::array<EnemyPtr, kSide>& Enemies() { return m_enemies; }

    bool IsGameSet() const { return AllKnockedOut(m_players) || AllKnockedOut(m_enemies); }

private:
    template <class Side>
    static bool AllKnockedOut(const Side& side) {
        return std::all_of(side.begin(), side.end(),
                           [](const auto& fighter) { return FighterExt::IsKnockedOut(*fighter); });
    }

    std::array<PlayerPtr, kSide> m_players;
    std::array<EnemyPtr, kSide> m_enemies;
};

// The slot of a fighter on its own side: 0..2 for both sides.
inline std::size_t SideIndex(Position::IType position) {
    return static_cast<std::size_t>(Position::Value(position)) % kSide;
}

// One action of `attacker` against the alive fighters of `opponentSide`. Stores the new copies in
// the map and answers the record; `hpChanged` is set when some hit took hit points.
template <class TFighter, class TOpponent>
AttackResult Act(const std::shared_ptr<const TFighter>& attacker,
                 std::array<std::shared_ptr<const TFighter>, kSide>& ownSide,
                 std::array<std::shared_ptr<const TOpponent>, kSide>& opponentSide, const FighterMap& map,
                 bool& hpChanged) {
    using OpponentPtr = std::shared_ptr<const TOpponent>;
    const TFighter& a = *attacker;

    std::array<OpponentPtr, kSide> alive;
    std::size_t aliveCount = 0;
    for (const OpponentPtr& opponent : opponentSide) {
        if (!FighterExt::IsKnockedOut(*opponent)) {
            alive[aliveCount++] = opponent;
        }
    }
    const std::span<const OpponentPtr> opponents(alive.data(), aliveCount);

    const SkillNumber::IType skill = a.SelectSkill();
    bool isSingle = false;
    std::array<OpponentPtr, 1> single;
    const auto targetsFor = [&](bool chooseOne) -> std::span<const OpponentPtr> {
        isSingle = chooseOne;
        if (!chooseOne) {
            return opponents;
        }
        single[0] = a.SelectTarget(opponents);
        return single;
    };
    const auto requireAttack = [](const auto& attack) -> const auto& {
        if (!attack) {
            throw Platform::NullReferenceException("the attack is missing");
        }
        return *attack;
    };

    typename TFighter::AttackOutcome outcome;
    std::int32_t spIncreasePoint = 0;
    switch (skill) {
        case SkillNumber::IType::Normal1:
        case SkillNumber::IType::Normal2: {
            const auto& normal =
                requireAttack(skill == SkillNumber::IType::Normal1 ? a.Normal1() : a.Normal2());
            const auto targets = targetsFor(normal.SkillErea() == Domain::Fighter::SkillEffectArea::Single);
            spIncreasePoint = (a.Power() + normal.SupplySp().Value()).Value();
            outcome = a.NormalAttackTo(targets, skill);
            break;
        }
        case SkillNumber::IType::Skill1:
        case SkillNumber::IType::Skill2: {
            const auto& used = requireAttack(skill == SkillNumber::IType::Skill1 ? a.Skill1() : a.Skill2());
            const bool chooseOne = used.SkillErea() == Domain::Fighter::SkillEffectArea::Single;
            const auto targets = targetsFor(chooseOne);
            spIncreasePoint = (a.Power() + used.SupplySp().Value()).Value();
            outcome = a.SkillAttackTo(targets,
                                      chooseOne ? Fighter::AttackMight::SingleSkillMight()
                                                : Fighter::AttackMight::EntireSkillMight(),
                                      skill);
            break;
        }
        case SkillNumber::IType::SpecialSkill1:
        case SkillNumber::IType::SpecialSkill2:
        case SkillNumber::IType::SpecialSkill3: {
            const auto targets = targetsFor(a.SpecialSkillScope() == Card::SpecialSkillScope::Single);
            spIncreasePoint = -Fighter::Power::MaxValue;
            outcome = a.SpecialSkillAttackTo(targets);
            break;
        }
        default:
            throw Platform::InvalidOperationException("a fighter chose no skill the fight knows");
    }

    ownSide[SideIndex(a.Position())] = std::move(outcome.first);
    std::vector<DamageInfo> damages;
    damages.reserve(outcome.second.size());
    for (auto& [copy, damage] : outcome.second) {
        OpponentPtr& slot = opponentSide[SideIndex(copy->Position())];
        if (!(slot->HP() == copy->HP())) {
            hpChanged = true;
        }
        damages.emplace_back(copy->Position(), Fighter::IntValue(damage), FighterExt::IsKnockedOut(*copy));
        slot = std::move(copy);
    }
    return AttackResult(Attacker(a.Id(), a.Position(), spIncreasePoint), skill, std::move(damages), isSingle,
                        map.IsGameSet());
}

// Who acts in which order this round: the alive fighters by agility, then rank, both from high to
// low, then by the tie-break key.
struct Turn {
    Position::IType position;
    std::int32_t agility;
    std::int32_t rank;
    std::uint64_t tieBreak;
};

template <class Side>
void AddTurns(const Side& side, TieBreakSource& tieBreaks, std::array<Turn, 2 * kSide>& turns,
              std::size_t& count) {
    for (const auto& fighter : side) {
        if (!FighterExt::IsKnockedOut(*fighter)) {
            turns[count++] = Turn{fighter->Position(), fighter->Agility().Value(), fighter->Rank().Value(),
                                  tieBreaks.NextKey()};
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
    FighterMap map(playerTeam, enemyTeam);
    std::vector<AttackResult> results;
    if (map.IsGameSet()) {
        return System::Result::Success(std::move(results));
    }
    results.reserve(32);  // a typical fight has about twenty actions
    TieBreakSource& tieBreaks = TieBreakSource::Instance();

    std::int32_t roundsWithoutHpChange = 0;
    for (std::int32_t round = 0;; ++round) {
        if (round == ROUND_LIMIT) {
            return NotDecided("the fight has not ended within the round limit");
        }
        std::array<Turn, 2 * kSide> turns;
        std::size_t count = 0;
        AddTurns(map.Players(), tieBreaks, turns, count);
        AddTurns(map.Enemies(), tieBreaks, turns, count);
        SortTurns(turns, count);

        bool hpChanged = false;
        for (std::size_t i = 0; i < count && !map.IsGameSet(); ++i) {
            const Position::IType position = turns[i].position;
            const std::size_t index = SideIndex(position);
            if (Position::IsPlayer(position)) {
                const PlayerPtr attacker = map.Players()[index];
                if (!FighterExt::IsKnockedOut(*attacker)) {
                    results.push_back(Act(attacker, map.Players(), map.Enemies(), map, hpChanged));
                }
            } else {
                const EnemyPtr attacker = map.Enemies()[index];
                if (!FighterExt::IsKnockedOut(*attacker)) {
                    results.push_back(Act(attacker, map.Enemies(), map.Players(), map, hpChanged));
                }
            }
        }
        if (map.IsGameSet()) {
            return System::Result::Success(std::move(results));
        }
        roundsWithoutHpChange = hpChanged ? 0 : roundsWithoutHpChange + 1;
        if (roundsWithoutHpChange == ROUNDS_WITHOUT_HP_CHANGE_LIMIT) {
            return NotDecided("no fighter can lose hit points: the fight cannot end");
        }
    }
}

}  // namespace VRDA::Domain::Fight::FightSimulation
