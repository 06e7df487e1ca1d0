/*
 * Provides the fixed game clock, the JSON builders and the fixture that the event tests share. The
 * builders nest: IntruderStartReply wraps one intruder row, then one text per ally and per enemy,
 * so a test changes a value in a small struct and not in a long string. OpenEventMaster loads the
 * master rows that these ids are joined with and sets the clock, and is meant to run before the
 * repository is called.
 */
#pragma once

#include <string>
#include <vector>

#include "domain/event/IRepository.h"
#include "infrastructure/repository/EventRepository.h"
#include "platform/core/DateTime.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/EventSets.h"
#include "tests/support/repository/sets/FightSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/PlayerSets.h"
#include "tests/support/repository/sets/StorySets.h"

namespace VRDA::Infrastructure::Repository::Testing {

using namespace Tests::Support::Repository;

// The game clock of the event tests: 15:30 local on 2019-10-31, ten minutes after the device clock.
inline Platform::DateTime EventNow() {
    return Platform::DateTime(2019, 10, 31, 15, 30, 0, Platform::DateTimeKind::Local);
}

// The intruder row of a reply: fight 7001 of event 1 at rank 1.
inline std::string IntruderRow(const std::string& hashKey = "ob-1", int attribute = 2, int rank = 1) {
    // The pieces are joined without any escaping, so a hash key containing a quote would produce
    // broken JSON.
    return R"({"event_id":1,"hash_key":")" + hashKey + R"(","battle_id":7001,"attribute":)" +
           std::to_string(attribute) + R"(,"expire_at":"2019-10-31 18:00:00","rank":)" +
           std::to_string(rank) + R"(,"is_rejected":0,"is_cleared":0})";
}

// Holds what tests vary about an ally. Rank, hit points, attack and skills are fixed in
// IntruderAllyJson.
struct IntruderAlly {
    int fighterId;
    int cardId;
    int attribute;
};

// Filled by position: {3, 3, 2, 1200, 3500} is enemy 3 in slot 3 at rank 2 with 1200 of 3500 hit
// points. A field inserted in the middle would silently change such lists. The defaults for
// current and maximum hit points differ, which lets a test see which of them was read.
struct IntruderEnemy {
    int enemyId;
    int num;
    int rank = 1;
    int currentHp = 100;
    int maxHp = 4000;
    int agi = 90;
};

inline std::string IntruderAllyJson(const IntruderAlly& a) {
    return R"({"fighter_id":)" + std::to_string(a.fighterId) + R"(,"rank":3,"attribute":)" +
           std::to_string(a.attribute) + R"(,"card_id":)" + std::to_string(a.cardId) +
           R"(,"card_graphic":1,"awakening":0,"hp":1000,"atk":100,"agi":100,)"
           R"("attack":[{"attack_id":1,"effect_area":1,"effect_value":100,"ratio":60,"supply_sp":20}],)"
           R"("passive_skill":[],"special_skill":{"special_skill_id":1,"effect_area":1,"effect_value":1505}})";
}

inline std::string IntruderEnemyJson(const IntruderEnemy& e, bool withAttacks = true) {
    std::string json = R"({"enemy_id":)" + std::to_string(e.enemyId) + R"(,"num":)" + std::to_string(e.num) +
                       R"(,"rank":)" + std::to_string(e.rank) + R"(,"attribute":1,"current_hp":)" +
                       std::to_string(e.currentHp) + R"(,"max_hp":)" + std::to_string(e.maxHp) +
                       R"(,"atk":150,"agi":)" + std::to_string(e.agi);
    // Without attacks both keys are missing, not empty. The added text brings its own leading
    // comma, so the object is valid either way.
    if (withAttacks) {
        json += R"(,"attack":[{"attack_id":1,"effect_area":1,"effect_value":100,"ratio":70,"supply_sp":10}],)"
                R"("special_skill":{"special_skill_id":3,"effect_area":2,"effect_value":9990})";
    }
    return json + "}";
}

// Fighters 1, 2, 3 with cards 101 (attribute 2, the intruder row's), 201 and 301.
inline std::vector<IntruderAlly> IntruderAllies() {
    return {{1, 101, 2}, {2, 201, 1}, {3, 301, 3}};
}
// The reply lists slot 2 first: enemy 2 leads, then enemy 1, then enemy 3.
inline std::vector<IntruderEnemy> IntruderEnemies() {
    return {{2, 2}, {1, 1}, {3, 3}};
}

inline std::string IntruderStartReply(const std::vector<IntruderAlly>& allies = IntruderAllies(),
                                      const std::vector<IntruderEnemy>& enemies = IntruderEnemies(),
                                      const std::string& hashKey = "ob-1") {
    std::string json = R"({"outbreakBattle":)" + IntruderRow(hashKey) + R"(,"allies":[)";
    for (std::size_t i = 0; i < allies.size(); ++i) {
        // A comma goes before every entry but the first, so an empty list still gives "[]".
        json += (i ? "," : "") + IntruderAllyJson(allies[i]);
    }
    json += R"(],"support_skill_effect_value":30,"enemies":[)";
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        json += (i ? "," : "") + IntruderEnemyJson(enemies[i]);
    }
    return json + "]}";
}

// The event tests: events, the intruder fight and what both lean on, at EventNow.
class EventRepositoryTest : public RepositoryTest {
protected:
    // The optional SQL is added after the sets, so it can change rows they brought in. Nothing is
    // added when it is empty.
    void OpenEventMaster(const std::string& sql = {}) {
        MasterFixture fixture;
        fixture.With(Sets::Fighters()).With(Sets::Items()).With(Sets::Cards()).With(Sets::Battles());
        fixture.With(Sets::Stories()).With(Sets::Config()).With(Sets::UserRanks());
        fixture.With(Sets::Events()).With(Sets::OutbreakBattles());
        if (!sql.empty()) {
            fixture.Sql(sql);
        }
        OpenMaster(fixture);
        SetGameTime(EventNow());
    }

    // Bound to the interface, so tests reach only what IRepository declares. It is the one shared
    // instance, not a new object for each test.
    Domain::Event::IRepository& repository = EventRepository::Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Testing
