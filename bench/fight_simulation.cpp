// The cost of the on-device fight: the playback screen plays a whole fight from its start data
// before the first frame of it, so one fight must cost microseconds, not frames. Beside it, the floor
// of that work: the same rules over plain structs with no allocation per action, checked in the
// set-up to give the same actions as the fight for the same draws.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "domain/algorithm/ramdom/RandomProvider.h"
#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/fight/TieBreakSource.h"

#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/fight/EnemyFighterFactory.h"
#include "domain/fight/EnemyTeamFactory.h"
#include "domain/fight/FightSimulation.h"
#include "domain/fight/PlayerFighterFactory.h"
#include "domain/fight/PlayerTeamFactory.h"

namespace {

namespace Fight = VRDA::Domain::Fight;
namespace Fighter = VRDA::Domain::Fighter;
using Fight::SkillNumber;
using Fighter::SkillEffectArea;
using VRDA::Domain::Algorithm::Ramdom::Weighted;

// Plays whole three-against-three fights, once through FightSimulation and once through a
// plain-struct copy of its rules, and reports the time per fight and per action. The plain path
// builds both forms from the same Stats, compares their actions over fixed seeds and starts timing
// only if they match. In each round Plain::Play orders the living fighters and hands them one by
// one to Act, which draws a skill and targets, changes HP and gauge, and appends to a shared
// Record. Both forms must take their random draws in the same order, as one draw more or less
// shifts all that follow. The seeds hold only during the comparison; the timed loops install no
// random source of their own.
struct Stats {
    float hp;
    std::int32_t attack;
    std::int32_t defenseRate;
    std::int32_t agility;
};

// A fighter as the fight set-up builds one: two normal attacks and two skills, one of each single
// and entire, weighted like the server's ratios, a special of 150 %.
template <bool IsPlayer>
auto MakeFighter(std::int32_t slot, const Stats& stats) {
    auto normal1 = std::make_shared<const Fighter::NormalAttack>(
        Fighter::Ratio(50), Fight::Fighter::Power(10), SkillEffectArea::Single);
    auto normal2 = std::make_shared<const Fighter::NormalAttack>(
        Fighter::Ratio(25), Fight::Fighter::Power(15), SkillEffectArea::Entire);
    auto skill1 = std::make_shared<const Fighter::Skill>(Fighter::SkillName("s1"), Fighter::SkillBody(""),
                                                         Fighter::Ratio(15), Fight::Fighter::Power(20),
                                                         SkillEffectArea::Single);
    auto skill2 = std::make_shared<const Fighter::Skill>(Fighter::SkillName("s2"), Fighter::SkillBody(""),
                                                         Fighter::Ratio(10), Fight::Fighter::Power(25),
                                                         SkillEffectArea::Entire);
    // The weights repeat the ratios given to the attacks above and total 100, so each one is also
    // its percentage.
    std::vector<Weighted<SkillNumber::IType>> weights{
        Weighted(50, SkillNumber::IType::Normal1), Weighted(25, SkillNumber::IType::Normal2),
        Weighted(15, SkillNumber::IType::Skill1), Weighted(10, SkillNumber::IType::Skill2)};
    // Players take positions 0 to 2 and enemies 3 to 5: enemy slot 1 becomes position 4.
    const auto position = Fight::Position::CreateBy(IsPlayer ? slot : slot + 3);
    // Only the chosen branch is instantiated, so the deduced return type can differ between player
    // and enemy; a plain if would need one type for both.
    if constexpr (IsPlayer) {
        // The numbers that affect the fight are written again in Plain::Make. Change them in both
        // places, or the comparison can fail and the plain benchmark stops with an error.
        return Fight::PlayerFighterFactory::Create({
            .id = Fighter::FighterId(100 + slot),
            .name = Fighter::Name("player"),
            .fullName = Fighter::Name("player"),
            .cardId = VRDA::Domain::Card::CardId(1000 + slot),
            .cardImageDisplayStatus = VRDA::Domain::MyCard::ImageDisplayState::Before,
            .rank = Fighter::Rank(40),
            .hp = Fighter::HP(stats.hp),
            .attack = Fighter::Attack(stats.attack),
            .agility = Fighter::Agility(stats.agility + slot),
            .attackRate = Fight::StatusEffect::AttackRate(100),
            .defenseRate = Fight::StatusEffect::DefenseRate(stats.defenseRate),
            .normal1 = normal1,
            .normal2 = normal2,
            .skill1 = skill1,
            .skill2 = skill2,
            .resourceCode = VRDA::Domain::ResourceCode("p"),
            .specialSkillId = VRDA::Domain::Card::SpecialSkillId(1),
            .specialSkillScope = VRDA::Domain::Card::SpecialSkillScope::Entire,
            .specialSkillPower = VRDA::Domain::Card::SpecialSkillPower(1500),
            .position = position,
            .maxHP = Fighter::HP(stats.hp),
            .power = Fight::Fighter::Power(40),
            .yell = Fight::Fighter::Yell(0),
            .buff = Fight::StatusEffect::Buff::Default(),
            .attackRandomMap = weights,
        });
    } else {
        return Fight::EnemyFighterFactory::Create({
            .id = Fighter::FighterId(200 + slot),
            .name = Fighter::Name("enemy"),
            .fullName = Fighter::Name("enemy"),
            .rank = Fighter::Rank(40),
            .hp = Fighter::HP(stats.hp),
            .attack = Fighter::Attack(stats.attack),
            .agility = Fighter::Agility(stats.agility + slot),
            .attackRate = Fight::StatusEffect::AttackRate(0),
            .defenseRate = Fight::StatusEffect::DefenseRate(stats.defenseRate),
            .normal1 = normal1,
            .normal2 = normal2,
            .skill1 = skill1,
            .skill2 = skill2,
            .position = position,
            .maxHP = Fighter::HP(stats.hp),
            .power = Fight::Fighter::Power(0),
            .specialSkillId = VRDA::Domain::Card::SpecialSkillId(1),
            .specialSkillScope = VRDA::Domain::Card::SpecialSkillScope::Single,
            .specialSkillPower = VRDA::Domain::Card::SpecialSkillPower(1200),
            .enemyCharacterType = Fight::EnemyCharacterType::Main,
            .attribute = VRDA::Domain::Card::Attribute::IType::Strike,
            .buff = Fight::StatusEffect::Buff::Default(),
            .attackRandomMap = weights,
        });
    }
}

// --- the same fight over plain structs ---

namespace Plain {

using Skill = SkillNumber::IType;
using VRDA::Domain::Algorithm::Ramdom::RandomProvider;

// Supply is what the move adds to the attacker's gauge; single tells one target from all living
// opponents.
struct Move {
    std::int32_t supply;
    bool single;
};

// During a fight only hp and power change. The position must equal the fighter's index in the
// array of six, because Act works out the sides from the index but records the position.
struct Fighter {
    std::int32_t position;
    std::int32_t agility;
    std::int32_t rank;
    std::int32_t attack;
    float hp;
    float maxHp;
    // The special gauge, kept within 0 to 100; at exactly 100 the next action is the special.
    std::int32_t power;
    std::int32_t attackRate;
    std::int32_t defenseRate;
    Move normal1, normal2, skill1, skill2;
    bool specialSingle;
    std::int32_t specialPower;
    std::array<std::pair<std::int32_t, Skill>, 4> weights;
};

// Damage is the full rounded-up amount, not cut to the HP that was left: 300 damage on a target
// with 100 HP is recorded as 300.
struct Hit {
    std::int32_t position;
    std::int32_t damage;
    bool dead;
};

// The action's hits are the hitCount entries of Record::hits from firstHit on. An index stays
// valid when that vector grows and moves its storage, where a pointer would not.
struct Action {
    std::int32_t position;
    std::int32_t spIncrease;
    Skill skill;
    bool single;
    bool last;
    std::uint32_t firstHit;
    std::uint32_t hitCount;
};

// One fight's record; kept between fights so that a fight allocates nothing once it has grown.
struct Record {
    std::vector<Action> actions;
    std::vector<Hit> hits;
    // True when a side is down at the end, also if it was down at the start; false when the fight
    // ran into one of the round limits.
    bool decided = false;
};

// Rates are thousandths added to one: 100 gives 1.1, 0 gives 1 and -500 gives 0.5.
float Ratio(std::int32_t rate) {
    return static_cast<float>(rate + 1000) / 1000.0F;
}

float NotBelowZero(float value) {
    return value < 0.0F ? 0.0F : value;
}

// The target's defence rate multiplies the damage it takes, so a negative rate protects. Attack
// 300 at rate 100 gives 330, and a defence rate of -500 halves that to 165.
float BaseDamage(const Fighter& attacker, const Fighter& target) {
    const float first = NotBelowZero(Ratio(attacker.attackRate) * static_cast<float>(attacker.attack));
    return NotBelowZero(Ratio(target.defenseRate) * first);
}

// Takes 64 bits so that callers can add power and supply without overflow before the clamp.
std::int32_t ClampPower(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, 100));
}

