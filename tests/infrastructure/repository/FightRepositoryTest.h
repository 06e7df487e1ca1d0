/*
 * Shared ground of the fight repository tests: builders for start replies and a fixture that opens
 * the master data those replies refer to. A test describes allies and enemies in small structs,
 * StartReply turns them into the JSON of the server, and the fixture's repository reads it. The
 * defaults describe a valid fight 1001, so a test spells out just what it changes. Ids in a custom
 * reply should exist in the master sets that OpenFightMaster loads.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "domain/fight/Position.h"
#include "domain/fight/statuseffect/Buff.h"
#include "infrastructure/repository/FightRepository.h"
#include "platform/core/DateTime.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FightSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/StorySets.h"

namespace VRDA::Infrastructure::Repository::Testing {

using namespace Tests::Support::Repository;
using Position = Domain::Fight::Position::IType;

// Monday 2019-10-28, the day of fight 1001.
inline Platform::DateTime Monday() {
    return Platform::DateTime(2019, 10, 28, 12, 0, 0, Platform::DateTimeKind::Local);
}

// One attack entry of a start reply.
inline std::string AttackJson(int attackId, int ratio, int area = 1, int supplySp = 20) {
    // The effect value is fixed at 100; ratio, area and supply are what a test can vary.
    return R"({"attack_id":)" + std::to_string(attackId) + R"(,"effect_area":)" + std::to_string(area) +
           R"(,"effect_value":100,"ratio":)" + std::to_string(ratio) + R"(,"supply_sp":)" +
           std::to_string(supplySp) + "}";
}

// The four attacks every fighter of a default reply has: ratios 40, 30, 20, 10.
inline std::string FourAttacks() {
    // The ratios add up to 100. The third attack has effect area 2, the others the default 1.
    return "[" + AttackJson(1, 40) + "," + AttackJson(2, 30) + "," + AttackJson(3, 20, 2) + "," +
           AttackJson(4, 10) + "]";
}

// Tests fill this by position, as in {3, 301, 3}, so the field order is part of its use: a new
// field belongs at the end, with a default. The attacks are finished JSON, not a list of objects.
struct AllyReply {
    int fighterId;
    int cardId;
    int attribute;
    int hp = 1000;
    int agi = 100;
    int awakening = 0;
    std::string attacks = FourAttacks();
    int specialSkillId = 1;
    int specialSkillValue = 1505;
};

// Also filled by position; {3} alone gives enemy 3 with the default values. Here the special skill
// is a whole JSON object, while AllyReply has just its id and value.
struct EnemyReply {
    int enemyId;
    int attribute = 2;
    int hp = 900;
    int agi = 90;
    std::string attacks = FourAttacks();
    std::string specialSkill = R"({"special_skill_id":2,"effect_area":2,"effect_value":1400})";
};

// The attacks go in without quotes because they are already a JSON array. The two closing braces
// end the special skill and then the ally.
inline std::string AllyJson(const AllyReply& a) {
    return R"({"fighter_id":)" + std::to_string(a.fighterId) + R"(,"rank":3,"attribute":)" +
           std::to_string(a.attribute) + R"(,"card_id":)" + std::to_string(a.cardId) +
           R"(,"card_graphic":1,"awakening":)" + std::to_string(a.awakening) + R"(,"hp":)" +
           std::to_string(a.hp) + R"(,"atk":100,"agi":)" + std::to_string(a.agi) + R"(,"attack":)" +
           a.attacks + R"(,"passive_skill":[],"special_skill":{"special_skill_id":)" +
           std::to_string(a.specialSkillId) + R"(,"effect_area":2,"effect_value":)" +
           std::to_string(a.specialSkillValue) + "}}";
}

inline std::string EnemyJson(const EnemyReply& e) {
    return R"({"enemy_id":)" + std::to_string(e.enemyId) + R"(,"rank":4,"attribute":)" +
           std::to_string(e.attribute) + R"(,"hp":)" + std::to_string(e.hp) + R"(,"atk":95,"agi":)" +
           std::to_string(e.agi) + R"(,"attack":)" + e.attacks + R"(,"special_skill":)" + e.specialSkill +
           "}";
}

// The start reply of fight 1001: fighters 1, 2, 3 with cards 101, 201, 301 (the first of the fight's
// attribute), and the fight's enemies 3 (mob), 2 (sub), 1 (main).
inline std::vector<AllyReply> DefaultAllies() {
    return {{1, 101, 1}, {2, 201, 2}, {3, 301, 3}};
}
// Only the ids are given, so all three share attribute 2, 900 HP and agility 90.
inline std::vector<EnemyReply> DefaultEnemies() {
    return {{3}, {2}, {1}};
}

// The hash key is inserted without escaping, so it must not contain quotes or backslashes. Empty
// lists are possible and give [].
inline std::string StartReply(int supportValue = 30, const std::vector<AllyReply>& allies = DefaultAllies(),
                              const std::vector<EnemyReply>& enemies = DefaultEnemies(), int battleId = 1001,
                              const std::string& hashKey = "hash-1001") {
    std::string json = R"({"battle_hash_key":")" + hashKey + R"(","battle_id":)" + std::to_string(battleId) +
                       R"(,"allies":[)";
    for (std::size_t i = 0; i < allies.size(); ++i) {
        // The comma goes before each entry except the first, where i is 0.
        json += (i ? "," : "") + AllyJson(allies[i]);
    }
    json += R"(],"support_skill_effect_value":)" + std::to_string(supportValue) + R"(,"enemies":[)";
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        json += (i ? "," : "") + EnemyJson(enemies[i]);
    }
    return json + "]}";
}

// Rates of a buff, in the order attack, defence, agility, HP.
struct Rates {
    int atk;
    int def;
    int agi;
    int hp;
    // Lets a test compare all four rates with one EXPECT_EQ.
    friend bool operator==(const Rates&, const Rates&) = default;
};
// The values are matched to the fields by position, so this order has to follow the struct.
inline Rates RatesOf(const Domain::Fight::StatusEffect::Buff& buff) {
    return {buff.AttackRate().Value(), buff.DefenseRate().Value(), buff.AgilityRate().Value(),
            buff.HPRate().Value()};
}
// gtest finds this operator through the namespace of Rates and prints readable values when a
// comparison fails, instead of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Rates& r) {
    return out << "{atk " << r.atk << ", def " << r.def << ", agi " << r.agi << ", hp " << r.hp << "}";
}

// The fight tests: the master data of fights, cards, fighters, items and stories, on a Monday.
class FightRepositoryTest : public RepositoryTest {
protected:
    // Not called by the constructor, so a test that needs master data calls it before using the
    // repository. The optional SQL is added after the sets and can therefore change or delete
    // their rows, as in "DELETE FROM m_support_skill WHERE rarity = 3 AND awakening = 3;".
    void OpenFightMaster(const std::string& sql = {}) {
        MasterFixture fixture;
        fixture.With(Sets::Fighters()).With(Sets::Items()).With(Sets::Cards()).With(Sets::Battles());
        fixture.With(Sets::Stories()).With(Sets::SupportSkills());
        if (!sql.empty()) {
            fixture.Sql(sql);
        }
        OpenMaster(fixture);
        SetGameTime(Monday());
    }

    // Bound once, after the base fixture has been constructed. A test that resets the repositories
    // midway has to call FightRepository::Instance() again.
    Domain::Fight::IRepository& repository = FightRepository::Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Testing
