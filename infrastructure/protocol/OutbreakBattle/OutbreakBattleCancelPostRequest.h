/*
 * Defines the cancel request, which names the outbreak battle event by its id.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Body of POST "/outbreakBattle/cancel".
struct OutbreakBattleCancelPostRequest {
    // Defaults to 0, so a request built without setting it still compiles and carries 0.
    std::int32_t EventId = 0;

    bool operator==(const OutbreakBattleCancelPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"event_id", &OutbreakBattleCancelPostRequest::EventId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
