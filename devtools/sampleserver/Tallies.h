#pragma once

#include <cstdint>
#include <string>

namespace VRDA::DevTools::SampleServer {

struct Call;

// The counters the missions read, kept per player in its tallies: each one in all and per server
// day (a daily mission counts the day's alone).
class Tallies {
public:
    static constexpr const char* FIGHTS_WON = "fights_won";
    static constexpr const char* TRAININGS = "trainings";
    static constexpr const char* CARD_LEVEL_UPS = "card_level_ups";
    static constexpr const char* GACHA_DRAWS = "gacha_draws";

    // A fighter's friendship points.
    static std::string Favorite(std::int32_t fighterId) { return "favorite/" + std::to_string(fighterId); }
    // A fighter's experience.
    static std::string FighterExp(std::int32_t fighterId) {
        return "fighter_exp/" + std::to_string(fighterId);
    }
    // The points of an event.
    static std::string EventPoints(std::int32_t eventId) { return "event_points/" + std::to_string(eventId); }
    // name as counted on the server day of now.
    static std::string OfDay(const std::string& name, std::int64_t now);

    // Adds delta to name of the signed player, in all and for today.
    static void Count(Call& call, const std::string& name, std::int64_t delta = 1);
    static std::int64_t Total(Call& call, const std::string& name);
    static std::int64_t Today(Call& call, const std::string& name);
};

}  // namespace VRDA::DevTools::SampleServer
