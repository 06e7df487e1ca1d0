#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Story {

// Reply of GET "/story/list/" followed by a story part id: the opened episodes of that part.
struct StroyListGetResponse {
    struct ActivateGetResponse {
        std::int32_t StoryId = 0;
        ::Platform::DateTime CreateAt;
        std::optional<::Platform::DateTime> FinishAt;  // none until the episode has been read to its end

        bool operator==(const ActivateGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"story_id", &ActivateGetResponse::StoryId},
                              ::Platform::Json::Field{"create_at", &ActivateGetResponse::CreateAt},
                              ::Platform::Json::Field{"finish_at", &ActivateGetResponse::FinishAt}};
        }
    };

    std::optional<std::vector<ActivateGetResponse>> Activates;

    bool operator==(const StroyListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"activates", &StroyListGetResponse::Activates}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Story
