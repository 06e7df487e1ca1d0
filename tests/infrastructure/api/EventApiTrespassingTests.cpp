/*
 * Drives EventApi's trespassing calls from the request body to the converted answer. A fixture
 * test fills the master and resource rows with Open, scripts the reply of an outbreakBattle path,
 * awaits the call and checks what was answered and, in places, what was sent. Open has to come
 * first because it creates the data, the clock and the player answer. Start then leaves an attempt
 * held, and the finish and the simulation take their key, team and enemies from it. The last test
 * needs none of this and calls two static helpers of EventApi on rows made by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/event/Rewards.h"
#include "infrastructure/api/EventApi.h"
#include "tests/infrastructure/repository/EventRepositoryTest.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/api/FightResourceRows.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"

// The trespassing fight through the event facade over the real event repository and the fake game
// server; the player header comes from a stand-in for its repository.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Rows = Tests::Support::Api::FightResourceRows;
namespace Sets = Tests::Support::Repository::Sets;
using Domain::Fight::Position;
using Repository::Testing::IntruderRow;
using Repository::Testing::IntruderStartReply;
using ::testing::NiceMock;
using Tests::Support::Repository::MasterFixture;

// Gives characters 1 to 3 one row each, with texts that name both the column and the id. An
// expected value such as shadow2_2 therefore proves which column was read and for which character.
// Any other character has no row, which the finish without pictures relies on.
std::string CharacterImages() {
    std::string sql;
    for (int id : {1, 2, 3}) {
        const std::string k = std::to_string(id);
        // Each pass appends a whole statement with its semicolon, so the result can be joined to
        // other SQL text.
        sql +=
            "INSERT INTO m_character_image (character_id, chara_up_body_01, chara_up_face, "
            "chara_up_body_02_shadow, "
            "chara_traning_shadow, chara_fight_win, chara_fight_win_shadow, fighter_icon) VALUES (" +
            k + ", 'body_" + k + "', 'face_" + k + "', 'shadow2_" + k + "', 'training_" + k + "', 'win_" + k +
            "', 'winshadow_" + k + "', 'icon_" + k + "');\n";
    }
    return sql;
}

// Wraps the caller's lists, a run of JSON members without a trailing comma, in the fixed part of a
// finish reply. The comma is added only after a non-empty run, so an empty one still leaves valid
// JSON. The finish test expects 120 and 340 from here as the event points and their total.
std::string FinishReply(const std::string& lists) {
    return R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":10},)"
           R"("bp":{"recovery_time":0,"overflow":0,"max_point":5}},)"
           R"("user":{"exp_before":30,"exp_total":50,"exp_change":15,"exp_bonus":5},)" +
           lists + (lists.empty() ? "" : ",") +
           R"("is_item_overflow":0,"is_card_overflow":1,)"
           R"("event_point":{"point_change":120,"point_bonus":20,"total_point":340,)"
           R"("event_point_reward_ids":[]}})";
}

class EventApiTrespassingTest : public Tests::Support::Api::FacadeTest {
protected:
    // Both arguments are SQL text added after the standard rows, so a test can build on those
    // rows; empty means nothing to add.
    void Open(const std::string& resourceChanges = {}, const std::string& masterChanges = {}) {
        MasterFixture master;
        master.With(Sets::Fighters()).With(Sets::Items()).With(Sets::Cards()).With(Sets::Battles());
        master.With(Sets::Stories()).With(Sets::Config()).With(Sets::UserRanks());
        master.With(Sets::Events()).With(Sets::OutbreakBattles());
        if (!masterChanges.empty()) {
            master.Sql(masterChanges);
        }
        // The picture and the music share the code outbreak_7001; the start test expects
        // bg_outbreak through it.
        OpenData(master,
                 Rows::FightStart() + Rows::Talk(1, 2) + Rows::Talk(2, 1) + CharacterImages() +
                     "INSERT INTO m_battle_image (resource_code, battle_back_ground) VALUES "
                     "('outbreak_7001', 'bg_outbreak');\n"
                     "INSERT INTO m_battle_bgm (resource_code, music) VALUES ('outbreak_7001', 'bgm_ob');\n" +
                     resourceChanges);
        SetGameTime(Repository::Testing::EventNow());
        const std::shared_ptr<const Domain::Player::IPlayer> player =
            Tests::Support::MockPlayer::WithExp(100, 3);
        // The action keeps its own shared pointer, so it stays valid after Open returns and
        // answers the same player on each call. It is a default and not an expectation: a test
        // that never asks for the header still passes.
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([player] { return Answers::Ok(player); });
    }

    // Starts event 1 with team 2 and leaves the attempt held in the repository. A function that
    // returns a value cannot use the ASSERT macros, so a failure is only recorded here and callers
    // assert the pointer before they go on. The scripted reply is the same whatever fightId is.
    std::shared_ptr<const Data::Fight::EventFightData> Start(std::int32_t fightId = 7001) {
        server.Reply("/outbreakBattle/start", IntruderStartReply());
        const auto response = Await(api.StartTrespassingFight(1, fightId, 2));
        EXPECT_TRUE(response.IsSuccess()) << response.ErrorCode();
        return response.Data();
    }

    NiceMock<Tests::Support::MockPlayerRepository> players;
    Tests::Support::Api::StandIn<Domain::Player::IRepository> standIn{"PlayerRepository", players};
    EventApi api;
};

// The id passed is 123, yet the request carries only the event and the team, and the background is
// the one stored for outbreak_7001. The caller's fight id does not steer the answer.
TEST_F(EventApiTrespassingTest, AStartAnswersTheFightsValuesAndAssetsByPositionForAnyFightId) {
    Open();
    const auto data = Start(123);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->IsContinue());
    EXPECT_EQ(server.Last("/outbreakBattle/start").body, R"({"event_id":1,"team_num":2})");
    EXPECT_EQ(data->PlayerFighters().Keys().size(), 3u);
    EXPECT_EQ(data->EnemyFighters().Keys().size(), 3u);
    const auto& resources = *data->FightResources();
    // One map holds both sides, 3 + 3 = 6 entries keyed by position; a key shared between the
    // sides would lower the count.
    EXPECT_EQ(resources.m_fighterResourceData().Keys().size(), 6u);
    for (const auto& position : data->EnemyFighters().Keys()) {
        EXPECT_TRUE(resources.m_fighterResourceData().ContainsKey(position));
    }
    EXPECT_EQ(resources.Background(), "bg_outbreak");
    // The enemy leader of the reply is enemy 2.
    EXPECT_EQ(resources.PerformSerif().EnemyVoice(), "talk_2_1");
}

// Reads the fight with no Start before it, so the answer rests on the scripted reply and the
// stored rows alone.
TEST_F(EventApiTrespassingTest, TheFightIsReadWithItsTeamHitPointsAndEveryEnemy) {
    Open();
    server.Reply("/outbreakBattle/current/1",
                 R"({"bp":3,"outbreakBattle":)" + IntruderRow("ob-9", 2, 2) +
                     R"(,"fighterTeamNum":1,"fighters":[],"enemies":[)" +
                     Repository::Testing::IntruderEnemyJson({2, 2, 1, 0, 4000}, false) + "," +
                     Repository::Testing::IntruderEnemyJson({1, 1, 1, 1250, 4000}, false) + "," +
                     Repository::Testing::IntruderEnemyJson({3, 3, 1, 300, 4000}, false) + "]}");
    const auto response = Await(api.GetTrespassingFightData(1));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& fight = *response.Data();
    EXPECT_EQ(fight.FightID(), 7001);
    // Both values are sums over the three enemies: 0 + 1250 + 300 = 1550 left of 3 x 4000 = 12000.
    EXPECT_EQ(fight.Hp(), 1550);
    EXPECT_EQ(fight.HpMax(), 12000);
    ASSERT_EQ(fight.EnemyFighterList().size(), 3u);
    // A knocked-out enemy is still listed.
    EXPECT_EQ(fight.EnemyFighterList()[0]->Hp(), 0);
    // The first enemy of the reply is character 2. Its icon comes from fighter_icon and its image
    // from chara_up_body_02_shadow, not from the plain body column.
    EXPECT_EQ(fight.EnemyFighterList()[0]->IconResourceID(), "icon_2");
    EXPECT_EQ(fight.EnemyFighterList()[0]->ImageResourceID(), "shadow2_2");
}

TEST_F(EventApiTrespassingTest, AFinishSendsTheFightersAtTheYellPositionsAndAnswersTheReward) {
    Open();
    ASSERT_NE(Start(), nullptr);
    server.Reply("/outbreakBattle/finish",
                 FinishReply(R"("fighters":[{"fighter_id":2,"exp_before":90,"exp_total":120,"exp_change":30,)"
                             R"("exp_bonus":10,"favorite_total":12,"favorite_change":4,"favorite_bonus":1}],)"
                             R"("stories":[],"rewards":[])"));
    // The second enemy is added before the leader, and the body below lists num 4 before num 3:
    // entries go out in the order they were added, with EnemySecond as 4 and EnemyLeader as 3.
    IEventApi::EnemyHpDictionary hp;
    hp.Add(Position::EnemySecond, 120);
    hp.Add(Position::EnemyLeader, 0);
    // Neither argument holds a key or a fighter id, so ob-1 and the ids 3 and 1 come from the
    // attempt that Start left held. The order of the positions is kept, {2, 0} giving [3,1], and
    // the loss goes out as is_clear 0.
    const auto response = Await(api.FinishTrespassingFight(Data::Fight::FightResult(false, {2, 0}), hp));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // Positions 2 and 0 hold fighters 3 and 1.
    EXPECT_EQ(server.Last("/outbreakBattle/finish").body,
              R"({"hash_key":"ob-1","is_clear":0,"enemy_status":[{"num":4,"hp":120},{"num":3,"hp":0}],)"
              R"("yell_full_fighter_ids":[3,1]})");
    // The reward sits in an optional, and dereferencing an empty one is undefined, so the test
    // stops here if it is missing.
    ASSERT_TRUE(response.Data().has_value());
    const auto& reward = *response.Data();
    EXPECT_EQ(reward.EventPoint(), 120);
    EXPECT_EQ(reward.TotalEventPoint(), 340);
    const auto& fight = reward.FightReward();
    EXPECT_FALSE(fight.IsWin());
    // The balloon says the line the leader's voice speaks.
    EXPECT_EQ(fight.FinishMessage(), "lost it");
    // The suffix is the id of the reply's one result fighter. Yell position 2 holds fighter 3, so
    // a mix-up of the two would give another name.
    EXPECT_EQ(fight.VoiceResourceID(), "lose_2");
    // Of the two overflow flags in FinishReply only the card one is set.
    EXPECT_TRUE(fight.IsSendPresentBox());
    ASSERT_EQ(fight.FighterList().size(), 1u);
    // The result shows chara_up_body_01, and the rank-up picture is chara_fight_win_shadow.
    EXPECT_EQ(fight.FighterList()[0]->ImageResourceID(), "body_2");
    EXPECT_EQ(fight.FighterList()[0]->RankUpImageResourceID(), "winshadow_2");
}

// The server has recorded the finish: without the pictures the answer is still a success.
TEST_F(EventApiTrespassingTest, AFinishWithoutPicturesStillAnswersTheRecordedResult) {
    // Fighter 4 is in the master but has neither picture nor voice rows.
    Open({},
         "INSERT INTO m_fighter (fighter_id, first_name, full_name, sort_num, resource_code) VALUES "
         "(4, 'ジン', '黒崎 ジン', 4, 'fighter_0004');\n"
         "INSERT INTO m_fighter_profile (fighter_id, fight_style) VALUES (4, '空手');\n"
         "INSERT INTO m_fighter_status (fighter_id, rank, hp, atk, agi) VALUES "
         "(4, 1, 1100, 140, 100), (4, 2, 1160, 148, 105), (4, 3, 1220, 156, 110);\n");
    ASSERT_NE(Start(), nullptr);
    server.Reply("/outbreakBattle/finish",
                 FinishReply(R"("fighters":[{"fighter_id":4,"exp_before":90,"exp_total":120,"exp_change":30,)"
                             R"("exp_bonus":10,"favorite_total":12,"favorite_change":4,"favorite_bonus":1}],)"
                             R"("stories":[],"rewards":[])"));
    // A win with no yell positions and no enemy hit points: both may be empty.
    const auto response = Await(api.FinishTrespassingFight(Data::Fight::FightResult(true, {}), {}));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& fight = response.Data()->FightReward();
    // Missing voice and picture rows become empty texts. Only the asset names are lost, as the
    // fighter itself is still listed below.
    EXPECT_EQ(fight.FinishMessage(), "");
    EXPECT_EQ(fight.VoiceResourceID(), "");
    ASSERT_EQ(fight.FighterList().size(), 1u);
    EXPECT_EQ(fight.FighterList()[0]->ImageResourceID(), "");
}

// The result shows the team and its leader's line: a finish without a fighter has neither, and
// faults rather than answer an empty result.
TEST_F(EventApiTrespassingTest, AFinishWithoutAResultFighterFaults) {
    Open();
    ASSERT_NE(Start(), nullptr);
    // The lists are present but empty, so the fault comes from having no fighter and not from a
    // missing member.
    server.Reply("/outbreakBattle/finish", FinishReply(R"("fighters":[],"stories":[],"rewards":[])"));
    EXPECT_NE(AwaitFault(api.FinishTrespassingFight(Data::Fight::FightResult(false, {}), {})), nullptr);
}

TEST_F(EventApiTrespassingTest, HoldAndCancelAnswerSimpleResponses) {
    Open();
    ASSERT_NE(Start(), nullptr);
    // Holding a fight goes out on the retire path.
    server.Reply("/outbreakBattle/retire", R"({"bp":{"recovery_time":0,"overflow":3,"max_point":10}})");
    EXPECT_TRUE(Await(api.HoldTrespassingFight(1)).IsSuccess());
    server.Reply("/outbreakBattle/cancel", R"({"outbreakBattle":)" + IntruderRow("ob-7", 4, 2) + "}");
    EXPECT_TRUE(Await(api.CancelTrespassingFight(1)).IsSuccess());
    // The next cancel gets this reply and not the earlier one. The 400 ends as a failed response
    // with a code and message the caller can read; the task itself does not fault.
    server.ReplyStatus("/outbreakBattle/cancel", 400, R"({"error_code":11000000})");
    const auto failed = Await(api.CancelTrespassingFight(1));
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.ErrorCode(), RetryCode);
    EXPECT_EQ(failed.ErrorMessage(), RetryMessage);
}

// The held attempt is fought on the device and each action is placed by its character's effect rows, as
// an ordinary fight's; with no attempt held the answer is the unexpected failure and nothing goes out.
TEST_F(EventApiTrespassingTest, TheHeldAttemptIsSimulatedWithItsEffectsPlacedAndWithoutOneItFails) {
    // Two rows for each of 3 characters and 7 skills, 42 in all. The scopes differ in both placing
    // and scale, so an attack that took the wrong row shows up in the checks below.
    std::string rows;
    for (int id : {1, 2, 3}) {
        for (int skill = 1; skill <= 7; ++skill) {
            rows +=
                "INSERT INTO m_character_attack_effect (character_id, skill_number, attack_scope, "
                "positioning, scale) VALUES (" +
                std::to_string(id) + ", " + std::to_string(skill) + ", 1, 2, 1500), (" + std::to_string(id) +
                ", " + std::to_string(skill) + ", 2, 1, 500);\n";
        }
    }
    Open(rows);
    const auto none = Await(api.CreateTrespassingFightAttackResults());
    EXPECT_FALSE(none.IsSuccess());
    EXPECT_EQ(none.ErrorCode(), 99999999);
    // Open sends nothing either, so a count of 0 speaks for the refused call.
    EXPECT_EQ(server.Count(), 0u);

    ASSERT_NE(Start(), nullptr);
    const auto played = Await(api.CreateTrespassingFightAttackResults());
    ASSERT_TRUE(played.IsSuccess()) << played.ErrorCode();
    const auto& results = played.Data();
    // Calling back() on an empty vector is undefined, hence the assert before it.
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(results.back().IsLastAttack());
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& result = results[i];
        // The mark belongs to the final entry and no other: with 5 results only i = 4 gives i + 1
        // == 5.
        EXPECT_EQ(result.IsLastAttack(), i + 1 == results.size());
        // Effect rows exist for characters 1 to 3 only, and the checks below rest on them.
        ASSERT_LE(result.Attacker().FighterId().Value(), 3);
        // A single attack uses the scope 1 row: positioning 2 reads as Screen and 1500 as 1.5, so
        // scales are stored in thousandths. Any other attack uses scope 2, where 1 reads as
        // Character and 500 as 0.5. Both scales are exact in binary, so comparing them for
        // equality holds.
        if (result.IsSingle()) {
            EXPECT_EQ(result.Positioning(), Domain::Fight::Positioning::Screen);
            EXPECT_EQ(result.EffectAnimationName(), "effect");
            EXPECT_EQ(result.Scale(), 1.5F);
        } else {
            EXPECT_EQ(result.Positioning(), Domain::Fight::Positioning::Character);
            EXPECT_EQ(result.EffectAnimationName(), "effect_all");
            EXPECT_EQ(result.Scale(), 0.5F);
        }
    }
    EXPECT_EQ(server.Count(), 1u) << "only the start went out";
}

TEST(EventApiRewardTest, RewardIconsAndTheRankingJoin) {
    const std::vector<DB::Resource::ItemImage> items{{"item_a", "image_a"}};
    std::vector<DB::Resource::CardThumbnailImage> thumbnails(2);
    thumbnails[0].ResourceCode = "card_x";
    thumbnails[0].Awakening = 1;
    thumbnails[0].Icon = "icon_x1";
    thumbnails[1].ResourceCode = "card_x";
    thumbnails[1].Icon = "icon_x0";
    // Name and quantity are fixed, because the icon is chosen by type and code.
    const auto reward = [](Domain::Reward::Type type, const char* code) {
        return Domain::Event::Reward(type, Domain::Event::RewardName("r"), Domain::Event::Quantity(1),
                                     Domain::ResourceCode(code));
    };
    EXPECT_EQ(EventApi::GetIconImage(items, thumbnails, reward(Domain::Reward::Type::Item, "item_a")),
              "image_a");
    // Both thumbnails carry card_x; the one with Awakening 1 is answered.
    EXPECT_EQ(EventApi::GetIconImage(items, thumbnails, reward(Domain::Reward::Type::Card, "card_x")),
              "icon_x1");
    // A story needs no row: with both lists empty it still gets a fixed icon.
    EXPECT_EQ(EventApi::GetIconImage({}, {}, reward(Domain::Reward::Type::Story, "any")), "item_icon_000036");
    // An item without a matching row throws instead of answering an empty name.
    EXPECT_THROW(EventApi::GetIconImage(items, thumbnails, reward(Domain::Reward::Type::Item, "item_b")),
                 Platform::InvalidOperationException);
    // The code item_a does have a row, so here it is the type that is refused.
    EXPECT_THROW(EventApi::GetIconImage(items, thumbnails, reward(Domain::Reward::Type::Still, "item_a")),
                 Platform::InvalidOperationException);

    const auto user = [](const char* code) {
        return Domain::Event::RankingUser(Domain::Event::Point(1), Domain::Event::Rank(1),
                                          Domain::Player::Name("p"), Domain::Player::Rank(1),
                                          Domain::ResourceCode(code));
    };
    // The user with card_x matches two thumbnails and gives two rows; the other matches none and
    // gives one row with a null pointer, 2 + 1 = 3. The pointers lead into the thumbnails vector,
    // which must outlive the result and not be resized meanwhile.
    const auto joined = EventApi::LeftOuterJoinRankingUserOnImage({user("card_x"), user("none")}, thumbnails);
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[0].CardThumbnailImage, &thumbnails[0]);
    EXPECT_EQ(joined[1].CardThumbnailImage, &thumbnails[1]);
    EXPECT_EQ(joined[2].CardThumbnailImage, nullptr);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
