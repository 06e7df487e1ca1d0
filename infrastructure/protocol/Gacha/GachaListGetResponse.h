/*
 * Reports the player's gacha state as two separate lists: step-up progress by gacha category, and
 * draw counts with the last draw time by gacha. The lists use different ids, so a GachaCategoryId
 * is not to be looked up among GachaId values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha {

// Reply of GET "/gacha/list": where the player stands in each step-up category and what was drawn.
struct GachaListGetResponse {
    struct GachaStepUp {
        std::int32_t GachaCategoryId = 0;
        std::int32_t CurrentStepCount = 0;  // pairs with the category's group of that step number
        std::int32_t CurrentStepLoopCount = 0;

        bool operator==(const GachaStepUp&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"gacha_category_id", &GachaStepUp::GachaCategoryId},
                ::Platform::Json::Field{"current_step_count", &GachaStepUp::CurrentStepCount},
                ::Platform::Json::Field{"current_step_loop_count", &GachaStepUp::CurrentStepLoopCount}};
        }
    };

    // Identified by the single gacha, with the same gacha_id key that GachaDrawPostRequest sends.
    struct GachaHistory {
        std::int32_t GachaId = 0;
        std::int32_t DrawnCount = 0;
        ::Platform::DateTime LastDrawnAt;

        bool operator==(const GachaHistory&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"gacha_id", &GachaHistory::GachaId},
                              ::Platform::Json::Field{"drawn_count", &GachaHistory::DrawnCount},
                              ::Platform::Json::Field{"last_drawn_at", &GachaHistory::LastDrawnAt}};
        }
    };

    // An empty optional is a different state from an empty vector, so test for a value before
    // iterating.
    std::optional<std::vector<GachaStepUp>> GachaStepUps;
    std::optional<std::vector<GachaHistory>> GachaHistories;

    // Vectors compare element by element in order: the same histories in another order make two
    // replies unequal.
    bool operator==(const GachaListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"gacha_step_ups", &GachaListGetResponse::GachaStepUps},
                          ::Platform::Json::Field{"gacha_histories", &GachaListGetResponse::GachaHistories}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha
