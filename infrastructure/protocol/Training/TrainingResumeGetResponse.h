#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Reply of GET "/training/resume/" + training id.
struct TrainingResumeGetResponse {
    // The fighter team of the resumed run.
    struct TeamGetResponse {
        // One fighter of that team.
        struct EntryGetResponse {
            std::int32_t FighterId = 0;

            bool operator==(const EntryGetResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"fighter_id", &EntryGetResponse::FighterId}};
            }
        };

        std::int32_t TeamNum = 0;
        std::optional<std::vector<EntryGetResponse>> Entries;  // the run's entry fighters, in order

        bool operator==(const TeamGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"team_num", &TeamGetResponse::TeamNum},
                              ::Platform::Json::Field{"entries", &TeamGetResponse::Entries}};
        }
    };

    // One drop step of the run.
    struct RewardPostResponse {
        // One dropped item.
        struct DropItemPostResponse {
            std::int32_t StageRewardLotId = 0;  // master StageRewardLot rows: RewardId is the item

            bool operator==(const DropItemPostResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{
                    ::Platform::Json::Field{"stage_reward_lot_id", &DropItemPostResponse::StageRewardLotId}};
            }
        };

        // One dropped card.
        struct DropCardPostResponse {
            std::int32_t StageRewardLotId = 0;  // master StageRewardLot rows: RewardId is the master card

            bool operator==(const DropCardPostResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{
                    ::Platform::Json::Field{"stage_reward_lot_id", &DropCardPostResponse::StageRewardLotId}};
            }
        };

        std::int32_t SortNum = 0;  // compared with the number of targets broken so far
        std::optional<std::vector<DropItemPostResponse>> DropItems;
        std::optional<std::vector<DropCardPostResponse>> DropCards;

        bool operator==(const RewardPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"sort_num", &RewardPostResponse::SortNum},
                              ::Platform::Json::Field{"drop_items", &RewardPostResponse::DropItems},
                              ::Platform::Json::Field{"drop_cards", &RewardPostResponse::DropCards}};
        }
    };

    std::optional<std::string> HashKey;  // the suspended run's key
    std::int32_t TrainingId = 0;
    std::int32_t TrainingNumber = 0;  // targets already broken, 0 to 10
    TeamGetResponse Team;
    std::optional<std::vector<RewardPostResponse>> Rewards;

    bool operator==(const TrainingResumeGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"hash_key", &TrainingResumeGetResponse::HashKey},
            ::Platform::Json::Field{"training_id", &TrainingResumeGetResponse::TrainingId},
            ::Platform::Json::Field{"training_number", &TrainingResumeGetResponse::TrainingNumber},
            ::Platform::Json::Field{"team", &TrainingResumeGetResponse::Team},
            ::Platform::Json::Field{"rewards", &TrainingResumeGetResponse::Rewards}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
