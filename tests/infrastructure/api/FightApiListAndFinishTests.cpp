/*
 * Checks how the server's short answers are joined with master and image rows into the fight list
 * and the finish result. The constructor lays the rows, sets the clock to a Monday and lets the
 * event and campaign mocks answer with nothing open. List tests register one reply and read the
 * list; finish tests also build the fighter mocks, start a fight and then finish it on the same
 * facade. Image values carry their column and character number, so an expected string shows which
 * row it was read from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/campaign/Results.h"
#include "domain/event/Results.h"
#include "infrastructure/api/FightApi.h"
#include "tests/infrastructure/repository/FightRepositoryTest.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/api/FightResourceRows.h"
#include "tests/support/api/FinishStandIns.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/campaign/MockCampaignRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"

// The fight list and the finish over the real fight repository and the fake game server; events,
// campaigns, fighters, the player and the user come from stand-ins.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Rows = Tests::Support::Api::FightResourceRows;
namespace Sets = Tests::Support::Repository::Sets;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using Tests::Support::FightingFighter;
using Tests::Support::Api::FinishStandIns;
using Tests::Support::Repository::MasterFixture;

// Writes one row for each of the characters 1 to 3, every value made of a column tag and the
// character number. For character 2 the upper body is 'body_2' and the win picture 'win_2', so a
// value taken from the wrong column or character shows at once in a failed comparison.
std::string CharacterImages() {
    std::string sql;
    for (int id : {1, 2, 3}) {
        const std::string k = std::to_string(id);
        sql +=
            "INSERT INTO m_character_image (character_id, chara_up_body_01, chara_up_face, "
            "chara_up_body_02_shadow, "
            "chara_fight_win, chara_fight_win_shadow, fighter_icon) VALUES (" +
            k + ", 'body_" + k + "', 'face_" + k + "', 'shadow2_" + k + "', 'win_" + k + "', 'winshadow_" +
            k + "', 'icon_" + k + "');\n";
    }
    return sql;
}

class FightApiListAndFinishTest : public Tests::Support::Api::FacadeTest {
protected:
    FightApiListAndFinishTest() {
        MasterFixture master;
        master.With(Sets::Fighters()).With(Sets::Items()).With(Sets::Cards()).With(Sets::Battles());
        master.With(Sets::Stories()).With(Sets::SupportSkills());
        // Fight 1004 drops 5001 too.
        master.Sql(
            "INSERT INTO m_stage_reward_lot (stage_reward_lot_id, stage_type, stage_id, reward_type, "
            "reward_id, "
            "reward_quantity, ratio, is_pickup) VALUES (6, 1, 1004, 1, 5001, 1, 10, 1);");
        // Only the items 5001 and 2001 get a picture. Item 5002 is left without one on purpose of
        // the tests: it must drop out of both the drop list and the reward list.
        OpenData(master,
                 Rows::FightStart() + CharacterImages() +
                     "INSERT INTO m_item_image (resource_code, image) VALUES ('item_5001', 'image_5001'), "
                     "('item_2001', 'image_2001');");
        SetGameTime(Repository::Testing::Monday());
        // Default-built results stand for no open events and no open campaigns, so the list holds
        // nothing but the fights of the server's reply.
        ON_CALL(events, FetchOpenEvents()).WillByDefault([] {
            return Answers::Ok(Domain::Event::FetchOpenEventsResult());
        });
        ON_CALL(campaigns, FetchOpenCampaigns()).WillByDefault([] {
            return Answers::Ok(Domain::Campaign::FetchOpenCampaignsResult());
        });
    }

    // Members are built in the order they are declared and destroyed in reverse. The mocks
    // therefore come before the StandIn objects constructed from them, and the facade comes last.
    // Keep this order when adding another mock.
    NiceMock<Tests::Support::MockEventRepository> events;
    NiceMock<Tests::Support::MockCampaignRepository> campaigns;
    Tests::Support::Api::StandIn<Domain::Event::IRepository> eventStandIn{"EventRepository", events};
    Tests::Support::Api::StandIn<Domain::Campaign::IRepository> campaignStandIn{"CampaignRepository",
                                                                                campaigns};
    FightApi api;
};

TEST_F(FightApiListAndFinishTest, TheListDropsEachItemOnceWhereFirstMetAndOnlyWithAPicture) {
    // The reply names 1004 before 1001, the reverse of the order expected in the list, so the test
    // also shows that the facade sorts the fights.
    server.Reply("/battle/list",
                 R"({"battles":[{"battle_id":1004,"clear_status":2,"expired_at":"2019-11-01 00:00:00"},)"
                 R"({"battle_id":1001,"clear_status":1,"expired_at":"2019-11-01 00:00:00"}]})");
    const auto response = Await(api.GetFightListInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& list = *response.Data();
    ASSERT_EQ(list.DailyFightList().size(), 2u);
    // 1001 first drops 5001 (with a picture) and 5002 (without); 1004 drops 2001 and 5001 again.
    std::vector<std::int32_t> drops;
    for (const auto& item : list.DropItemList()) {
        drops.push_back(item->ID());
    }
    // The order follows the sorted fights, not the reply. Fight 1001 gives 5001 and loses 5002 for
    // lack of a picture; 1004 then adds 2001, and its own 5001 is dropped as already present.
    EXPECT_EQ(drops, (std::vector<std::int32_t>{5001, 2001}));
    EXPECT_EQ(list.DayType(), Data::Fight::ListInfoData::DayOfTheWeek::Monday);
    const auto& monday = *list.DailyFightList()[0];
    EXPECT_EQ(monday.FightID(), 1001);
    // A "clear_status" of 1 in the reply is read as NotClear.
    EXPECT_EQ(monday.ClearState(), Data::Fight::FightInfoData::State::NotClear);
    EXPECT_EQ(monday.DifficultyType(), Data::Fight::FightInfoData::Difficulty::Easy);
    EXPECT_EQ(monday.SortOrder(), 0);
    ASSERT_EQ(monday.EnemyFighterList().size(), 3u);
    // The icon comes from the chara_up_face column, not from fighter_icon, and the image from
    // chara_up_body_02_shadow. Both belong to character 3, the first enemy.
    EXPECT_EQ(monday.EnemyFighterList()[0]->IconResourceID(), "face_3");
    EXPECT_EQ(monday.EnemyFighterList()[0]->ImageResourceID(), "shadow2_3");
    const auto& sunday = *list.DailyFightList()[1];
    EXPECT_EQ(sunday.DifficultyType(), Data::Fight::FightInfoData::Difficulty::Expart);
    // SortOrder is not the index in the list: this fight stands at index 1 and has sort order 3.
    EXPECT_EQ(sunday.SortOrder(), 3);
}

// The clock is still set to Monday here, yet the day type is Non. The day is thus not filled in
// from the clock alone when the server names no fights.
TEST_F(FightApiListAndFinishTest, ADayWithoutFightsIsAnEmptyListWithoutDayType) {
    server.Reply("/battle/list", R"({"battles":[]})");
    const auto response = Await(api.GetFightListInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_TRUE(response.Data()->DailyFightList().empty());
    EXPECT_TRUE(response.Data()->DropItemList().empty());
    EXPECT_EQ(response.Data()->DayType(), Data::Fight::ListInfoData::DayOfTheWeek::Non);
}

// The finish's reads around the server's answer: fighter 2 and fighter 1 (at its highest rank), and
// the player's header before and after.
// A finish reply with the given "fighters" array.
std::string FinishReply(const std::string& fighters) {
    // The caller passes a complete JSON array, brackets included, because the text is pasted in
    // unchanged. The rest is fixed: one reward whose item has a picture, 5001 with a bonus of 1,
    // and one whose item has none, 5002.
    return R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":10},"bp":{"recovery_time":0,"overflow":0,"max_point":5}},)"
           R"("user":{"exp_before":100,"exp_total":120,"exp_change":20,"exp_bonus":4},"fighters":)" +
           fighters +
           R"(,"stories":[],"rewards":[{"reward_type":1,"reward_id":5001,"reward_quantity":3,"reward_bonus":1},)"
           R"({"reward_type":1,"reward_id":5002,"reward_quantity":1,"reward_bonus":0}],)"
           R"("is_item_overflow":0,"is_card_overflow":0})";
}

TEST_F(FightApiListAndFinishTest, ALostFightShowsTheLeadersLoseLineAndTheUpperBodies) {
    // Fighter 1 is made with 50 and 50, which puts it at its highest rank; fighter 2 keeps the
    // helper's defaults. The object must live until the finish has been awaited, hence a local of
    // the test.
    FinishStandIns standIns({FightingFighter(2), FightingFighter(1, 50, 50)});
    server.Reply("/battle/start", Repository::Testing::StartReply());
    // The fight is started before it is finished, and a failed start ends the test here, so a
    // later failure belongs to the finish.
    ASSERT_TRUE(Await(api.Start(1001, 1)).IsSuccess());
    server.Reply(
        "/battle/finish",
        FinishReply(
            R"([{"fighter_id":2,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":3,"favorite_total":5,"favorite_change":5,"favorite_bonus":0},)"
            R"({"fighter_id":1,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":3,"favorite_total":5,"favorite_change":5,"favorite_bonus":0}])"));
    const auto response = Await(api.Finish(Data::Fight::FightResult(false, {0})));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // The result is optional even in a successful response, so it is checked before the
    // dereference below.
    ASSERT_TRUE(response.Data().has_value());
    const auto& reward = *response.Data();
    EXPECT_FALSE(reward.IsWin());
    EXPECT_EQ(reward.FinishMessage(), "lost it");
    // The line belongs to fighter 2, the first of both the reply and the mock's fighters, not to
    // the one with the lowest number.
    EXPECT_EQ(reward.VoiceResourceID(), "lose_2");
    ASSERT_EQ(reward.FighterList().size(), 2u);
    EXPECT_EQ(reward.FighterList()[0]->ImageResourceID(), "body_2");
    // The ordinary picture is the upper body after a loss, while the rank-up picture still comes
    // from the chara_fight_win column.
    EXPECT_EQ(reward.FighterList()[0]->RankUpImageResourceID(), "win_2");
    EXPECT_EQ(reward.FighterList()[0]->VoiceResourceID(), "rankup_2");
    // Fighter 1 is at its highest rank: no bonus shown.
    EXPECT_EQ(reward.FighterList()[1]->BonusExp(), 0);
    // Both fighters get an "exp_bonus" of 3 from the server; the one below its highest rank keeps
    // it, the other is shown 0.
    EXPECT_EQ(reward.FighterList()[0]->BonusExp(), 3);
    // Item 5002 has no picture.
    ASSERT_EQ(reward.RewardList().size(), 1u);
    EXPECT_EQ(reward.RewardList()[0]->IconResourceID(), "image_5001");
    EXPECT_EQ(reward.RewardList()[0]->Bonus(), 1);
}

// The result shows the team and its leader's line: a finish without a fighter has neither, and
// faults rather than answer an empty result.
TEST_F(FightApiListAndFinishTest, AFinishWithoutAResultFighterFaults) {
    FinishStandIns standIns({FightingFighter(2), FightingFighter(1, 50, 50)});
    server.Reply("/battle/start", Repository::Testing::StartReply());
    ASSERT_TRUE(Await(api.Start(1001, 1)).IsSuccess());
    server.Reply("/battle/finish", FinishReply("[]"));
    // AwaitFault hands back the exception of the call as a pointer. Non-null means that the call
    // threw, which differs from a response that arrives with an error code.
    EXPECT_NE(AwaitFault(api.Finish(Data::Fight::FightResult(false, {}))), nullptr);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
