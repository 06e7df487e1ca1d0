#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Body of POST "/team/update" that stores one fight team; TeamUpdateRequestFactory builds it.
struct TeamUpdateBattlePostRequest {
    // One fight-team slot, always with a fighter in a sent request.
    struct EntryPostResponse {
        std::optional<std::int32_t> FighterId;
        std::optional<std::int64_t> CardUid;  // none (null) when the fighter has no card

        bool operator==(const EntryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"fighter_id", &EntryPostResponse::FighterId},
                              ::Platform::Json::Field{"card_uid", &EntryPostResponse::CardUid}};
        }
    };

    std::optional<std::string> Category;  // "battle"
    std::int32_t TeamNum = 0;
    std::optional<std::vector<EntryPostResponse>> Entry;  // the filled slots in slot order

    bool operator==(const TeamUpdateBattlePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"category", &TeamUpdateBattlePostRequest::Category},
                          ::Platform::Json::Field{"team_num", &TeamUpdateBattlePostRequest::TeamNum},
                          ::Platform::Json::Field{"entry", &TeamUpdateBattlePostRequest::Entry}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
