#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/ClientWorld.h"

namespace VRDA::EndToEnd {

// Reads the episode on the novel screen to its end as a player would: each page read with a tap,
// the first option of each choice taken, the closing picture tapped, the reward notices closed.
// True once the reading has been reported and its notices closed, or the client has left the
// novel screen.
// The reward notices' messages are added to notices, when given, in the order they opened.
// atTheEnd, when given, is called once the closing picture waits for its tap, before that tap.
bool PlayNovel(ClientWorld& world, std::vector<std::string>* notices = nullptr, int maxSteps = 6000,
               const std::function<void()>& atTheEnd = nullptr);

// A new player's tutorial, from the novel screen: read to its end, the game data's download declined
// at its end, back on the title. True once the title waits for its tap.
bool PlayTheTutorialBackToTheTitle(ClientWorld& world);

}  // namespace VRDA::EndToEnd
