#pragma once

#include <cstdint>
#include <tuple>

#include "infrastructure/protocol/Row/BpRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Reply of POST "/outbreakBattle/retire".
struct OutbreakBattleRetirePostResponse {
    Row::BpRow Bp;  // the FP gauge after retiring, as an object

    bool operator==(const OutbreakBattleRetirePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"bp", &OutbreakBattleRetirePostResponse::Bp}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
