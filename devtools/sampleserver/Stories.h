#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRDA::DevTools::SampleServer {

struct Call;

// The episodes a player has opened and read.
class Stories {
public:
    // A new player's episodes: those that need nothing, and with tutorialRead the first main one read.
    static void Start(Call& call, const std::string& userId, bool tutorialRead);
    // Reads storyId to its end and opens what needs it; answers the episodes opened now.
    static std::vector<std::int32_t> Finish(Call& call, const std::string& userId, std::int32_t storyId);
};

}  // namespace VRDA::DevTools::SampleServer
