/*
 * Exercises the training API from list to result in one place, with its own data rows, reply
 * builders and test class. A test scripts the fake server, calls the API and waits for a response;
 * the API reads names, pictures and voices from the opened master data and fighters, events and
 * player values from mocks. The held run is state shared by successive calls, so most run and
 * result tests go through Start() before they act. Failures take two forms: a response with an
 * error code, or a fault that AwaitFault catches.
 */
#include "infrastructure/api/TrainingApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/event/Results.h"
#include "domain/playablefighter/Results.h"
#include "domain/training/IExpStatus.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/api/FightResourceRows.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "tests/support/repository/sets/CampaignSets.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/StorySets.h"
#include "tests/support/repository/sets/TrainingSets.h"

// The training screens over the real training and campaign repositories and the fake game server;
// events, fighters, the player header and the experience bands come from stand-ins.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Sets = Tests::Support::Repository::Sets;
namespace Training = Data::Training;
using ::testing::_;
using ::testing::NiceMock;

// Sunday trainings beside the shared set: 601 and 602 Easy and 603 Hard daily, 604 Normal and 605
// Easy limited.
constexpr const char* MORE_TRAININGS = R"sql(
INSERT INTO m_training (training_id, training_name, difficulty, use_tp, weekday, drop_box_lot_id, add_player_exp,
                        add_fighter_exp, add_fighter_favorite, is_event, event_id, resource_code) VALUES
  (601, 'easy one', 0, 5, 7, 1, 1, 1, 1, 0, 0, 'training_0601'),
  (602, 'easy two', 0, 5, 7, 1, 1, 1, 1, 0, 0, 'training_0602'),
  (603, 'hard', 2, 30, 7, 1, 1, 1, 1, 0, 0, 'training_0603'),
  (604, 'limited normal', 1, 10, 7, 1, 1, 1, 1, 0, 0, 'training_0604'),
  (605, 'limited easy', 0, 10, 7, 1, 1, 1, 1, 0, 0, 'training_0605');
)sql";

// Produces the rows that the view data is looked up in. Texts follow the pattern prefix plus id,
// so a wrong column or a wrong character shows up as a wrong string.
std::string Resources() {
    namespace TrainingRows = Tests::Support::Api::FightResourceRows;
    std::string sql;
    // Pictures exist for these codes; a test that lists 502 depends on its code not being here.
    for (const char* code : {"0504", "0601", "0602", "0603", "0604", "0605"}) {
        // Starting from a std::string makes each following + a string join. Code 0504 yields
        // training_0504, team_0504 and bg_0504, the last of which the start test expects.
        sql += std::string(
                   "INSERT INTO m_training_image (resource_code, training_team_image, training_back_ground) "
                   "VALUES ('training_") +
               code + "', 'team_" + code + "', 'bg_" + code + "');\n";
    }
    // The same three ids form the team in RunBody. A fighter added there needs its rows here as
    // well.
    for (int id : {1, 2, 3}) {
        const std::string k = std::to_string(id);
        sql += TrainingRows::Voice(id) + TrainingRows::Spine(id);
        sql +=
            "INSERT INTO m_character_image (character_id, chara_up_body_01, chara_up_face, "
            "chara_up_body_01_shadow, chara_up_body_02_shadow, chara_traning, chara_traning_shadow, "
            "chara_fight_win, chara_fight_win_shadow, chara_sns_icon) VALUES (" +
            k + ", 'body_" + k + "', 'face_" + k + "', 'shadow_" + k + "', 'shadow2_" + k + "', 'training_" +
            k + "', 'tshadow_" + k + "', 'win_" + k + "', 'wshadow_" + k + "', 'sns_" + k + "');\n";
    }
    // Must follow the inserts of the loop, as it rewrites rows that are already present. The
    // operator || appends the id, so character 3 gets a line ending in 3, with backslash and n
    // kept as two characters in the table.
    sql += "UPDATE m_fight_voice SET sp_start_voice_message = 'sp\\nline ' || character_id;\n";
    // The row for character 2 serves the rich result test; character 3 stays without one for the
    // test of a leader with no voice.
    sql +=
        "INSERT INTO m_training_voice (character_id, training_result_voice, training_result_voice_message) "
        "VALUES (2, 'tvoice_2', 'well\\ndone');\n";
    // Item 1001 has a picture and item 2001 gets none here, which is how the result test obtains
    // one filled and one empty icon.
    sql += "INSERT INTO m_item_image (resource_code, image) VALUES ('item_1001', 'img_1001');\n";
    // Both awakening stages are present, so picking the wrong one would show icon_0302_a in the
    // result.
    sql +=
        "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, transparent_image) "
        "VALUES ('card_0302', 0, 'th', 'icon_0302', 'cut'), ('card_0302', 1, 'th_a', 'icon_0302_a', "
        "'cut_a');\n";
    // Banner rows exist for events 1 and 2. The list test also opens an event 3, which has no row
    // and must be dropped for its kind.
    sql +=
        "INSERT INTO m_event_image (resource_code, event_banner_min, event_top, event_top_back_ground, "
        "event_logo) VALUES ('event_1', 'banner_1', 'top_1', 'topbg_1', 'logo_1'), "
        "('event_2', 'banner_2', 'top_2', 'topbg_2', 'logo_2');\n";
    return sql;
}

