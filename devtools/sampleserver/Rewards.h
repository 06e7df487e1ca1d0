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

    // What a grant could not hold and sent to the present box instead.
    struct Sent {
        bool items = false;
        bool cards = false;
    };

    // Items add to the stock up to the item's holding limit, cards become owned cards (one per unit)
    // up to the card box's capacity (opening the card stories they reach), and what does not fit
    // waits in the present box; episodes, stills, musics, voices and messenger rooms open.
    static Sent Grant(Call& call, std::int32_t rewardType, std::int32_t rewardId, std::int32_t quantity);
    // Whether the whole reward fits the player's holdings now: the present box hands over a present
    // whole or not at all.
    static bool Fits(Call& call, std::int32_t rewardType, std::int32_t rewardId, std::int32_t quantity);
    // Takes price crystals, free ones before paid ones; throws Refusal when there are too few.
    static void PayCrystals(Player& player, std::int32_t price);
    // What a new player finds in the present box: the first item and the first card of the world.
    static void WelcomePresents(Call& call, const std::string& userId);
    // What a new player starts with: one card of each of the world's first three fighters, a team.
    static void StartingCards(Call& call, const std::string& userId);
};

}  // namespace VRDA::DevTools::SampleServer
