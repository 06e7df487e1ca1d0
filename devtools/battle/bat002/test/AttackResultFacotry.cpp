/*
 * Plays a fight to its end and records every action. Each round lists the living fighters of both
 * teams, sorts them into turn order and lets each one pick an attack, move its gauge and hit. The
 * hits change the fighters directly, so later turns and rounds see their effect. The fight stops
 * as soon as a target team is dead, or when one of two round limits is reached. The effect table
 * only feeds the log and has no influence on the outcome.
 */
#include "devtools/battle/bat002/test/AttackResultFacotry.h"

#include <algorithm>
#include <array>

#include "devtools/battle/bat002/test/AttackDamagesFactory.h"
#include "domain/algorithm/ramdom/RandomProvider.h"
#include "domain/fight/Attacker.h"
#include "domain/fight/FightSimulation.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

namespace {

using Domain::Fight::Positioning;
using Domain::Fight::SkillNumber;
using FighterPtr = std::shared_ptr<Model::IFighterWithStatus>;

// A uniform 64-bit key from four 16-bit draws of the domain's random provider.
std::uint64_t TieBreakKey() {
    std::uint64_t key = 0;
    for (int i = 0; i < 4; ++i) {
        // The first draw ends up in the top 16 bits. A draw must stay below 65536, or its bits
        // would run into those of the draw before it.
        key = (key << 16) |
              static_cast<std::uint64_t>(Domain::Algorithm::Ramdom::RandomProvider::Random(0, 1 << 16));
    }
    return key;
}

// A fighter with a random key drawn once, before sorting. Drawing inside the comparison instead
// would give contradictory answers for the same pair, which std::stable_sort does not allow.
struct Turn {
    FighterPtr fighter;
    std::uint64_t key;
};

// Lists the HP of all six slots, players first and the dead included, so that two snapshots line
// up entry by entry. Each slot must hold a fighter.
std::vector<std::int32_t> HitPoints(const FighterTeam& playerTeam, const FighterTeam& enemyTeam) {
    std::vector<std::int32_t> hp;
    for (const FighterTeam* team : {&playerTeam, &enemyTeam}) {
        for (const FighterPtr& fighter :
             {team->FirstFighter(), team->SecondFighter(), team->ThirdFighter()}) {
            hp.push_back(fighter->HP());
        }
    }
    return hp;
}

std::string PositioningName(Positioning positioning) {
    return positioning == Positioning::Screen ? "Screen" : "Character";
}

}  // namespace

std::vector<AttackResultFacotry::AttackEffectData> AttackResultFacotry::CreateAllAttackEffect() {
    std::vector<AttackEffectData> effects;
    for (std::int32_t id = 101; id <= 106; ++id) {
        // One position for each of the three special skills in their all-target form; for 104 only
        // the second one fills the screen.
        std::array<Positioning, 3> entire{Positioning::Character, Positioning::Character,
                                          Positioning::Character};
        if (id == 101 || id == 105) {
            entire = {Positioning::Screen, Positioning::Screen, Positioning::Screen};
        } else if (id == 104) {
            entire = {Positioning::Character, Positioning::Screen, Positioning::Character};
        }
        const auto add = [&effects, id](SkillNumber::IType skill, bool single, Positioning positioning) {
            effects.push_back({.FighterId = id,
                               .SkillNumber = skill,
                               .IsSingle = single,
                               .Positioning = positioning,
                               .AnimationName = single ? "effect" : "effect_all",
                               .Scale = 1.0F});
        };
        add(SkillNumber::Normal1, true, Positioning::Character);
        add(SkillNumber::Normal2, true, Positioning::Character);
        add(SkillNumber::Skill1, true, Positioning::Character);
        // Outside the special skills, this is the one entry for an attack on all targets. A
        // single-target Skill2 therefore finds no entry in the later lookup.
        add(SkillNumber::Skill2, false, Positioning::Character);
        add(SkillNumber::SpecialSkill1, true, Positioning::Character);
        add(SkillNumber::SpecialSkill2, true, Positioning::Character);
        add(SkillNumber::SpecialSkill3, true, Positioning::Character);
        // These repeat the special skill numbers above, so only IsSingle tells the two forms apart
        // and a lookup has to compare it as well.
        add(SkillNumber::SpecialSkill1, false, entire[0]);
        add(SkillNumber::SpecialSkill2, false, entire[1]);
        add(SkillNumber::SpecialSkill3, false, entire[2]);
    }
    return effects;
}