// The numbers go in unchecked, so a test may send any state or type. The entry has no trailing
// comma; TrainingListBody adds the separators.
std::string Listed(int id, int clearState, int trainingType) {
    return R"({"training_id":)" + std::to_string(id) + R"(,"clear_state":)" + std::to_string(clearState) +
           R"(,"training_type":)" + std::to_string(trainingType) + "}";
}

// Wraps the entries in a whole list reply with one team of one fighter. A suspension id of 0 means
// that no run is on hold.
std::string TrainingListBody(const std::vector<std::string>& listed, int suspensionId = 0) {
    std::string list;
    for (const auto& entry : listed) {
        // The test for an empty string works as a first-entry check because an entry from Listed
        // is never empty.
        list += (list.empty() ? "" : ",") + entry;
    }
    return R"({"training_list":[)" + list + R"(],"suspension_id":)" + std::to_string(suspensionId) +
           R"(,"trespassing_id":0,"default_team_num":1,"team_list":[{"team_num":1,"entry":[{"fighter_id":1}]}]})";
}

// Run "h1" by fighters 1, 2, 3 of ten targets; the first drops two items and a card, the others
// nothing.
std::string RunBody(int trainingId, const std::string& extra = {}) {
    // Target 1 is written out because it has drops. Its two item lots and one card lot are the 2
    // and 1 that the turn and resume tests expect.
    std::string rewards =
        R"({"sort_num":1,"drop_items":[{"stage_reward_lot_id":22},{"stage_reward_lot_id":23}],"drop_cards":[{"stage_reward_lot_id":21}]})";
    // Starts at 2 and runs to 10 inclusive, which makes ten targets with the one above. The
    // leading comma of each piece relies on that first target being there.
    for (int target = 2; target <= 10; ++target) {
        rewards += R"(,{"sort_num":)" + std::to_string(target) + R"(,"drop_items":[],"drop_cards":[]})";
    }
    // The optional text lands between the training id and the next key. It has to bring its own
    // leading comma, as the resume test does with its training number.
    return R"({"hash_key":"h1","training_id":)" + std::to_string(trainingId) + extra +
           R"(,"ap":{},"bp":{},"team":{"team_num":2,"entries":[{"fighter_id":1},{"fighter_id":2},{"fighter_id":3}]},)"
           R"("rewards":[)" +
           rewards + "]}";
}

// The id serves twice, as the event id and inside the resource code, so Event(2, ...) leads to
// banner_2. The dates enclose the game time of 3 November.
std::shared_ptr<const Domain::Event::IEvent> Event(std::int32_t id, Domain::Event::EventType type) {
    return Domain::Event::EventFactory::Create(
        Domain::Event::EventId(id), Domain::Event::StartAt(Platform::DateTime(2019, 11, 1, 0, 0, 0)),
        Domain::Event::EndAt(Platform::DateTime(2019, 11, 30, 0, 0, 0)), type,
        Domain::ResourceCode("event_" + std::to_string(id)));
}

