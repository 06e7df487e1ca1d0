/*
 * Builds the shared ground for the training API tests: master data rows, JSON reply bodies and a
 * test class that holds the API under test. The constructor opens the database from the shared
 * sets plus the SQL of Resources(), sets the game clock and gives each mocked repository a default
 * answer. A test then scripts server replies with ListBody and RunBody and waits on an API call,
 * or lets Start() bring it to a running training first. Ids tie the parts together: a training,
 * event or character named in a reply finds its pictures and voices through rows keyed by the same
 * number.
 */
#pragma once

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

namespace VRDA::Infrastructure::Api::TrainingApiFixture {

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

// Values are a prefix plus an id or code, so a test that expects win_2 proves both that the right
// column and that the right character were read.
inline std::string Resources() {
    namespace Rows = Tests::Support::Api::FightResourceRows;
    std::string sql;
    for (const char* code : {"0504", "0601", "0602", "0603", "0604", "0605"}) {
        // The first literal is made a std::string because two char pointers cannot be joined with
        // +. Code 0601 gives the row training_0601, team_0601, bg_0601.
        sql += std::string(
                   "INSERT INTO m_training_image (resource_code, training_team_image, training_back_ground) "
                   "VALUES ('training_") +
               code + "', 'team_" + code + "', 'bg_" + code + "');\n";
    }
    // These are the ids that RunBody puts in the team, so the fighters of a run find their image,
    // voice and spine rows.
    for (int id : {1, 2, 3}) {
        const std::string k = std::to_string(id);
        sql += Rows::Voice(id) + Rows::Spine(id);
        sql +=
            "INSERT INTO m_character_image (character_id, chara_up_body_01, chara_up_face, "
            "chara_up_body_01_shadow, chara_up_body_02_shadow, chara_traning, chara_traning_shadow, "
            "chara_fight_win, chara_fight_win_shadow, chara_sns_icon) VALUES (" +
            k + ", 'body_" + k + "', 'face_" + k + "', 'shadow_" + k + "', 'shadow2_" + k + "', 'training_" +
            k + "', 'tshadow_" + k + "', 'win_" + k + "', 'wshadow_" + k + "', 'sns_" + k + "');\n";
    }
    // Stands after the loop because an UPDATE changes only rows that already exist. The doubled
    // backslash stores a backslash and an n, not a line break; the tests expect a real line break,
    // so they also check that the API converts it.
    sql += "UPDATE m_fight_voice SET sp_start_voice_message = 'sp\\nline ' || character_id;\n";
    // Character 2 gets a result voice here and character 3 does not; the two result tests rely on
    // that difference.
    sql +=
        "INSERT INTO m_training_voice (character_id, training_result_voice, training_result_voice_message) "
        "VALUES (2, 'tvoice_2', 'well\\ndone');\n";
    sql += "INSERT INTO m_item_image (resource_code, image) VALUES ('item_1001', 'img_1001');\n";
    // Two awakening stages with different icons let a test tell which one a card reward shows: it
    // expects icon_0302, the row of stage 0.
    sql +=
        "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, transparent_image) "
        "VALUES ('card_0302', 0, 'th', 'icon_0302', 'cut'), ('card_0302', 1, 'th_a', 'icon_0302_a', "
        "'cut_a');\n";
    sql +=
        "INSERT INTO m_event_image (resource_code, event_banner_min, event_top, event_top_back_ground, "
        "event_logo) VALUES ('event_1', 'banner_1', 'top_1', 'topbg_1', 'logo_1'), "
        "('event_2', 'banner_2', 'top_2', 'topbg_2', 'logo_2');\n";
    return sql;
}

// In the list test clear state 0 comes out as New, 1 as NoLabel, 2 as Cleared and 3 as locked with
// None. Training type 0 lands in the daily list and 1 in the limited list.
inline std::string Listed(int id, int clearState, int trainingType) {
    return R"({"training_id":)" + std::to_string(id) + R"(,"clear_state":)" + std::to_string(clearState) +
           R"(,"training_type":)" + std::to_string(trainingType) + "}";
}

// A suspension id other than 0 names the training whose run is on hold; the default of 0 names
// none.
inline std::string ListBody(const std::vector<std::string>& listed, int suspensionId = 0) {
    std::string list;
    for (const auto& entry : listed) {
        // The comma goes before each entry but the first, so an empty list and a single entry both
        // stay valid JSON.
        list += (list.empty() ? "" : ",") + entry;
    }
    return R"({"training_list":[)" + list + R"(],"suspension_id":)" + std::to_string(suspensionId) +
           R"(,"trespassing_id":0,"default_team_num":1,"team_list":[{"team_num":1,"entry":[{"fighter_id":1}]}]})";
}

// Run "h1" by fighters 1, 2, 3 of ten targets; the first drops two items and a card, the others
// nothing.
inline std::string RunBody(int trainingId, const std::string& extra = {}) {
    std::string rewards =
        R"({"sort_num":1,"drop_items":[{"stage_reward_lot_id":22},{"stage_reward_lot_id":23}],"drop_cards":[{"stage_reward_lot_id":21}]})";
    for (int target = 2; target <= 10; ++target) {
        rewards += R"(,{"sort_num":)" + std::to_string(target) + R"(,"drop_items":[],"drop_cards":[]})";
    }
    // The extra text is spliced in right after the training id, so it must begin with a comma and
    // must not end with one. Left empty, the body is still valid.
    return R"({"hash_key":"h1","training_id":)" + std::to_string(trainingId) + extra +
           R"(,"ap":{},"bp":{},"team":{"team_num":2,"entries":[{"fighter_id":1},{"fighter_id":2},{"fighter_id":3}]},)"
           R"("rewards":[)" +
           rewards + "]}";
}

// The resource code event_1 or event_2 is the key of the rows in m_event_image. The window covers
// November 2019 and so contains the game time set by the test class.
inline std::shared_ptr<const Domain::Event::IEvent> Event(std::int32_t id, Domain::Event::EventType type) {
    return Domain::Event::EventFactory::Create(
        Domain::Event::EventId(id), Domain::Event::StartAt(Platform::DateTime(2019, 11, 1, 0, 0, 0)),
        Domain::Event::EndAt(Platform::DateTime(2019, 11, 30, 0, 0, 0)), type,
        Domain::ResourceCode("event_" + std::to_string(id)));
}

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
        // This date is a Sunday, which matches weekday 7 of the added trainings. Moving it to
        // another day would take them off their weekday.
        SetGameTime(Platform::DateTime(2019, 11, 3, 12, 0, 0));
        ON_CALL(events, FetchOpenEvents()).WillByDefault([] {
            return Answers::Ok(Domain::Event::FetchOpenEventsResult());
        });
        Domain::PlayableFighter::FindByIdsResult found;
        found.SetFighters({Fighter(1), Fighter(2), Fighter(3)});
        // The ids asked for are ignored: the same three fighters come back for any request.
        ON_CALL(fighters, FindByIds(_)).WillByDefault([found](auto) { return Answers::Ok(found); });
        auto header =
            std::const_pointer_cast<Tests::Support::MockPlayer>(Tests::Support::MockPlayer::WithExp(100, 3));
        ON_CALL(*header, MaxTP()).WillByDefault(::testing::Return(Domain::Player::TP(50)));
        const std::shared_ptr<const Domain::Player::IPlayer> player = header;
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([player] { return Answers::Ok(player); });
        // One fixed experience status answers whatever value is asked, so tests need not match
        // their experience figures to a band.
        ON_CALL(users, GetExpStatus(_)).WillByDefault([](std::int64_t) {
            return Answers::Ok(Domain::Training::ExpStatusFactory::Create(
                Domain::Training::Exp(100), Domain::Training::Exp(0), Domain::Training::Exp(200)));
        });
    }

    static std::shared_ptr<const Domain::PlayableFighter::IFighter> Fighter(std::int32_t id) {
        auto fighter = std::const_pointer_cast<Tests::Support::MockPlayableFighter>(
            Tests::Support::MockPlayableFighter::WithId(id, 0, 0, 99));
        ON_CALL(*fighter, HP()).WillByDefault(::testing::Return(Domain::Fighter::HP(1000.0F)));
        ON_CALL(*fighter, Attack()).WillByDefault(::testing::Return(Domain::Fighter::Attack(100)));
        ON_CALL(*fighter, Agility()).WillByDefault(::testing::Return(Domain::Fighter::Agility(90)));
        return fighter;
    }

    // Brings the API to a running training with team 2. A failed ASSERT leaves just this helper,
    // and the calling test goes on after it.
    void Start(int trainingId) {
        server.ReplyOnce("/training/list", ListBody({Listed(trainingId, 1, 0)}));
        server.ReplyOnce("/training/start", RunBody(trainingId));
        ASSERT_TRUE(Await(api.GetTrainingListInfoData()).IsSuccess());
        const auto started = Await(api.StartTraining(trainingId, 2));
        ASSERT_TRUE(started.IsSuccess()) << started.ErrorCode();
    }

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

}  // namespace VRDA::Infrastructure::Api::TrainingApiFixture
