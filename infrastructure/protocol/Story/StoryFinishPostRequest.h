#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Story {

// Body of POST "/story/finish": an episode played to its end, with the choices made in it.
struct StoryFinishPostRequest {
    struct ChoicePostRequest {
        std::int32_t GroupIndex = 0;   // the selection's group in the episode's script
        std::int32_t ChoiceIndex = 0;  // the option picked there

        bool operator==(const ChoicePostRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"group_index", &ChoicePostRequest::GroupIndex},
                              ::Platform::Json::Field{"choice_index", &ChoicePostRequest::ChoiceIndex}};
        }
    };

    std::int32_t StoryId = 0;
    std::optional<std::vector<ChoicePostRequest>> Choices;  // in the order made; empty when there were none

    bool operator==(const StoryFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"story_id", &StoryFinishPostRequest::StoryId},
                          ::Platform::Json::Field{"choices", &StoryFinishPostRequest::Choices}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Story