// Holds the API and the mocks behind it. A fresh object is made for each test, so runs, scripted
// answers and replaced defaults do not carry over in these members.
class TrainingApiTest : public Tests::Support::Api::FacadeTest {
protected:
    TrainingApiTest() {
        OpenData(Tests::Support::Repository::MasterFixture()
                     .With(Sets::Fighters())
                     .With(Sets::Items())
                     .With(Sets::Cards())
                     .With(Sets::Stories())
                     .With(Sets::Trainings())
                     .With(Sets::TrainingRewardLots())
                     .With(Sets::Campaigns())
                     .Sql(MORE_TRAININGS),
                 Resources());
        // 3 November 2019 is a Sunday, the weekday 7 of the extra trainings. It also lies within
        // the event window, so one clock setting serves both.
        SetGameTime(Platform::DateTime(2019, 11, 3, 12, 0, 0));
        // With no open events by default, a test sees banners only if it replaces this answer.
        ON_CALL(events, FetchOpenEvents()).WillByDefault([] {
            return Answers::Ok(Domain::Event::FetchOpenEventsResult());
        });
        // Built once and copied into the lambda below, since the local variable is gone by the
        // time a test asks for fighters.
        Domain::PlayableFighter::FindByIdsResult found;
        found.SetFighters({Tests::Support::FightingFighter(1), Tests::Support::FightingFighter(2),
                           Tests::Support::FightingFighter(3)});
        // Returns the three fighters whatever ids are asked for, so this mock does not check which
        // ids the API requests.
        ON_CALL(fighters, FindByIds(_)).WillByDefault([found](auto) { return Answers::Ok(found); });
        // The TP limit of 50 is set on the mock before it is passed on as a pointer to const; the
        // result test reads it back as TpMax.
        auto header =
            std::const_pointer_cast<Tests::Support::MockPlayer>(Tests::Support::MockPlayer::WithExp(100, 3));
        ON_CALL(*header, MaxTP()).WillByDefault(::testing::Return(Domain::Player::TP(50)));
        // Converted to the interface pointer first, so that the answer wraps that type and not the
        // mock's own.
        const std::shared_ptr<const Domain::Player::IPlayer> player = header;
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([player] { return Answers::Ok(player); });
        // The argument is unnamed because it is not used: the same status is returned for any
        // experience value.
        ON_CALL(users, GetExpStatus(_)).WillByDefault([](std::int64_t) {
            return Answers::Ok(Domain::Training::ExpStatusFactory::Create(
                Domain::Training::Exp(100), Domain::Training::Exp(0), Domain::Training::Exp(200)));
        });
    }

    // Loads the list and then starts the run with team 2, both with one-time replies. The ASSERT
    // checks return from this helper alone, so a test continues even if the start failed.
    void Start(int trainingId) {
        server.ReplyOnce("/training/list", TrainingListBody({Listed(trainingId, 1, 0)}));
        server.ReplyOnce("/training/start", RunBody(trainingId));
        ASSERT_TRUE(Await(api.GetTrainingListInfoData()).IsSuccess());
        const auto started = Await(api.StartTraining(trainingId, 2));
        ASSERT_TRUE(started.IsSuccess()) << started.ErrorCode();
    }

    // NiceMock keeps calls without an expectation from printing warnings; the defaults above
    // supply the answers.
    NiceMock<Tests::Support::MockEventRepository> events;
    NiceMock<Tests::Support::MockPlayableFighterRepository> fighters;
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockUserRepository> users;
    Tests::Support::Api::StandIn<Domain::Event::IRepository> eventStandIn{"EventRepository", events};
    Tests::Support::Api::StandIn<Domain::PlayableFighter::IRepository> fighterStandIn{"FighterRepository",
                                                                                      fighters};
    Tests::Support::Api::StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    Tests::Support::Api::StandIn<Domain::User::IRepository> userStandIn{"UserRepository", users};
    TrainingApi api;
};

// Id, sort order, suspended, locked, state of each listed training.
using Row = std::tuple<std::int32_t, std::int32_t, bool, bool, Training::TrainingData::ClearState>;
// Reduces each training to the five values that the list test compares, in list order.
std::vector<Row> TrainingRows(const Data::List<Training::TrainingData>& list) {
    std::vector<Row> rows;
    for (const auto& training : list) {
        rows.emplace_back(training->TrainingID(), training->SortOrder(), training->IsSuspend(),
                          training->IsLocked(), training->State());
    }
    return rows;
}

// Checks sorting, labels, pictures, campaigns and banners with a single mixed reply.
TEST_F(TrainingApiTest, TheListPutsTheOngoingRunFirstThenEasyToHardAndNumbersEachListFromOne) {
    using State = Training::TrainingData::ClearState;
    // Daily and limited entries alternate and 603 stands in the middle, so passing the reply
    // through unchanged would fail. The suspension id 603 is what lifts that training to the top.
    server.Reply("/training/list", TrainingListBody({Listed(601, 0, 0), Listed(604, 2, 1), Listed(602, 1, 0),
                                                     Listed(603, 2, 0), Listed(605, 0, 1), Listed(504, 3, 0)},
                                                    603));
    auto active = Domain::Event::ActiveEventFactory::Create(
        Domain::Event::EventId(1), Domain::Event::StartAt(Platform::DateTime(2019, 11, 1, 0, 0, 0)),
        Domain::Event::EndAt(Platform::DateTime(2019, 11, 30, 0, 0, 0)),
        Domain::Event::EventType::ChallengerEvent, Domain::Event::Rank(0), Domain::Event::Point(0),
        Domain::Event::Point(0), Domain::Event::OutbreakEndAt(Platform::DateTime(2019, 11, 3, 18, 0, 0)), {},
        Domain::ResourceCode("event_1"));
    // The most recent matching ON_CALL wins, so this replaces the default of no open events for
    // this test.
    ON_CALL(events, FetchOpenEvents()).WillByDefault([] {
        Domain::Event::FetchOpenEventsResult open;
        open.SetEvents({Event(1, Domain::Event::EventType::ChallengerEvent),
                        Event(3, static_cast<Domain::Event::EventType>(3)),
                        Event(2, Domain::Event::EventType::DropEvent)});
        return Answers::Ok(open);
    });
    // Any id gets the same active event, whose outbreak ends at 18:00 on the day of the game
    // clock.
    ON_CALL(events, FindActiveEventById(_)).WillByDefault([active](auto) {
        return Answers::Ok(std::shared_ptr<const Domain::Event::IActiveEvent>(active));
    });

    const auto response = Await(api.GetTrainingListInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& list = *response.Data();
    // After the suspended 603 come 601 and 602, both Easy. State 3 makes 504 locked with the state
    // None, and it still takes a sort number.
    EXPECT_EQ(TrainingRows(list.DailyTrainingList()),
              (std::vector<Row>{{603, 1, true, false, State::Cleared},
                                {601, 2, false, false, State::New},
                                {602, 3, false, false, State::NoLabel},
                                {504, 4, false, true, State::None}}));
    // 604 was sent before 605 but is Normal, so the Easy 605 moves ahead. Numbering begins again
    // at 1.
    EXPECT_EQ(TrainingRows(list.LimitedTrainingList()),
              (std::vector<Row>{{605, 1, false, false, State::New}, {604, 2, false, false, State::Cleared}}));
    EXPECT_EQ(list.DailyTrainingList()[0]->DifficultyType(), Training::TrainingData::Difficulty::Hard);
    EXPECT_EQ(list.DailyTrainingList()[0]->TeamName(), "hard");
    EXPECT_EQ(list.DailyTrainingList()[0]->RequireTp(), 30);
    // Taken from 601, although 603 is the first entry on the screen.
    EXPECT_EQ(list.TeamImageResourceId(), "team_0601");
    EXPECT_EQ(list.CampaignList(), (std::vector<Training::ListInfoData::Campaign>{
                                       Training::ListInfoData::Campaign::Intimacy,
                                       Training::ListInfoData::Campaign::LimitBreakMaterial}));
    // The event of an unknown kind is left out; the others keep their order.
    ASSERT_EQ(list.EventBannerList().size(), 2u);
    EXPECT_EQ(list.EventBannerList()[0]->EventID(), 1);
    EXPECT_EQ(list.EventBannerList()[0]->EventType(), Training::EventBannerData::Event::ChallengerEvent);
    EXPECT_EQ(list.EventBannerList()[0]->BannerResourceID(), "banner_1");
    EXPECT_EQ(list.EventBannerList()[1]->EventType(), Training::EventBannerData::Event::DropEvent);
    EXPECT_EQ(list.TrespassingFightEndDate(), Platform::DateTime(2019, 11, 3, 18, 0, 0));
}

// An empty reply must succeed with empty values throughout. The missing date is expressed as the
// smallest DateTime, which callers have to treat as no date.
TEST_F(TrainingApiTest, AnEmptyListIsAnEmptyScreenWithoutEventEndDate) {
    server.Reply("/training/list", TrainingListBody({}));
    const auto response = Await(api.GetTrainingListInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_TRUE(response.Data()->DailyTrainingList().empty());
    EXPECT_TRUE(response.Data()->LimitedTrainingList().empty());
    EXPECT_TRUE(response.Data()->EventBannerList().empty());
    EXPECT_EQ(response.Data()->TeamImageResourceId(), "");
    EXPECT_EQ(response.Data()->TrespassingFightEndDate(), Platform::DateTime::MinValue());
}

TEST_F(TrainingApiTest, AListedTrainingWithoutPictureFaultsTheList) {
    server.Reply("/training/list", TrainingListBody({Listed(502, 0, 0)}));
    // A missing training picture breaks the whole call, unlike a missing item picture, which gives
    // an empty icon in the result.
    EXPECT_NE(AwaitFault(api.GetTrainingListInfoData()), nullptr);
}

TEST_F(TrainingApiTest, AStartedRunShowsItsFightersInEntryOrderWithTheirAssets) {
    server.ReplyOnce("/training/list", TrainingListBody({Listed(504, 1, 0)}));
    server.ReplyOnce("/training/start", RunBody(504));
    ASSERT_TRUE(Await(api.GetTrainingListInfoData()).IsSuccess());
    const auto response = Await(api.StartTraining(504, 2));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& data = *response.Data();
    EXPECT_EQ(data.RemainEnemyNum(), 10);
    // Drops are known from the start reply, but the totals remain 0 until targets are broken.
    EXPECT_EQ(data.DropItemTotal(), 0);
    EXPECT_EQ(data.DropCardTotal(), 0);
    EXPECT_EQ(data.BgImageResourceID(), "bg_0504");
    EXPECT_EQ(data.EffectSeMap(), DB::ResourceConstants::Fight::EffectSeMap());
    ASSERT_EQ(data.FighterList().size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data.FighterList()[i]->ID(), i + 1);
        EXPECT_EQ(data.FighterList()[i]->Order(), i + 1);
    }
    // Fighter 2 is picked because its number differs from the first place, so a mix-up of id and
    // position zero would show.
    const auto& second = *data.FighterList()[1]->ResourceData();
    EXPECT_EQ(second.CharacterPrefabResourceID(), "spine1_2");
    EXPECT_EQ(second.IconResourceID(), "face_2");
    EXPECT_EQ(second.Attack1()->EffectPrefabResourceID(), "battle_effect_00000_common");
    EXPECT_EQ(second.Attack1()->AnimationName(), "anim1_2");
    EXPECT_EQ(second.Attack1()->AttackVoiceResourceID(), "atk1_2");
    EXPECT_EQ(second.Attack2()->AnimationName(), "anim2_2");
    EXPECT_EQ(second.Attack2()->AttackVoiceResourceID(), "atk2_2");
    EXPECT_FLOAT_EQ(second.Attack2()->EffectScale(), 1.0F);
    EXPECT_EQ(second.StrongAttack()->AnimationName(), "anim2_2");
    // Twice the scale of the second attack, with the same animation name.
    EXPECT_FLOAT_EQ(second.StrongAttack()->EffectScale(), 2.0F);
    EXPECT_EQ(second.StrongAttack()->ActVoiceResourceID(), "spstart_2");
    EXPECT_EQ(second.StrongAttack()->Serif(), "sp\nline 2");
    // Pins the exact request body: the API sends the training id and the team number and nothing
    // else.
    EXPECT_EQ(server.Last("/training/start").body, R"({"training_id":504,"team_num":2})");
}

TEST_F(TrainingApiTest, ATeamNumberOutsideOneToFourIsTheUnexpectedFailure) {
    for (int team : {0, 5}) {
        const auto response = Await(api.StartTraining(504, team));
        EXPECT_FALSE(response.IsSuccess()) << team;
        EXPECT_EQ(response.ErrorCode(), 99999999) << team;
    }
    // Teams 0 and 5 are turned down locally; no start request goes out for either.
    EXPECT_EQ(server.Count("/training/start"), 0u);
}

TEST_F(TrainingApiTest, TurnsCountDownTheTargetsAndCarryTheAttackersLine) {
    Start(504);
    // Each StartTurn breaks one target, so the remaining count runs from 9 after the first turn to
    // 0 after the tenth.
    for (int turn = 1; turn <= 10; ++turn) {
        const auto response = Await(api.StartTurn(504));
        ASSERT_TRUE(response.IsSuccess()) << turn << " " << response.ErrorCode();
        const auto& progress = *response.Data();
        EXPECT_EQ(progress.RemainingEnemyNum(), 10 - turn);
        EXPECT_EQ(progress.EnemyHpMax(), 6);
        // Must be an ASSERT, because the next check reads the last element and an empty list has
        // none.
        ASSERT_FALSE(progress.AttackDataList().empty());
        EXPECT_EQ(progress.AttackDataList().back()->EnemyHp(), 0);
        for (const auto& attack : progress.AttackDataList()) {
            // The expected line is built from the attacker's id, so a line taken from another
            // fighter would not match.
            const std::string k = std::to_string(attack->AttackerFighterID());
            // Every attack, normal or strong, carries the special-start line.
            EXPECT_EQ(attack->SkillMessage(), "sp\nline " + k);
            EXPECT_GE(attack->AttackerFighterID(), 1);
            EXPECT_LE(attack->AttackerFighterID(), 3);
        }
        // Checked on the first turn alone, as the other targets carry no drops.
        if (turn == 1) {
            EXPECT_EQ(progress.DropItemNum(), 2);
            EXPECT_EQ(progress.DropCardNum(), 1);
        }
    }
    // A run with every target broken takes no further turn.
    EXPECT_EQ(Await(api.StartTurn(504)).ErrorCode(), 99999999);
}

TEST_F(TrainingApiTest, ATurnOfAnotherTrainingOrASuspendedRunFails) {
    Start(504);
    EXPECT_EQ(Await(api.StartTurn(505)).ErrorCode(), 99999999);
    // The run can still be suspended after the failed turn for 505. Once it is suspended, even its
    // own id is refused.
    ASSERT_TRUE(Await(api.SuspendTraining(504)).IsSuccess());
    EXPECT_EQ(Await(api.StartTurn(504)).ErrorCode(), 99999999);
}

TEST_F(TrainingApiTest, EndTurnAnswersTheEventTheServerNamed) {
    Start(504);
    // One-time replies queue up: the first EndTurn gets event 5 and the second gets event 0.
    server.ReplyOnce("/training/progress",
                     R"({"hash_key":"h1","training_id":504,"training_number":1,"event_id":5})");
    server.ReplyOnce("/training/progress",
                     R"({"hash_key":"h1","training_id":504,"training_number":2,"event_id":0})");
    const auto named = Await(api.EndTurn(504));
    ASSERT_TRUE(named.IsSuccess()) << named.ErrorCode();
    EXPECT_EQ(named.Data(), 5);
    const auto none = Await(api.EndTurn(504));
    ASSERT_TRUE(none.IsSuccess()) << none.ErrorCode();
    // Event 0 is a successful answer that means no event, not an error.
    EXPECT_EQ(none.Data(), 0);
    // Once both one-time replies are used up, the third call meets this refusal. It arrives as a
    // response, so the test can read its code and message.
    server.ReplyStatus("/training/progress", 400, R"({"error_code":11000000})");
    const auto refused = Await(api.EndTurn(504));
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), RetryCode);
    EXPECT_EQ(refused.ErrorMessage(), RetryMessage);
}

