#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"

namespace VRDA::DevTools::SampleServer {

struct Call;

// The player's teams: as stored by a team update, else the starting team every kind begins with
// (the first card of each of the first three fighters the player owns).
class Teams {
public:
    static constexpr const char* BATTLE = "battle";
    static constexpr const char* TRAINING = "training";
    static constexpr const char* FAVORITE = "favorite";
    static constexpr std::size_t SIZE = 3;
    static constexpr std::int32_t COUNT = 4;

    // The slots of a team, three of them (an empty slot holds nothing).
    static std::vector<TeamSlot> Slots(Call& call, const std::string& category, std::int32_t number);
};

}  // namespace VRDA::DevTools::SampleServer