// How far the gauge rises by supply: what fits under the full gauge.
std::int32_t Rise(std::int32_t power, std::int32_t supply) {
    // With power 90 and supply 25 the sum is 15 over the full gauge, so the rise is 10; with power
    // 40 nothing is over and the rise is the whole 25.
    const std::int64_t overflow = std::max<std::int64_t>(0, std::int64_t{power} + supply - 100);
    return ClampPower(supply - overflow);
}

Skill SelectSkill(const Fighter& f) {
    // A full gauge returns before any draw, so a special uses up no random number for the choice
    // of skill.
    if (f.power == 100) {
        return Skill::SpecialSkill1;
    }
    std::int32_t sum = 0;
    for (const auto& [weight, skill] : f.weights) {
        sum += weight;
    }
    // The walk below subtracts each weight it passes. With weights 50, 25, 15 and 10, r = 60 fails
    // the first, becomes 10 and is met by the second, so 51 to 75 mean Normal2.
    std::int32_t r = RandomProvider::Random(1, sum + 1);
    for (const auto& [weight, skill] : f.weights) {
        if (weight >= r) {
            return skill;
        }
        r -= weight;
    }
    // Reached only when r is greater than the sum of the weights, for instance when all of them
    // are zero.
    return Skill{};
}

// The r-th (from 1) of the alive opponents that keep accepts.
template <class Keep>
int Nth(const std::array<int, 3>& alive, int count, Keep keep) {
    // The candidates are counted first, because the draw needs their number. It is made even for a
    // single candidate, which keeps the draw sequence in step.
    int candidates = 0;
    for (int i = 0; i < count; ++i) {
        candidates += keep(alive[i]) ? 1 : 0;
    }
    int r = RandomProvider::Random(1, candidates + 1);
    for (int i = 0; i < count; ++i) {
        // The && lets r count down only on accepted entries: from 3, 4 and 5 with 3 rejected, r =
        // 2 gives 5.
        if (keep(alive[i]) && --r == 0) {
            return alive[i];
        }
    }
    return -1;
}

