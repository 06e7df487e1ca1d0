/*
 * Defines the cancel reply, which wraps a single battle row.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "infrastructure/protocol/Row/EOutbreakBattleActivateRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Reply of POST "/outbreakBattle/cancel".
struct OutbreakBattleCancelPostResponse {
    Row::EOutbreakBattleActivateRow OutbreakBattle;

    bool operator==(const OutbreakBattleCancelPostResponse&) const = default;

    static constexpr auto JsonFields() {
        // The key is camelCase, unlike event_id in the request; it is the name used in the JSON,
        // so do not restyle it.
        return std::tuple{
            ::Platform::Json::Field{"outbreakBattle", &OutbreakBattleCancelPostResponse::OutbreakBattle}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
