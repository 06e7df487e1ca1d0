// The cost of the on-device fight: the playback screen plays a whole fight from its start data
// before the first frame of it, so one fight must cost microseconds, not frames.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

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
    std::vector<Weighted<SkillNumber::IType>> weights{
        Weighted(50, SkillNumber::IType::Normal1), Weighted(25, SkillNumber::IType::Normal2),
        Weighted(15, SkillNumber::IType::Skill1), Weighted(10, SkillNumber::IType::Skill2)};
    const auto position = Fight::Position::CreateBy(IsPlayer ? slot : slot + 3);
    if constexpr (IsPlayer) {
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

void RunFights(benchmark::State& state, const Stats& players, const Stats& enemies) {
    const auto playerTeam =
        Fight::PlayerTeamFactory::Create(VRDA::Domain::Team::TeamNumber(1), MakeFighter<true>(0, players),
                                         MakeFighter<true>(1, players), MakeFighter<true>(2, players));
    const auto enemyTeam = Fight::EnemyTeamFactory::Create(
        MakeFighter<false>(0, enemies), MakeFighter<false>(1, enemies), MakeFighter<false>(2, enemies));
    std::int64_t actions = 0;
    for (auto _ : state) {
        const auto result = Fight::FightSimulation::GetAttackResults(*playerTeam, *enemyTeam);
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

// The longest fight real data makes: strong defence buffs on both sides, weak attacks, high hit
// points; a fighter takes about 200 hits.
void BM_LongestPlausibleFight(benchmark::State& state) {
    RunFights(state, Stats{30000.0F, 300, -500, 60}, Stats{30000.0F, 330, -500, 55});
}
BENCHMARK(BM_LongestPlausibleFight)->Unit(benchmark::kMicrosecond);

}  // namespace
