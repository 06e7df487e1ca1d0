#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/repository/TrainingRepository.h"
#include "infrastructure/repository/cache/TrainingCache.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/StorySets.h"
#include "tests/support/repository/sets/TrainingSets.h"

namespace VRDA::Tests::Repository {

// The training repository and its cache through their Instance(), over the training sets with the
// cards, items and stories they lean on, and a game clock on Sunday 2019-11-03.
class TrainingFixture : public Support::Repository::RepositoryTest {
protected:
    static constexpr const char* LIST = "/training/list";
    static constexpr const char* START = "/training/start";
    static constexpr const char* PROGRESS = "/training/progress";
    static constexpr const char* RETIRE = "/training/retire";
    static constexpr const char* FINISH = "/training/finish";

    using TrainingPtr = std::shared_ptr<Domain::Training::ITraining>;

    TrainingFixture() {
        namespace Sets = Support::Repository::Sets;
        OpenMaster({Sets::Fighters(), Sets::Items(), Sets::Cards(), Sets::Stories(), Sets::Trainings(),
                    Sets::TrainingRewardLots()});
        OnDay(3);
    }

    // The game clock at noon on that day of November 2019 (the 3rd is a Sunday).
    static void OnDay(int day) { SetGameTime(Platform::DateTime(2019, 11, day, 12, 0, 0)); }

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
    // A start or resume reply of run "h1" by team 2 (fighters 1, 2, 3): target 1 drops card 201
    // and items 5001 and 4001, target 2 names only a lot without rows.
    static std::string RunBody(int trainingId, const std::string& extra = {}) {
        return R"({"hash_key":"h1","training_id":)" + std::to_string(trainingId) + extra +
               R"(,"ap":{},"bp":{},"team":{"team_num":2,"entries":[{"fighter_id":1},{"fighter_id":2},{"fighter_id":3}]},)"
               R"("rewards":[{"sort_num":1,"drop_items":[{"stage_reward_lot_id":22},{"stage_reward_lot_id":23}],"drop_cards":[{"stage_reward_lot_id":21}]},)"
               R"({"sort_num":2,"drop_items":[{"stage_reward_lot_id":77}],"drop_cards":[{"stage_reward_lot_id":77}]}]})";
    }

    // Lists one training and starts it.
    TrainingPtr Started(int trainingId) {
        server.ReplyOnce(LIST, ListBody({Listed(trainingId)}));
        server.ReplyOnce(START, RunBody(trainingId));
        EXPECT_TRUE(Await(repository().GetTraingListInfo()).IsSuccess());
        const auto started =
            Await(repository().Start(Domain::Training::TrainingId(trainingId), Domain::Team::TeamNumber(2)));
        EXPECT_TRUE(started.IsSuccess());
        return started.IsSuccess() ? started.AsSuccess()->Result() : nullptr;
    }

    TrainingPtr Current() {
        const auto loaded = Await(cache().Load());
        EXPECT_TRUE(loaded.IsSuccess());
        return loaded.AsSuccess()->Result();
    }

    // The bodies sent to path, in order.
    std::vector<std::string> Bodies(std::string_view path) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Sent(path)) {
            bodies.push_back(request.body);
        }
        return bodies;
    }

    template <class T>
    static Domain::System::Handling::Code CodeOf(const Domain::System::IResult<T>& answer) {
        EXPECT_TRUE(answer.IsFailure());
        return answer.IsFailure() ? answer.AsFailure()->ErrorCode() : Domain::System::Handling::Code(0);
    }

    static Domain::Training::IRepository& repository() {
        return Infrastructure::Repository::TrainingRepository::Instance();
    }
    static Infrastructure::Repository::Cache::TrainingCache::TrainingCacheImpl& cache() {
        return Infrastructure::Repository::Cache::TrainingCache::Instance();
    }
};

}  // namespace VRDA::Tests::Repository