std::vector<Domain::Fight::AttackResult> AttackResultFacotry::CreateAllAttackResults(
    const FighterTeam& playerTeam, const FighterTeam& enemyTeam) const {
    using Domain::Fight::FightSimulation::ROUND_LIMIT;
    using Domain::Fight::FightSimulation::ROUNDS_WITHOUT_HP_CHANGE_LIMIT;

    const std::vector<AttackEffectData> effects = CreateAllAttackEffect();
    std::vector<Domain::Fight::AttackResult> results;
    std::int32_t roundsWithoutHpChange = 0;
    for (std::int32_t round = 0; round < ROUND_LIMIT; ++round) {
        // Teams handed over already decided (a second call after a finished fight) have nobody to hit.
        if (playerTeam.IsAllDead() || enemyTeam.IsAllDead()) {
            return results;
        }
        // Taken before anyone acts, for the comparison at the end of the round.
        const std::vector<std::int32_t> hpBefore = HitPoints(playerTeam, enemyTeam);

        std::vector<Turn> order;
        for (const FighterTeam* team : {&playerTeam, &enemyTeam}) {
            for (const FighterPtr& fighter : team->AliveFighters()) {
                order.push_back({fighter, TieBreakKey()});
            }
        }
        // Higher agility acts first, then higher rank, then the smaller random key. Fighters with
        // agility 120, 120 and 90 and ranks 2, 5 and 9 act in the order second, first, third.
        std::stable_sort(order.begin(), order.end(), [](const Turn& left, const Turn& right) {
            if (left.fighter->Agility() != right.fighter->Agility()) {
                return left.fighter->Agility() > right.fighter->Agility();
            }
            if (left.fighter->Rank() != right.fighter->Rank()) {
                return left.fighter->Rank() > right.fighter->Rank();
            }
            return left.key < right.key;
        });

        for (const Turn& turn : order) {
            const FighterPtr& fighter = turn.fighter;
            // The order was fixed at the start of the round, so a fighter may have been killed
            // before its turn comes.
            if (fighter->IsDead()) {
                continue;
            }
            const FighterTeam& targetTeam = playerTeam.IsTeamMember(*fighter) ? enemyTeam : playerTeam;
            // The attack is chosen before the gauge moves, because the choice depends on the
            // gauge. At gauge 90 with a change of 20, the fighter still uses an ordinary attack
            // now, and the special skill becomes available on its next turn.
            const std::shared_ptr<const IAttackSkill> skill = m_skillSelector->SelectAttackSkill(*fighter);
            // This raw change is what the result records, even where UpdateGauge cuts it: 90 plus
            // 20 is stored as 100 but recorded as 20.
            const std::int32_t gaugeChange = skill->SpGaugeChange();
            fighter->UpdateGauge(gaugeChange);

            std::unique_ptr<IAttackDamagesFacotry> damages;
            if (skill->IsSingle()) {
                // The selector throws on an empty list. The return on isOver below keeps a beaten
                // team from being targeted again.
                damages = std::make_unique<SingleAttackDamagesFactory>(
                    *m_damageCalculator, skill, fighter,
                    m_targetSelector->SelectAttackTarget(targetTeam.AliveFighters()));
            } else {
                damages = std::make_unique<MultiAttackDamagesFactory>(*m_damageCalculator, skill, fighter,
                                                                      targetTeam);
            }
            const auto effect =
                std::find_if(effects.begin(), effects.end(), [&](const AttackEffectData& entry) {
                    return entry.FighterId == fighter->FighterId().Value() &&
                           entry.SkillNumber == skill->ID() && entry.IsSingle == skill->IsSingle();
                });

            // Called exactly once per turn, since it applies the hits, and before IsAllDead, so
            // that a killing blow marks this very action as the last.
            std::vector<Domain::Fight::DamageInfo> dealt = damages->CreateDamage();
            const bool isOver = targetTeam.IsAllDead();
            results.emplace_back(
                Domain::Fight::Attacker(fighter->FighterId(), fighter->Position(), gaugeChange), skill->ID(),
                std::move(dealt), skill->IsSingle(), isOver);
            // A missing effect entry is no error; the action is already recorded and just nothing
            // is logged.
            if (effect != effects.end() && effect->Positioning == Positioning::Screen) {
                Platform::Log::Info(Platform::Text::Format::ToString(effect->FighterId));
                Platform::Log::Info(PositioningName(effect->Positioning));
                Platform::Log::Info(
                    Platform::Text::Format::ToString(SkillNumber::Value(effect->SkillNumber)));
            }
            // Leaves in the middle of the round, so fighters still waiting do not act and the
            // action marked as over stays the last.
            if (isOver) {
                return results;
            }
        }

        // Counts unchanged rounds in a row; a single changed HP value sets the count back to 0.
        // This ends fights in which both sides deal no damage long before the overall limit would
        // have to.
        roundsWithoutHpChange = HitPoints(playerTeam, enemyTeam) == hpBefore ? roundsWithoutHpChange + 1 : 0;
        if (roundsWithoutHpChange == ROUNDS_WITHOUT_HP_CHANGE_LIMIT) {
            Platform::Log::Error("the fight cannot be decided: no hit points changed for " +
                                 Platform::Text::Format::ToString(ROUNDS_WITHOUT_HP_CHANGE_LIMIT) +
                                 " rounds");
            return results;
        }
    }
    // Reached only when the last permitted round has passed without a wiped-out team; the actions
    // so far are still returned.
    Platform::Log::Error("the fight was not decided in " + Platform::Text::Format::ToString(ROUND_LIMIT) +
                         " rounds");
    return results;
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
