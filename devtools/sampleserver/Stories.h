#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRDA::DevTools::SampleServer {

struct Call;

// The episodes a player has opened and read. An episode opens once all its dependency asks for is
// reached: the episode before it read, the player's rank, the card held with its limit breaks, the
// fighter at its rank.
class Stories {
public:
    // A new player's episodes: those that need nothing, and with tutorialRead the first main one read.
    static void Start(Call& call, const std::string& userId, bool tutorialRead);
    // Reads storyId to its end and opens what the player has reached with exp; answers the episodes
    // opened now.
    static std::vector<std::int32_t> Finish(Call& call, const std::string& userId, std::int32_t storyId,
                                            std::int64_t exp);
    // Opens every episode the player has reached and not yet opened, with exp and with the cards and
    // fighters the store holds now (a rank, card or limit break reached later opens what waited for
    // it); answers those, in episode order.
    static std::vector<std::int32_t> OpenReached(Call& call, const std::string& userId, std::int64_t exp);
};

}  // namespace VRDA::DevTools::SampleServer
