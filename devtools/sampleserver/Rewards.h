#pragma once

#include <cstdint>
#include <string>

namespace VRDA::DevTools::SampleServer {

struct Call;
struct Player;

// Rewards handed to the signed player of a call.
class Rewards {
public:
    // The item the player's fight stars are: what strengthening costs and a sale pays out.
    static constexpr std::int32_t FIGHT_STAR_ITEM = 4001;

    // Items add to the stock, cards become owned cards (one per unit); episodes, stills, musics,
    // voices and messenger rooms open.
    static void Grant(Call& call, std::int32_t rewardType, std::int32_t rewardId, std::int32_t quantity);
    // Takes price crystals, free ones before paid ones; throws Refusal when there are too few.
    static void PayCrystals(Player& player, std::int32_t price);
    // What a new player finds in the present box: the first item and the first card of the world.
    static void WelcomePresents(Call& call, const std::string& userId);
    // What a new player starts with: one card of each of the world's first three fighters, a team.
    static void StartingCards(Call& call, const std::string& userId);
};

}  // namespace VRDA::DevTools::SampleServer
