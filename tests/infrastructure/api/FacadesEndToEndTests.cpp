/*
 * Runs fight, trespassing-fight and team calls against canned JSON replies and checks the data
 * handed back. The fixture's constructor opens the sample master, sets the clock and gives the
 * fighter mock its answer before a test body runs. Each test registers its server replies first
 * and only then awaits the facade call that asks for them. The fight test keeps one facade through
 * start, attack results and finish, in that order, and stops at the first step that does not
 * succeed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "domain/playablefighter/Results.h"
#include "infrastructure/api/EventApi.h"
#include "infrastructure/api/FightApi.h"
#include "infrastructure/api/TeamApi.h"
#include "tests/infrastructure/repository/FightRepositoryTest.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/api/FinishStandIns.h"
#include "tests/support/fakes/Answers.h"

// Each facade over the real repositories, the signed client over the fake game server and the
// sample master and resource data: what a screen is handed for the sample world. The repositories
// not built yet (fighters, player, user) are stand-ins.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
using Domain::Fight::Position;
using Tests::Support::FightingFighter;

// A Monday within the sample event 1.
Platform::DateTime SampleMonday() {
    return Platform::DateTime(2025, 6, 2, 12, 0, 0, Platform::DateTimeKind::Local);
}

class FacadesEndToEndTest : public Tests::Support::Api::FacadeTest {
protected:
    // The member standIns is already built when this body runs, so the ON_CALL below can refer to
    // its fighters mock. In gMock a newer ON_CALL wins over an older one for the same call, so the
    // two fighters set here are what FetchFighters answers.
    FacadesEndToEndTest() {
        OpenSampleMaster();
        SetGameTime(SampleMonday());
        Domain::PlayableFighter::FetchFightersResult fetched;
        fetched.SetFighters({FightingFighter(101), FightingFighter(102)});
        // The lambda captures the result by value because the local ends with the constructor,
        // while the mock answers later, from within the tests.
        ON_CALL(standIns.fighters, FetchFighters()).WillByDefault([fetched] { return Answers::Ok(fetched); });
    }

    Tests::Support::Api::FinishStandIns standIns{{FightingFighter(101)}};
};

TEST_F(FacadesEndToEndTest, TheSampleFightIsStartedPlayedAndFinished) {
    FightApi api;
    // Each ally is a fighter, card and attribute triple, as in the trespassing test below. Three
    // allies and three enemies give the three keys expected on each side.
    server.Reply("/battle/start",
                 Repository::Testing::StartReply(30, {{101, 101, 1}, {102, 201, 2}, {103, 301, 3}},
                                                 {{3}, {4}, {5}}, 1001, "sample-hash"));
    const auto started = Await(api.Start(1001, 1));
    ASSERT_TRUE(started.IsSuccess()) << started.ErrorCode();
    const auto& data = *started.Data();
    const auto& resources = *data.FightResources();
    EXPECT_EQ(data.PlayerFighters().Keys().size(), 3u);
    EXPECT_EQ(data.EnemyFighters().Keys().size(), 3u);
    for (const auto& position : data.PlayerFighters().Keys()) {
        const auto& fighter = *resources.m_fighterResourceData().At(position);
        EXPECT_FALSE(fighter.CharacterPrefabResourceID().empty());
        EXPECT_FALSE(fighter.PerformResourceID().empty());
        // ASSERT leaves the test on a null cut-in, so the dereference on the next line is not
        // reached. Only the player side is asked for a cut-in; the enemy loop checks the prefab
        // alone.
        ASSERT_NE(fighter.SkillCutIn(), nullptr);
        EXPECT_FALSE(fighter.SkillCutIn()->CharacterResourceID().empty());
    }
    for (const auto& position : data.EnemyFighters().Keys()) {
        EXPECT_FALSE(resources.m_fighterResourceData().At(position)->CharacterPrefabResourceID().empty());
    }
    EXPECT_EQ(resources.Background(), "battle_bg_harbor");
    EXPECT_FALSE(resources.Bgm().empty());
    EXPECT_FALSE(resources.PerformSerif().PlayerVoice().empty());

    const auto played = Await(api.CreateAllAttackResults());
    ASSERT_TRUE(played.IsSuccess()) << played.ErrorCode();
    EXPECT_FALSE(played.Data().empty());

    // The numbers agree with each other: 100 experience before plus a change of 20 gives the total
    // of 120. The single entry in "rewards" is the one counted in RewardList below.
    server.Reply(
        "/battle/finish",
        R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":10},"bp":{"recovery_time":0,"overflow":0,"max_point":5}},)"
        R"("user":{"exp_before":100,"exp_total":120,"exp_change":20,"exp_bonus":0},)"
        R"("fighters":[{"fighter_id":101,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":0,"favorite_total":5,"favorite_change":5,"favorite_bonus":0}],)"
        R"("stories":[],"rewards":[{"reward_type":1,"reward_id":5001,"reward_quantity":3,"reward_bonus":0}],)"
        R"("is_item_overflow":0,"is_card_overflow":0})");
    // The first argument is the win flag, which comes back through IsWin. The reply itself carries
    // no field for winning or losing.
    const auto finished = Await(api.Finish(Data::Fight::FightResult(true, {0})));
    ASSERT_TRUE(finished.IsSuccess()) << finished.ErrorCode();
    ASSERT_TRUE(finished.Data().has_value());
    EXPECT_TRUE(finished.Data()->IsWin());
    EXPECT_EQ(finished.Data()->RewardList().size(), 1u);
    EXPECT_FALSE(finished.Data()->VoiceResourceID().empty());
}

TEST_F(FacadesEndToEndTest, TheSampleTrespassingFightIsStarted) {
    EventApi api;
    std::string allies;
    // The JSON array body is built by hand. The comma goes in front of each element but the first:
    // the right side is evaluated before the append, so allies is still empty on the first pass.
    // The conditional needs its parentheses because + binds tighter than ?:, and the std::string
    // wrapper makes + join text, as two plain literals cannot be added.
    for (const auto& [fighter, card, attribute] :
         std::vector<std::tuple<int, int, int>>{{101, 101, 1}, {102, 201, 2}, {103, 301, 3}}) {
        allies +=
            (allies.empty() ? "" : ",") + std::string(R"({"fighter_id":)") + std::to_string(fighter) +
            R"(,"rank":5,"attribute":)" + std::to_string(attribute) + R"(,"card_id":)" +
            std::to_string(card) +
            R"(,"card_graphic":0,"awakening":0,"hp":1500,"atk":120,"agi":110,)"
            R"("attack":[{"attack_id":1,"effect_area":1,"effect_value":100,"ratio":100,"supply_sp":20}],)"
            R"("passive_skill":[],"special_skill":{"special_skill_id":1,"effect_area":1,"effect_value":1400}})";
    }
    std::string enemies;
    for (const auto& [enemy, num] : std::vector<std::pair<int, int>>{{2, 1}, {4, 2}, {5, 3}}) {
        enemies +=
            (enemies.empty() ? "" : ",") + std::string(R"({"enemy_id":)") + std::to_string(enemy) +
            R"(,"num":)" + std::to_string(num) +
            R"(,"rank":1,"attribute":1,"current_hp":2000,"max_hp":2000,"atk":180,"agi":130,)"
            R"("attack":[{"attack_id":1,"effect_area":1,"effect_value":100,"ratio":100,"supply_sp":10}]})";
    }
    // The "expire_at" of 2030 lies after the fixture's clock in June 2025, so the battle is still
    // open at game time.
    server.Reply("/outbreakBattle/start",
                 R"({"outbreakBattle":{"event_id":1,"hash_key":"sample-ob","battle_id":9001,"attribute":1,)"
                 R"("expire_at":"2030-01-01 00:00:00","rank":1,"is_rejected":0,"is_cleared":0},"allies":[)" +
                     allies + R"(],"support_skill_effect_value":0,"enemies":[)" + enemies + "]}");
    // The first two arguments repeat the "event_id" 1 and "battle_id" 9001 of the reply above.
    const auto started = Await(api.StartTrespassingFight(1, 9001, 1));
    ASSERT_TRUE(started.IsSuccess()) << started.ErrorCode();
    const auto& data = *started.Data();
    EXPECT_EQ(data.PlayerFighters().Keys().size(), 3u);
    // Both sides share one resource map: 3 allies plus 3 enemies make 6 keys.
    EXPECT_EQ(data.FightResources()->m_fighterResourceData().Keys().size(), 6u);
    EXPECT_EQ(data.FightResources()->Background(), "battle_bg_tournament");
}

TEST_F(FacadesEndToEndTest, ASampleFightTeamIsChangedAndReadBack) {
    TeamApi api;
    // This reply has an empty "entry", so the slots checked below can only come from the
    // "/team/list" reply. Both replies must be registered before the one facade call.
    server.Reply("/team/update", R"({"category":"battle","team_num":1,"entry":[]})");
    server.Reply(
        "/team/list",
        R"({"battle":{"default_team_num":1,"teams":[{"team_num":1,"entry":[{"card_uid":11,"fighter_id":101},{"fighter_id":102}]}]},)"
        R"("training":{"default_team_num":1,"teams":[]},"favorite":{"default_team_num":1,"teams":[{"team_num":1,"entry":[]}]}})");
    const auto response = Await(api.UpdateFightTeam(1, 1, 11, 2, 0, 0, 0));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // The reply also holds a favourite team, yet one team is expected: only those under "battle"
    // are answered. The ASSERT also guards the index 0 on the next line.
    ASSERT_EQ(response.Data()->TeamList().size(), 1u);
    const auto& slots = response.Data()->TeamList()[0]->SlotList();
    EXPECT_EQ(slots[0]->FighterID(), 101);
    EXPECT_EQ(slots[0]->CardUID(), 11);
    EXPECT_EQ(slots[1]->FighterID(), 102);
    // The list names two fighters for the team; the third slot still exists and reads as fighter
    // 0.
    EXPECT_EQ(slots[2]->FighterID(), 0);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
