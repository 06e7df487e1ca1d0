#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Reply of GET "/training/list".
struct TrainingListGetResponse {
    // One training open to the player.
    struct TrainingGetResponse {
        std::int32_t TrainingId = 0;
        std::int32_t ClearState = 0;    // 0 new, 1 incomplete, 2 completed, 3 locked
        std::int32_t TrainingType = 0;  // 0 daily, 1 limited

        bool operator==(const TrainingGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"training_id", &TrainingGetResponse::TrainingId},
                              ::Platform::Json::Field{"clear_state", &TrainingGetResponse::ClearState},
                              ::Platform::Json::Field{"training_type", &TrainingGetResponse::TrainingType}};
        }
    };

    // One team of the list reply.
    struct TeamListGetResponse {
        // One member of such a team.
        struct EntryGetResponse {
            std::int32_t FighterId = 0;

            bool operator==(const EntryGetResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"fighter_id", &EntryGetResponse::FighterId}};
            }
        };

        std::int32_t TeamNum = 0;
        // "entry", where the start and resume teams have "entries"
        std::optional<std::vector<EntryGetResponse>> Entry;

        bool operator==(const TeamListGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"team_num", &TeamListGetResponse::TeamNum},
                              ::Platform::Json::Field{"entry", &TeamListGetResponse::Entry}};
        }
    };

    std::optional<std::vector<TrainingGetResponse>> TrainingList;
    std::int32_t SuspensionId = 0;  // the training whose run is suspended on the server
    std::int32_t TrespassingId = 0;
    std::int32_t DefaultTeamNum = 0;
    // not read: training teams come from "/team/list"
    std::optional<std::vector<TeamListGetResponse>> TeamList;

    bool operator==(const TrainingListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"training_list", &TrainingListGetResponse::TrainingList},
            ::Platform::Json::Field{"suspension_id", &TrainingListGetResponse::SuspensionId},
            ::Platform::Json::Field{"trespassing_id", &TrainingListGetResponse::TrespassingId},
            ::Platform::Json::Field{"default_team_num", &TrainingListGetResponse::DefaultTeamNum},
            ::Platform::Json::Field{"team_list", &TrainingListGetResponse::TeamList}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
