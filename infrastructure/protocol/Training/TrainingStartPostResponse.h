#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/ApRow.h"
#include "infrastructure/protocol/Row/BpRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Reply of POST "/training/start".
struct TrainingStartPostResponse {
    // The fighter team of the started run.
    struct TeamPostResponse {
        // One fighter of that team.
        struct EntryPostResponse {
            std::int32_t FighterId = 0;

            bool operator==(const EntryPostResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"fighter_id", &EntryPostResponse::FighterId}};
            }
        };

        std::int32_t TeamNum = 0;
        std::optional<std::vector<EntryPostResponse>> Entries;  // the run's entry fighters, in order

        bool operator==(const TeamPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"team_num", &TeamPostResponse::TeamNum},
                              ::Platform::Json::Field{"entries", &TeamPostResponse::Entries}};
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

    std::optional<std::string> HashKey;  // the run's key, sent back by its later requests
    std::int32_t TrainingId = 0;
    Row::ApRow Ap;  // the TP gauge, as an object
    Row::BpRow Bp;  // the FP gauge, as an object
    TeamPostResponse Team;
    std::optional<std::vector<RewardPostResponse>> Rewards;  // the run's drop steps

    bool operator==(const TrainingStartPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"hash_key", &TrainingStartPostResponse::HashKey},
                          ::Platform::Json::Field{"training_id", &TrainingStartPostResponse::TrainingId},
                          ::Platform::Json::Field{"ap", &TrainingStartPostResponse::Ap},
                          ::Platform::Json::Field{"bp", &TrainingStartPostResponse::Bp},
                          ::Platform::Json::Field{"team", &TrainingStartPostResponse::Team},
                          ::Platform::Json::Field{"rewards", &TrainingStartPostResponse::Rewards}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
