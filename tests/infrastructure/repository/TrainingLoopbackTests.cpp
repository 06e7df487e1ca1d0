/*
 * Plays one training through list, start, progress and finish, where the start reply supplies the
 * hash that the later requests must carry. The fixture loads the master data and holds a loopback
 * server; Route fixes the one body a path accepts and records what arrives. Handlers run on the
 * server's threads, so the record is shared with the test under a mutex. The routes are set before
 * the server starts, and the settings and web client are swapped before the first repository call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "infrastructure/repository/TrainingRepository.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/StorySets.h"
#include "tests/support/repository/sets/TrainingSets.h"

// One training run over the real transport: the signed client on curl, against a server on
// 127.0.0.1 that refuses a body whose keys are not in the order it reads them.
namespace VRDA::Infrastructure::Repository {
namespace {

namespace Training = Domain::Training;
namespace Sets = Tests::Support::Repository::Sets;

class TrainingLoopbackTest : public Tests::Support::Repository::RepositoryTest {
protected:
    TrainingLoopbackTest() {
        OpenMaster({Sets::Fighters(), Sets::Items(), Sets::Cards(), Sets::Stories(), Sets::Trainings(),
                    Sets::TrainingRewardLots()});
        // Training 504 starts on Sundays only, and this is one. On another weekday Start would
        // fail on the device and the server would never see the request.
        SetGameTime(Platform::DateTime(2019, 11, 3, 12, 0, 0));
    }

    // Answers reply when the body is exactly expected, else the server's refusal.
    void Route(const std::string& path, std::string expected, std::string reply) {
        // The handler runs long after Route has returned, so it holds its own copies of expected
        // and reply. It reaches the record through this, which ties it to the fixture's lifetime.
        loopback.Server().Post(
            path, [this, expected, reply](const httplib::Request& request, httplib::Response& response) {
                {
                    // The request is recorded before it is checked, so a refused one counts as
                    // well. The inner block lets go of the lock before the reply is built.
                    std::lock_guard lock(m_mutex);
                    m_received.push_back(request.path + " " + request.body);
                }
                // The body is compared as text, so key order and spacing count as much as the
                // values. The user header has to match too, or the request is refused.
                if (request.body != expected || request.get_header_value("X-User-Id") != UserHash) {
                    response.status = 400;
                    response.set_content(R"({"error_code":21099999})", "application/json");
                    return;
                }
                response.set_content(reply, "application/json");
            });
    }

    // Returns a copy made under the lock, so the caller can read it while handlers still add to
    // the record.
    std::vector<std::string> Received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    Tests::Support::LoopbackHttpServer loopback;

private:
    // Guards m_received, which is written on the server's threads and read by the test.
    std::mutex m_mutex;
    std::vector<std::string> m_received;
};

TEST_F(TrainingLoopbackTest, ARunFromStartToFinishOverCurl) {
    // The list is registered directly and not through Route, so this request is neither checked
    // nor recorded.
    loopback.Server().Get("/training/list", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            R"({"training_list":[{"training_id":504,"clear_state":1,"training_type":0}],"suspension_id":0,)"
            R"("trespassing_id":0,"default_team_num":1,"team_list":[]})",
            "application/json");
    });
    // The hash "run-9" first appears in this reply. The next two routes demand it, so they answer
    // only if the repository kept it.
    Route(
        "/training/start", R"({"training_id":504,"team_num":3})",
        R"({"hash_key":"run-9","training_id":504,"ap":{},"bp":{},)"
        R"("team":{"team_num":3,"entries":[{"fighter_id":2},{"fighter_id":1},{"fighter_id":3}]},)"
        R"("rewards":[{"sort_num":1,"drop_items":[{"stage_reward_lot_id":22}],"drop_cards":[{"stage_reward_lot_id":21}]}]})");
    Route("/training/progress", R"({"hash_key":"run-9","training_id":504})",
          R"({"hash_key":"run-9","training_id":504,"training_number":1,"event_id":3})");
    // Progress sends the hash first and finish sends the training id first. Reward type 2 is read
    // as a card and type 1 as an item.
    Route(
        "/training/finish", R"({"training_id":504,"hash_key":"run-9"})",
        R"({"training_id":504,"hash_key":"run-9","user":{"exp_before":10,"exp_total":70,"exp_change":60,"exp_bonus":0},)"
        R"("ap":{},"bp":{},"fighters":[],"stories":[{"story_id":10101}],)"
        R"("rewards":[{"reward_type":2,"reward_id":201,"reward_quantity":1,"reward_bonus":0},)"
        R"({"reward_type":1,"reward_id":5001,"reward_quantity":2,"reward_bonus":1}],)"
        R"("is_item_overflow":0,"is_card_overflow":1})");
    // The server runs before its address is written to the settings file below.
    loopback.Start();
    Tests::Support::TempDirectory directory;
    WriteSettingsFile(directory / "settings.toml", loopback.Url(""));
    // No file is written at the second path, so the settings have to load without it and take the
    // server address from the first.
    Platform::Settings settings({directory / "settings.toml", directory / "no-user-settings.toml"});
    // The override and the curl client last until the test ends. They are declared after settings
    // and so are gone before it.
    Platform::ScopedSettingsOverride settingsScope(settings);
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());
    Training::IRepository& trainings = TrainingRepository::Instance();

    ASSERT_TRUE(Await(trainings.GetTraingListInfo()).IsSuccess());
    const auto started = Await(trainings.Start(Training::TrainingId(504), Domain::Team::TeamNumber(3)));
    ASSERT_TRUE(started.IsSuccess());
    EXPECT_EQ(started.AsSuccess()->Result()->Hash(), Training::Hash("run-9"));
    const auto progressed = Await(trainings.Progress());
    ASSERT_TRUE(progressed.IsSuccess());
    EXPECT_EQ(progressed.AsSuccess()->Result(), Domain::Event::EventId(3));
    const auto finished = Await(trainings.Finish(Training::TrainingId(504)));

    // The streamed part is evaluated only when the assertion fails, so AsFailure() is not called
    // on a success.
    ASSERT_TRUE(finished.IsSuccess()) << finished.AsFailure()->ErrorCode().Value();
    const auto& result = finished.AsSuccess()->Result();
    ASSERT_EQ(result.Cards().size(), 1U);
    EXPECT_EQ(result.Cards()[0].Card()->Id().Value(), 201);
    ASSERT_EQ(result.Items().size(), 1U);
    EXPECT_EQ(result.Items()[0].RewardQuantityBonus().Value(), 1);
    ASSERT_EQ(result.Episodes().size(), 1U);
    // From is_card_overflow 1 in the reply.
    EXPECT_TRUE(result.IsCardSendToBox());
    // Start, progress and finish. A repeated or refused request would raise the count.
    EXPECT_EQ(Received().size(), 3U);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
