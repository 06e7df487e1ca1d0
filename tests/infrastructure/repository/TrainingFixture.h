#pragma once

#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/repository/TrainingRepository.h"
#include "infrastructure/repository/cache/TrainingCache.h"
#include "tests/infrastructure/repository/RepositoryServerFixture.h"

namespace VRDA::Tests::Repository {

// The training repository over its own cache, the sample master data (trainings 501 to 504 on
// Tuesday, Thursday, Saturday and Sunday; lot 6 gives card 202, lot 9 card 402, lots 1 and 2 items
// 5001 and 4001) and a game clock on Sunday 2019-11-03.
class TrainingFixture : public RepositoryServerFixture {
protected:
    static constexpr const char* LIST = "/training/list";
    static constexpr const char* START = "/training/start";
    static constexpr const char* PROGRESS = "/training/progress";
    static constexpr const char* RETIRE = "/training/retire";
    static constexpr const char* FINISH = "/training/finish";

    using TrainingPtr = std::shared_ptr<Domain::Training::ITraining>;

    TrainingFixture() {
        // An event training, which only the master data marks.
        SampleMaster(
            "INSERT INTO m_training (training_id, training_name, difficulty, use_tp, weekday, "
            "drop_box_lot_id, "
            "add_player_exp, add_fighter_exp, add_fighter_favorite, is_event, event_id, resource_code) "
            "VALUES "
            "(505, 'event course', 1, 15, 7, 1, 5, 25, 2, 1, 9, 'training_0505')");
        OnDay(3);
    }

    // The game clock at noon on that day of November 2019 (the 3rd is a Sunday).
    static void OnDay(int day) {
        Domain::System::Datetime::Init(Platform::DateTime(2019, 11, day, 12, 0, 0));
    }

    // One "training_list" element.
    static std::string Listed(int id, int clearState = 0, int trainingType = 0) {
        return R"({"training_id":)" + std::to_string(id) + R"(,"clear_state":)" + std::to_string(clearState) +
               R"(,"training_type":)" + std::to_string(trainingType) + "}";
    }
    static std::string ListBody(const std::vector<std::string>& listed, int suspensionId = 0) {
        std::string list;
        for (const auto& entry : listed) {
            list += (list.empty() ? "" : ",") + entry;
        }
        return R"({"training_list":[)" + list + R"(],"suspension_id":)" + std::to_string(suspensionId) +
               R"(,"trespassing_id":0,"default_team_num":1,"team_list":[{"team_num":1,"entry":[{"fighter_id":1}]}]})";
    }
    // A start or resume reply of run "h1" by team 2 (fighters 1, 2, 3): target 1 drops card 202
    // and items 5001 and 4001, target 2 names only a lot without rows.
    static std::string RunBody(int trainingId, const std::string& extra = {}) {
        return R"({"hash_key":"h1","training_id":)" + std::to_string(trainingId) + extra +
               R"(,"ap":{},"bp":{},"team":{"team_num":2,"entries":[{"fighter_id":1},{"fighter_id":2},{"fighter_id":3}]},)"
               R"("rewards":[{"sort_num":1,"drop_items":[{"stage_reward_lot_id":1},{"stage_reward_lot_id":2}],"drop_cards":[{"stage_reward_lot_id":6}]},)"
               R"({"sort_num":2,"drop_items":[{"stage_reward_lot_id":77}],"drop_cards":[{"stage_reward_lot_id":77}]}]})";
    }

    // Lists trainings and starts one of them.
    TrainingPtr Started(int trainingId) {
        ReplyOnce(LIST, ListBody({Listed(trainingId)}));
        ReplyOnce(START, RunBody(trainingId));
        EXPECT_TRUE(Await(repository.GetTraingListInfo()).IsSuccess());
        const auto started =
            Await(repository.Start(Domain::Training::TrainingId(trainingId), Domain::Team::TeamNumber(2)));
        EXPECT_TRUE(started.IsSuccess());
        return started.IsSuccess() ? started.AsSuccess()->Result() : nullptr;
    }

    TrainingPtr Current() {
        const auto loaded = Await(cache.Load());
        EXPECT_TRUE(loaded.IsSuccess());
        return loaded.AsSuccess()->Result();
    }

    template <class T>
    static Domain::System::Handling::Code CodeOf(const Domain::System::IResult<T>& answer) {
        EXPECT_TRUE(answer.IsFailure());
        return answer.IsFailure() ? answer.AsFailure()->ErrorCode() : Domain::System::Handling::Code(0);
    }

    Infrastructure::Repository::Cache::TrainingCache::TrainingCacheImpl cache;
    Infrastructure::Repository::TrainingRepository::TrainingRepositoryImpl repository{
        cache, Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance(), save};
};

}  // namespace VRDA::Tests::Repository
