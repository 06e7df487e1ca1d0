/*
 * Describes the JSON that answers a fight team update: the category, the team number and a list of
 * slots. The slot has the same members as the one in TeamUpdateBattlePostRequest but is a separate
 * type, so the two cannot be compared or assigned directly.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Reply of the fight team update; only its success is used.
struct TeamUpdateBattlePostResponse {
    // One stored slot.
    struct EntryPostResponse {
        std::optional<std::int32_t> FighterId;
        // 64 bits wide, unlike the fighter id; reading it through a 32-bit variable could cut it
        // off.
        std::optional<std::int64_t> CardUid;

        bool operator==(const EntryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"fighter_id", &EntryPostResponse::FighterId},
                              ::Platform::Json::Field{"card_uid", &EntryPostResponse::CardUid}};
        }
    };

    std::optional<std::string> Category;
    std::int32_t TeamNum = 0;
    // Test for a value before walking the list; a missing list and an empty one are different
    // states.
    std::optional<std::vector<EntryPostResponse>> Entry;

    bool operator==(const TeamUpdateBattlePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"category", &TeamUpdateBattlePostResponse::Category},
                          ::Platform::Json::Field{"team_num", &TeamUpdateBattlePostResponse::TeamNum},
                          ::Platform::Json::Field{"entry", &TeamUpdateBattlePostResponse::Entry}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
