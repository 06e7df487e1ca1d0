/*
 * Carries the event id that a retire request sends and pairs it with its JSON key.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Body of POST "/outbreakBattle/retire".
struct OutbreakBattleRetirePostRequest {
    std::int32_t EventId = 0;

    bool operator==(const OutbreakBattleRetirePostRequest&) const = default;

    // Even a single field is wrapped in a tuple, so this message is described like the larger
    // ones.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"event_id", &OutbreakBattleRetirePostRequest::EventId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
