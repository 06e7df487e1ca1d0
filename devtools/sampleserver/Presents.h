#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"

namespace VRDA::DevTools::SampleServer {

// Presents that can be received only until a time. The time is kept in the player's tallies beside
// the present, so the presents themselves stay as they are stored.
class Presents {
public:
    // How soon a waiting present's end makes the home screen warn of it.
    static constexpr std::int64_t NOTICE_DAYS = 7;

    // Adds present to the player's box, to be received until expiresAt (unix milliseconds).
    static Present AddExpiring(PlayerStore& store, const std::string& userId, Present present,
                               std::int64_t expiresAt);
    static std::optional<std::int64_t> ExpiresAt(PlayerStore& store, const std::string& userId,
                                                 std::int64_t presentId);
    // Whether a present waiting for the player ends within NOTICE_DAYS of now.
    static bool AnyEndingSoon(PlayerStore& store, const std::string& userId, std::int64_t now);
};

}  // namespace VRDA::DevTools::SampleServer