int SelectTarget(const std::array<Fighter, 6>& fighters, const std::array<int, 3>& alive, int count) {
    // A draw of 1, 2 or 3 picks among all living opponents; a higher one picks among those with
    // the lowest share of HP left. Either way a second draw follows in Nth.
    if (RandomProvider::Random(1, 11) <= 3) {
        return Nth(alive, count, [](int) { return true; });
    }
    float lowest = 0.0F;
    for (int i = 0; i < count; ++i) {
        const Fighter& f = fighters[static_cast<std::size_t>(alive[i])];
        const float ratio = f.hp / f.maxHp;
        // The first opponent sets the starting value; compared with the initial zero, no living
        // fighter's ratio could ever be lower.
        if (i == 0 || ratio < lowest) {
            lowest = ratio;
        }
    }
    return Nth(alive, count, [&](int index) {
        const Fighter& f = fighters[static_cast<std::size_t>(index)];
        // Exact equality works here since lowest came from this same division on unchanged values.
        // Fighters tied for the lowest all stay candidates.
        return f.hp / f.maxHp == lowest;
    });
}

bool SideDown(const std::array<Fighter, 6>& fighters, int first) {
    for (int i = first; i < first + 3; ++i) {
        if (fighters[static_cast<std::size_t>(i)].hp > 0.0F) {
            return false;
        }
    }
    return true;
}