TEST_F(TrainingApiTest, AResumedRunCountsItsBrokenTargetsAndDrops) {
    server.Reply("/training/list", TrainingListBody({Listed(504, 1, 0)}, 504));
    ASSERT_TRUE(Await(api.GetTrainingListInfoData()).IsSuccess());
    // One broken target leaves 9 of 10. Its two items and one card come from the reward list of
    // the same reply, not from earlier turns.
    server.Reply("/training/resume/504", RunBody(504, R"(,"training_number":1)"));
    const auto response = Await(api.ResumeTraining(504));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_EQ(response.Data()->RemainEnemyNum(), 9);
    EXPECT_EQ(response.Data()->DropItemTotal(), 2);
    EXPECT_EQ(response.Data()->DropCardTotal(), 1);
    ASSERT_EQ(response.Data()->FighterList().size(), 3u);
    EXPECT_EQ(response.Data()->FighterList()[2]->ID(), 3);
    EXPECT_EQ(response.Data()->FighterList()[2]->Order(), 3);

    // The upper edge: with 10 of 10 broken the count is exactly 0.
    server.Reply("/training/resume/504", RunBody(504, R"(,"training_number":10)"));
    EXPECT_EQ(Await(api.ResumeTraining(504)).Data()->RemainEnemyNum(), 0);
}

