/*
 * Adds to and reads a player's named counters. Count writes both the plain name and the name with
 * the server day appended, so a new day starts from a fresh key and nothing has to be reset.
 */
#include "devtools/sampleserver/Tallies.h"

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/ServerClock.h"

namespace VRDA::DevTools::SampleServer {

std::string Tallies::OfDay(const std::string& name, std::int64_t now) {
    // On day 20000, fights_won is kept as fights_won@20000.
    return name + "@" + std::to_string(ServerClock::DayNumber(now));
}

void Tallies::Count(Call& call, const std::string& name, std::int64_t delta) {
    const std::string& userId = call.Signed().userId;
    call.store.AddTally(userId, name, delta);
    call.store.AddTally(userId, OfDay(name, call.now), delta);
}

std::int64_t Tallies::Total(Call& call, const std::string& name) {
    return call.store.Tally(call.Signed().userId, name);
}

std::int64_t Tallies::Today(Call& call, const std::string& name) {
    return call.store.Tally(call.Signed().userId, OfDay(name, call.now));
}

}  // namespace VRDA::DevTools::SampleServer