bool IsGameSet(const std::array<Fighter, 6>& fighters) {
    return SideDown(fighters, 0) || SideDown(fighters, 3);
}

// Expects a living attacker and at least one living opponent, which Play checks before the call.
// hpChanged is only ever raised here, so it gathers over all actions of a round.
void Act(std::array<Fighter, 6>& fighters, int attackerIndex, Record& record, bool& hpChanged) {
    Fighter& a = fighters[static_cast<std::size_t>(attackerIndex)];
    const int opponentsFrom = attackerIndex < 3 ? 3 : 0;
    // Living opponents are packed to the front in index order; this order decides both which one a
    // target draw means and how the hits of an entire attack are listed.
    std::array<int, 3> alive{};
    int aliveCount = 0;
    for (int i = opponentsFrom; i < opponentsFrom + 3; ++i) {
        if (fighters[static_cast<std::size_t>(i)].hp > 0.0F) {
            alive[static_cast<std::size_t>(aliveCount++)] = i;
        }
    }

    // The skill is drawn before the target. Swapping the two would give each the other's random
    // number.
    const Skill skill = SelectSkill(a);
    Move move{};
    float might = 1.0F;
    std::int32_t spIncrease = 0;
    std::int32_t nextPower = 0;
    switch (skill) {
        case Skill::Normal1:
        case Skill::Normal2:
            move = skill == Skill::Normal1 ? a.normal1 : a.normal2;
            // Both values are taken from the power before the action. At power 90 a supply of 15
            // shows a rise of 10 and leaves 100, so this fighter's next action is the special.
            spIncrease = Rise(a.power, move.supply);
            nextPower = ClampPower(std::int64_t{a.power} + move.supply);
            break;
        case Skill::Skill1:
        case Skill::Skill2:
            move = skill == Skill::Skill1 ? a.skill1 : a.skill2;
            // A skill doubles the damage on one target and halves it on all: a base of 2640
            // becomes 5280 or 1320.
            might = move.single ? 2.0F : 0.5F;
            spIncrease = Rise(a.power, move.supply);
            nextPower = ClampPower(std::int64_t{a.power} + move.supply);
            break;
        // The special empties the gauge, which was at 100, hence the fixed -100. The power is a
        // percentage, so 150 multiplies the damage by 1.5.
        default:
            move.single = a.specialSingle;
            might = static_cast<float>(a.specialPower) / 100.0F;
            spIncrease = -100;
            nextPower = 0;
            break;
    }
    std::array<int, 3> targets = alive;
    int targetCount = aliveCount;
    if (move.single) {
        targets[0] = SelectTarget(fighters, alive, aliveCount);
        targetCount = 1;
    }

    const auto firstHit = static_cast<std::uint32_t>(record.hits.size());
    for (int t = 0; t < targetCount; ++t) {
        Fighter& target = fighters[static_cast<std::size_t>(targets[static_cast<std::size_t>(t)])];
        float damage = BaseDamage(a, target);
        if (skill != Skill::Normal1 && skill != Skill::Normal2) {
            damage = NotBelowZero(damage * might);
        }
        // HP that starts whole stays whole, because the damage is rounded up before it is
        // subtracted: 14000 less 2639.2 leaves 11360. Damage above the HP left gives zero.
        const float hp = target.hp < damage ? 0.0F : target.hp - std::ceil(damage);
        // A hit of zero damage leaves the flag alone; that is how Play notices a round in which
        // nothing happens.
        hpChanged = hpChanged || hp != target.hp;
        target.hp = hp;
        record.hits.push_back(Hit{
            target.position, static_cast<std::int32_t>(std::ceil(static_cast<double>(damage))), hp <= 0.0F});
    }
    a.power = nextPower;
    // IsGameSet is asked after the hits are applied, so last marks the very action that brings a
    // side down.
    record.actions.push_back(Action{a.position, spIncrease, skill, move.single, IsGameSet(fighters), firstHit,
                                    static_cast<std::uint32_t>(record.hits.size()) - firstHit});
}

