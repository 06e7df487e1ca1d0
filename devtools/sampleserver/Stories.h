#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRDA::DevTools::SampleServer {

struct Call;

// The episodes a player has opened and read. An episode opens once the episode before it is read
// and the player's rank has reached the one it asks for; those that ask for a card or a fighter's
// rank open by other roads.
class Stories {
public:
    // A new player's episodes: those that need nothing, and with tutorialRead the first main one read.
    static void Start(Call& call, const std::string& userId, bool tutorialRead);
    // Reads storyId to its end and opens what the player has reached with exp; answers the episodes
    // opened now.
    static std::vector<std::int32_t> Finish(Call& call, const std::string& userId, std::int32_t storyId,
                                            std::int64_t exp);
    // Opens every episode the player has reached with exp and not yet opened (a rank reached later
    // opens what waited for it); answers those, in episode order.
    static std::vector<std::int32_t> OpenReached(Call& call, const std::string& userId, std::int64_t exp);
};

}  // namespace VRDA::DevTools::SampleServer