TEST_F(TrainingApiTest, RetireGivesUpTheHeldRunWhateverIdIsGiven) {
    // Fails because no run has been started yet in this test.
    EXPECT_EQ(Await(api.RetireTraining(7)).ErrorCode(), 99999999);
    Start(504);
    server.Reply("/training/retire", R"({"hash_key":"h1","training_id":504})");
    ASSERT_TRUE(Await(api.RetireTraining(7)).IsSuccess());
    // The id 7 is ignored; hash key and training id come from the run that Start() set up.
    EXPECT_EQ(server.Last("/training/retire").body, R"({"hash_key":"h1","training_id":504})");
}

TEST_F(TrainingApiTest, TheSpeedFlagIsStoredAndReadBack) {
    const auto saved = Await(api.Save(true));
    ASSERT_TRUE(saved.IsSuccess());
    EXPECT_TRUE(saved.Data());
    EXPECT_TRUE(Await(api.Load()).Data());
    EXPECT_FALSE(Await(api.Save(false)).Data());
    // A success that holds false: the response state and the stored flag are separate things, so
    // both are checked.
    const auto loaded = Await(api.Load());
    ASSERT_TRUE(loaded.IsSuccess());
    EXPECT_FALSE(loaded.Data());
}

// Gain and bonus are separate fields: 100 + 50 + 10 gives the user's total of 160. The rewards
// stand in reverse of the expected order, and fighter 2 is placed before fighter 1.
constexpr const char* FINISH_BODY =
    R"({"training_id":504,"hash_key":"h1","user":{"exp_before":100,"exp_total":160,"exp_change":50,"exp_bonus":10},)"
    R"("ap":{},"bp":{},)"
    R"("fighters":[{"fighter_id":2,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":7,"favorite_total":30,"favorite_change":12,"favorite_bonus":3},)"
    R"({"fighter_id":1,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":0,"favorite_total":30,"favorite_change":1,"favorite_bonus":0}],)"
    R"("stories":[{"story_id":10102}],)"
    R"("rewards":[{"reward_type":2,"reward_id":302,"reward_quantity":1,"reward_bonus":0},)"
    R"({"reward_type":1,"reward_id":2001,"reward_quantity":3,"reward_bonus":1},)"
    R"({"reward_type":1,"reward_id":1001,"reward_quantity":4,"reward_bonus":0}],)"
    R"("is_item_overflow":0,"is_card_overflow":1})";