struct Turn {
    int index;
    std::int32_t agility;
    std::int32_t rank;
    std::uint64_t tieBreak;
};

// The fight of the six fighters as they stand (players 0..2, enemies 3..5).
void Play(std::array<Fighter, 6> fighters, Record& record) {
    // Clearing keeps the capacity of both vectors, so a reused record allocates only when a fight
    // outgrows the earlier ones.
    record.actions.clear();
    record.hits.clear();
    // Set early, so that each return below leaves it true; only leaving the round loop without a
    // winner resets it.
    record.decided = true;
    if (IsGameSet(fighters)) {
        return;
    }
    auto& tieBreaks = Fight::TieBreakSource::Instance();
    std::int32_t roundsWithoutHpChange = 0;
    for (std::int32_t round = 0; round < Fight::FightSimulation::ROUND_LIMIT; ++round) {
        std::array<Turn, 6> turns{};
        int count = 0;
        for (int i = 0; i < 6; ++i) {
            const Fighter& f = fighters[static_cast<std::size_t>(i)];
            if (f.hp > 0.0F) {
                // Every living fighter draws a key, tied or not, and fallen ones draw none: a
                // round with five alive uses five keys.
                turns[static_cast<std::size_t>(count++)] = Turn{i, f.agility, f.rank, tieBreaks.NextKey()};
            }
        }
        const auto before = [](const Turn& l, const Turn& r) {
            // Left and right are swapped for agility and rank, so higher values go first, while
            // the lower key wins a tie. With agilities 60 to 62 against 55 to 57 the order of
            // indices is 2, 1, 0, 5, 4, 3.
            return std::tie(r.agility, r.rank, l.tieBreak) < std::tie(l.agility, l.rank, r.tieBreak);
        };
        // An insertion sort inside the fixed array, enough for six entries at most and without
        // allocation.
        for (int i = 1; i < count; ++i) {
            const Turn turn = turns[static_cast<std::size_t>(i)];
            int j = i;
            for (; j > 0 && before(turn, turns[static_cast<std::size_t>(j - 1)]); --j) {
                turns[static_cast<std::size_t>(j)] = turns[static_cast<std::size_t>(j - 1)];
            }
            turns[static_cast<std::size_t>(j)] = turn;
        }
        bool hpChanged = false;
        for (int i = 0; i < count && !IsGameSet(fighters); ++i) {
            const int index = turns[static_cast<std::size_t>(i)].index;
            // The order was fixed at the start of the round, so a fighter felled before its turn
            // is still in the list and has to be skipped.
            if (fighters[static_cast<std::size_t>(index)].hp > 0.0F) {
                Act(fighters, index, record, hpChanged);
            }
        }
        if (IsGameSet(fighters)) {
            return;
        }
        // Counts quiet rounds in a row: a single change of HP starts it again from zero.
        roundsWithoutHpChange = hpChanged ? 0 : roundsWithoutHpChange + 1;
        if (roundsWithoutHpChange == Fight::FightSimulation::ROUNDS_WITHOUT_HP_CHANGE_LIMIT) {
            break;
        }
    }
    record.decided = false;
}

// The bench's fighter (MakeFighter) as a plain struct.
Fighter Make(int position, const Stats& stats, bool isPlayer) {
    const int slot = position % 3;
    Fighter f{};
    f.position = position;
    f.agility = stats.agility + slot;
    f.rank = 40;
    f.attack = stats.attack;
    f.hp = stats.hp;
    f.maxHp = stats.hp;
    f.power = isPlayer ? 40 : 0;
    f.attackRate = isPlayer ? 100 : 0;
    f.defenseRate = stats.defenseRate;
    f.normal1 = {10, true};
    f.normal2 = {15, false};
    f.skill1 = {20, true};
    f.skill2 = {25, false};
    f.specialSingle = !isPlayer;
    f.specialPower = isPlayer ? 150 : 120;  // percent: the master values 1500 and 1200
    // Same order as in MakeFighter; with another order the same draw would land on a different
    // skill.
    f.weights = {{{50, Skill::Normal1}, {25, Skill::Normal2}, {15, Skill::Skill1}, {10, Skill::Skill2}}};
    return f;
}

