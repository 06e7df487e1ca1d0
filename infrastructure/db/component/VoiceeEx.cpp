/*
 * Builds and caches the voice lines, each with the target of the mission that rewards it, and
 * filters them by fighter, category and time. The two filtered queries run over the cached rows at
 * each call, so their results follow the time passed in while the cache holds nothing that depends
 * on time.
 */
#include "infrastructure/db/component/VoiceeEx.h"

#include <string>
#include <tuple>

#include "infrastructure/db/component/MissionExt.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/MissionReward.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using Master::Mission;
using Master::Voice;

constexpr std::int32_t CATEGORY_MYPAGE = 1;
constexpr std::int32_t CATEGORY_RELATIONSHIP = 2;

RowsCache<Voice>& Cache() {
    static RowsCache<Voice> cache("VoiceeEx");
    return cache;
}

Rows<Voice> Build(const DatabaseHandle& connection) {
    const auto missions = MissionExt::FetchMissions(connection);
    // Narrowed to voice rewards before the join, which compares ids only; otherwise a mission
    // rewarding item 30 would match voice 30. Each mission must have its MissionReward attached.
    const auto voiceMissions =
        Seq::Where(*missions, [](const auto& m) { return m->MissionReward->RewardType == REWARD_VOICE; });
    const auto voices = ReadTable<Voice>(RequireDatabase(connection));
    const auto joined = Seq::LeftJoinAttach(
        voices, voiceMissions, [](const auto& v) { return v->VoiceId; },
        [](const auto& m) { return m->MissionReward->RewardId; },
        [](const auto& v, const std::shared_ptr<const Mission>* m) {
            if (m) {
                v->RequireFavoritePoints = (*m)->TargetValue;
                return;
            }
            // A line without a mission asks for 0 points. That is logged only for a line that is
            // shown in the album and needs activating; others get the 0 silently.
            v->RequireFavoritePoints = 0;
            if (v->IsAlbumDisplay == 1 && v->RequiredActivate == 1) {
                Platform::Log::Error("Target mission not found: VoiceId = " + std::to_string(v->VoiceId));
            }
        });
    // Lines of different categories may share an id; only the pair is unique.
    return Publish(
        Seq::DistinctBy(joined, [](const auto& v) { return std::tuple(v->VoiceId, v->VoiceCategory); }));
}

bool InPeriod(const Voice& voice, ::Platform::DateTime now) {
    return voice.StartAt <= now && now <= voice.EndAt;
}

// The end is excluded, so 12:00:00 fails the window 4 to 12 and passes 12 to 17. An end of 24 is a
// full day, above any time of day, so 23:59:59 still passes 17 to 24.
bool InWindow(::Platform::TimeSpan time, int fromHour, int toHour) {
    return ::Platform::TimeSpan(fromHour, 0, 0) <= time && time < ::Platform::TimeSpan(toHour, 0, 0);
}

}  // namespace

Rows<Voice> VoiceeEx::FetchVoices(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(connection); });
}

std::vector<std::shared_ptr<const Voice>> VoiceeEx::FetchMyPageVoice(const DatabaseHandle& connection,
                                                                     ::Platform::DateTime nowTime,
                                                                     Domain::Fighter::FighterId fighterId) {
    // The play timing is tested last, so an unknown timing throws only for a line of this fighter
    // and category that is within its period.
    return Seq::Where(*FetchVoices(connection), [&](const auto& v) {
        return v->FighterId == fighterId.Value() && v->VoiceCategory == CATEGORY_MYPAGE &&
               InPeriod(*v, nowTime) && CheckTimePeriod(*v, nowTime.TimeOfDay());
    });
}

std::vector<std::shared_ptr<const Voice>> VoiceeEx::FetchAcVoice(const DatabaseHandle& connection,
                                                                 ::Platform::DateTime nowTime,
                                                                 Domain::Fighter::FighterId fighterId) {
    // The play timing is not consulted here, so these lines are available at any hour of their
    // period.
    return Seq::Where(*FetchVoices(connection), [&](const auto& v) {
        return v->FighterId == fighterId.Value() && v->VoiceCategory == CATEGORY_RELATIONSHIP &&
               InPeriod(*v, nowTime);
    });
}

bool VoiceeEx::CheckTimePeriod(const Voice& voice, ::Platform::TimeSpan onlyTime) {
    switch (static_cast<PlayTiming>(voice.MypagePlayTiming)) {
        case PlayTiming::Morning:
            return InWindow(onlyTime, 4, 12);
        case PlayTiming::Daytime:
            return InWindow(onlyTime, 12, 17);
        case PlayTiming::Night:
            return InWindow(onlyTime, 17, 24);
        case PlayTiming::Midnight:
            return InWindow(onlyTime, 0, 4);
        case PlayTiming::All:
            return true;
        default:
            throw Platform::InvalidOperationException("unknown play timing " +
                                                      std::to_string(voice.MypagePlayTiming));
    }
}

// Empties the voice lines only. Login rewards already built in SpecialLoginRewardEx keep the old
// line objects until that cache is cleared too.
void VoiceeEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
