#pragma once

#include <chrono>
#include <cstdint>

#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/data/fight/ListInfoData.h"

// What the fight playback's walks share on their way to a fight: a day that has one, and the fight
// the list opens today.
namespace VRDA::EndToEnd::FightPlaybackRoad {

// The server's day moved to a Monday noon in Tokyo, when the sample world holds a fight.
inline void OnAMonday(DevTools::SampleServer::SampleServer& server) {
    using DevTools::SampleServer::ServerClock;
    ServerClock& clock = server.Clock();
    const std::int64_t now = clock.NowMilliseconds();
    const std::int64_t monday =
        ServerClock::DayStart(ServerClock::DayNumber(now) + 1 - ServerClock::Weekday(now)) + 12 * 3600 * 1000;
    clock.Offset(std::chrono::milliseconds(monday - now));
}

// The server's day moved on to the next weekday (1 Monday to 7 Sunday), at the same hour.
inline void OnToWeekday(DevTools::SampleServer::SampleServer& server, std::int32_t weekday) {
    using DevTools::SampleServer::ServerClock;
    ServerClock& clock = server.Clock();
    const std::int32_t days = (weekday - ServerClock::Weekday(clock.NowMilliseconds()) + 7) % 7;
    clock.Advance(std::chrono::hours(24 * days));
}

// The first fight of the list not locked today; 0 when there is none.
inline std::int32_t FirstOpenFight(const Infrastructure::Data::Fight::ListInfoData& list) {
    for (const auto& fight : list.DailyFightList()) {
        if (fight->ClearState() != Infrastructure::Data::Fight::FightInfoData::State::Locked)
            return fight->FightID();
    }
    return 0;
}

// fightId when it is listed today and open, else 0.
inline std::int32_t OpenFight(const Infrastructure::Data::Fight::ListInfoData& list, std::int32_t fightId) {
    for (const auto& fight : list.DailyFightList()) {
        if (fight->FightID() == fightId &&
            fight->ClearState() != Infrastructure::Data::Fight::FightInfoData::State::Locked)
            return fightId;
    }
    return 0;
}

}  // namespace VRDA::EndToEnd::FightPlaybackRoad