std::array<Fighter, 6> Teams(const Stats& players, const Stats& enemies) {
    return {Make(0, players, true),  Make(1, players, true),  Make(2, players, true),
            Make(3, enemies, false), Make(4, enemies, false), Make(5, enemies, false)};
}

}  // namespace Plain

// A tie-break source of a fixed seed, so that both fights can be run on the same keys.
class SeededTieBreaks final : public Fight::TieBreakSource {
public:
    explicit SeededTieBreaks(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t NextKey() override {
        // The state moves on by a fixed step per call and the mixing works on a copy, so the keys
        // depend only on the seed and the number of calls. Unsigned arithmetic wraps, so overflow
        // is well defined.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

// Whether the plain fight gives the fight's actions for the same draws, over a few seeds.
bool PlainAgrees(const Fight::IPlayerTeam& playerTeam, const Fight::IEnemyTeam& enemyTeam,
                 const std::array<Plain::Fighter, 6>& plain) {
    using VRDA::Domain::Algorithm::Ramdom::ScopedRandomSourceOverride;
    using VRDA::Domain::Algorithm::Ramdom::SeededRandom;
    for (std::int32_t seed = 1; seed <= 5; ++seed) {
        SeededRandom draws(seed);
        SeededTieBreaks keys(static_cast<std::uint64_t>(seed));
        std::vector<Fight::AttackResult> expected;
        {
            // The overrides live only in this block, so they are gone before the plain fight
            // installs its own.
            ScopedRandomSourceOverride random(draws);
            Fight::ScopedTieBreakSourceOverride tieBreaks(keys);
            const auto result = Fight::FightSimulation::GetAttackResults(playerTeam, enemyTeam);
            if (!result.IsSuccess()) {
                return false;
            }
            expected = result.AsSuccess()->Result();
        }
        // New generators from the same seed; the ones above have already moved on and would
        // continue with other numbers.
        SeededRandom sameDraws(seed);
        SeededTieBreaks sameKeys(static_cast<std::uint64_t>(seed));
        Plain::Record record;
        {
            ScopedRandomSourceOverride random(sameDraws);
            Fight::ScopedTieBreakSourceOverride tieBreaks(sameKeys);
            Plain::Play(plain, record);
        }
        // An undecided plain fight counts as a mismatch too. Equal sizes are needed before the
        // loop below indexes both lists.
        if (!record.decided || record.actions.size() != expected.size()) {
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Fight::AttackResult& want = expected[i];
            const Plain::Action& got = record.actions[i];
            // The hit counts are compared along with the rest, so that the loop over the hits
            // stays within both lists.
            if (Fight::Position::Value(want.Attacker().Position()) != got.position ||
                want.Attacker().SPIncreasePoint() != got.spIncrease || want.SkillNumber() != got.skill ||
                want.IsSingle() != got.single || want.IsLastAttack() != got.last ||
                want.Damages().size() != got.hitCount) {
                return false;
            }
            for (std::uint32_t h = 0; h < got.hitCount; ++h) {
                const auto& wantHit = want.Damages()[h];
                const Plain::Hit& gotHit = record.hits[got.firstHit + h];
                if (Fight::Position::Value(wantHit.Position()) != gotHit.position ||
                    wantHit.Damage() != gotHit.damage || wantHit.IsDead() != gotHit.dead) {
                    return false;
                }
            }
        }
    }
    return true;
}

void RunPlainFights(benchmark::State& state, const Stats& players, const Stats& enemies) {
    const auto playerTeam =
        Fight::PlayerTeamFactory::Create(VRDA::Domain::Team::TeamNumber(1), MakeFighter<true>(0, players),
                                         MakeFighter<true>(1, players), MakeFighter<true>(2, players));
    const auto enemyTeam = Fight::EnemyTeamFactory::Create(
        MakeFighter<false>(0, enemies), MakeFighter<false>(1, enemies), MakeFighter<false>(2, enemies));
    const auto teams = Plain::Teams(players, enemies);
    // Runs before the timed loop, so the comparison costs no measured time, and a mismatch ends
    // the benchmark without a result.
    if (!PlainAgrees(*playerTeam, *enemyTeam, teams)) {
        state.SkipWithError("the plain fight's actions differ from the fight's");
        return;
    }
    // Kept outside the loop so that its vectors hold their capacity from fight to fight.
    Plain::Record record;
    std::int64_t actions = 0;
    for (auto _ : state) {
        // Play takes the fighters by value, so each iteration starts from the same untouched
        // teams.
        Plain::Play(teams, record);
        actions += static_cast<std::int64_t>(record.actions.size());
        benchmark::DoNotOptimize(record.hits.data());
    }
    state.SetItemsProcessed(state.iterations());
    // Fights differ in length with their draws, so this is the average over all iterations.
    state.counters["actions_per_fight"] =
        benchmark::Counter(static_cast<double>(actions) / static_cast<double>(state.iterations()));
    // The rate is actions per second and the inversion turns it into time per action: 1000 actions
    // in 100 microseconds come out as 100 ns.
    state.counters["ns_per_action"] = benchmark::Counter(
        static_cast<double>(actions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunFights(benchmark::State& state, const Stats& players, const Stats& enemies) {
    const auto playerTeam =
        Fight::PlayerTeamFactory::Create(VRDA::Domain::Team::TeamNumber(1), MakeFighter<true>(0, players),
                                         MakeFighter<true>(1, players), MakeFighter<true>(2, players));
    const auto enemyTeam = Fight::EnemyTeamFactory::Create(
        MakeFighter<false>(0, enemies), MakeFighter<false>(1, enemies), MakeFighter<false>(2, enemies));
    std::int64_t actions = 0;
    for (auto _ : state) {
        const auto result = Fight::FightSimulation::GetAttackResults(*playerTeam, *enemyTeam);
        // Leaves before the counters are set, so a failed fight reports only the error.
        if (!result.IsSuccess()) {
            state.SkipWithError("the fight failed");
            return;
        }
        actions += static_cast<std::int64_t>(result.AsSuccess()->Result().size());
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["actions_per_fight"] =
        benchmark::Counter(static_cast<double>(actions) / static_cast<double>(state.iterations()));
    state.counters["ns_per_action"] = benchmark::Counter(
        static_cast<double>(actions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A few rounds: about four hits take a fighter down.
void BM_TypicalFight(benchmark::State& state) {
    RunFights(state, Stats{12000.0F, 2400, 0, 60}, Stats{14000.0F, 1500, 0, 55});
}
BENCHMARK(BM_TypicalFight)->Unit(benchmark::kMicrosecond);

void BM_Baseline_PlainTypicalFight(benchmark::State& state) {
    // The same figures as BM_TypicalFight, as the two are meant to be read side by side; change
    // them together.
    RunPlainFights(state, Stats{12000.0F, 2400, 0, 60}, Stats{14000.0F, 1500, 0, 55});
}
BENCHMARK(BM_Baseline_PlainTypicalFight)->Unit(benchmark::kMicrosecond);

// The longest fight real data makes: strong defence buffs on both sides, weak attacks, high hit
// points; a fighter takes about 200 hits.
void BM_LongestPlausibleFight(benchmark::State& state) {
    // Both sides deal 165 with a normal attack: 300 x 1.1 x 0.5 for the players and 330 x 1 x 0.5
    // for the enemies, whose higher attack makes up for their missing attack rate. Normal attacks
    // alone need 182 hits for 30000 HP.
    RunFights(state, Stats{30000.0F, 300, -500, 60}, Stats{30000.0F, 330, -500, 55});
}
BENCHMARK(BM_LongestPlausibleFight)->Unit(benchmark::kMicrosecond);

void BM_Baseline_PlainLongestPlausibleFight(benchmark::State& state) {
    // Must stay equal to the figures of BM_LongestPlausibleFight, or the two times no longer
    // describe the same fight.
    RunPlainFights(state, Stats{30000.0F, 300, -500, 60}, Stats{30000.0F, 330, -500, 55});
}
BENCHMARK(BM_Baseline_PlainLongestPlausibleFight)->Unit(benchmark::kMicrosecond);

}  // namespace
