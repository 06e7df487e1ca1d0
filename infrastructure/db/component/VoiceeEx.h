#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/fighter/FighterId.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Voice.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace VRDA::Infrastructure::DB::Component {

// The fighters' voice lines, each with the friendship the mission that rewards it asks for, and
// the home-screen and relationship-screen lines of a fighter at a given time.
class VoiceeEx {
public:
    VoiceeEx() = delete;

    // The time of day at which a home-screen line plays (mypage_play_timing).
    enum class PlayTiming : std::int32_t {
        Morning = 1,   // 04:00 up to 12:00
        Daytime = 2,   // 12:00 up to 17:00
        Night = 3,     // 17:00 up to midnight
        Midnight = 4,  // midnight up to 04:00
        All = 5,
    };

    // One row per (voice id, category), in table order.
    static Rows<Master::Voice> FetchVoices(const DatabaseHandle& connection);

    // The fighter's home-screen lines (category 1) whose period holds nowTime and whose play
    // timing holds its time of day, in FetchVoices order.
    static std::vector<std::shared_ptr<const Master::Voice>> FetchMyPageVoice(
        const DatabaseHandle& connection, ::Platform::DateTime nowTime, Domain::Fighter::FighterId fighterId);

    // The fighter's relationship-screen lines (category 2) whose period holds nowTime.
    static std::vector<std::shared_ptr<const Master::Voice>> FetchAcVoice(
        const DatabaseHandle& connection, ::Platform::DateTime nowTime, Domain::Fighter::FighterId fighterId);

    // Whether the line's play timing holds the time of day. The four windows of the day meet
    // without a gap: each runs from its first second up to, not including, the next one's. An
    // unknown timing throws.
    static bool CheckTimePeriod(const Master::Voice& voice, ::Platform::TimeSpan onlyTime);

    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