TEST_F(TrainingApiTest, TheResultShowsGainsRewardsStoriesAndTheLeadersLine) {
    Start(504);
    server.Reply("/training/finish", FINISH_BODY);
    const auto response = Await(api.FinishTraining(504));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& result = *response.Data();

    // Items first, then cards; an item without a picture row keeps its place with no icon.
    std::vector<std::tuple<Training::ResultRewardData::Category, std::int32_t, std::int32_t, std::string>>
        rewards;
    for (const auto& reward : result.RewardList()) {
        rewards.emplace_back(reward->RewardCategory(), reward->Quantity(), reward->Bonus(),
                             reward->IconResourceID());
    }
    using Category = Training::ResultRewardData::Category;
    // Items come ahead of the card, with 1001 before 2001. The empty string marks the item that
    // has no picture.
    EXPECT_EQ(rewards, (decltype(rewards){{Category::Item, 4, 0, "img_1001"},
                                          {Category::Item, 3, 1, ""},
                                          {Category::Card, 1, 0, "icon_0302"}}));
    // One of the two overflow flags suffices; here it is the card flag.
    EXPECT_TRUE(result.IsSendPresentBox());
    ASSERT_EQ(result.StoryList().size(), 1u);
    // Together with the next check this demands exactly one wide space in the story text: no
    // second one, and not none.
    EXPECT_EQ(result.StoryList()[0].find("\u3000"), result.StoryList()[0].rfind("\u3000"));
    EXPECT_NE(result.StoryList()[0].find("\u3000"), std::string::npos);
    // The table holds a backslash and an n, so the line break here shows that the stored text was
    // converted.
    EXPECT_EQ(result.FinishMessage(), "well\ndone");
    EXPECT_EQ(result.VoiceResourceID(), "tvoice_2");

    ASSERT_EQ(result.FighterList().size(), 2u);
    const auto& first = *result.FighterList()[0];
    EXPECT_EQ(first.ID(), 2);
    // Places start at 0 in the result and follow the order of the reply, not the order of the
    // team.
    EXPECT_EQ(first.Order(), 0);
    EXPECT_EQ(result.FighterList()[1]->Order(), 1);
    EXPECT_EQ(first.Exp(), 30);
    EXPECT_EQ(first.BonusExp(), 7);
    EXPECT_EQ(first.Intimacy(), 12);
    EXPECT_EQ(first.BonusIntimacy(), 3);
    EXPECT_EQ(first.ImageResourceID(), "training_2");
    EXPECT_EQ(first.RankUpImageResourceID(), "win_2");
    EXPECT_EQ(first.VoiceResourceID(), "rankup_2");
    ASSERT_NE(result.PlayerData(), nullptr);
    // The base gain of 50 stands alone; the bonus of 10 is not added to it.
    EXPECT_EQ(result.PlayerData()->Exp(), 50);
    EXPECT_EQ(result.PlayerData()->BeforeStatus()->TpMax(), 50);
}

TEST_F(TrainingApiTest, AResultWhoseLeaderHasNoTrainingVoiceStillSucceeds) {
    Start(504);
    // This reply has no stories or rewards key at all, which must be read as nothing gained. Both
    // overflow flags are 0, so nothing goes to the present box.
    server.Reply(
        "/training/finish",
        R"({"training_id":504,"hash_key":"h1","user":{"exp_before":100,"exp_total":100,"exp_change":0,"exp_bonus":0},)"
        R"("ap":{},"bp":{},"fighters":[{"fighter_id":3,"exp_before":0,"exp_total":0,"exp_change":0,"exp_bonus":0,)"
        R"("favorite_total":0,"favorite_change":0,"favorite_bonus":0}],"is_item_overflow":0,"is_card_overflow":0})");
    const auto response = Await(api.FinishTraining(504));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // The missing voice row leaves both text and voice id empty, and the call does not fail
    // because of it.
    EXPECT_EQ(response.Data()->FinishMessage(), "");
    EXPECT_EQ(response.Data()->VoiceResourceID(), "");
    EXPECT_FALSE(response.Data()->IsSendPresentBox());
    EXPECT_TRUE(response.Data()->RewardList().empty());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
