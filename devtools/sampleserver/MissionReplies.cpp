// Missions: their progress counted from what the player has done (rank, friendship, fights won,
// trainings, level ups, draws, event points), a daily one counting the server day alone; a reward
// is received once (a daily one once a day) into the player's holdings, the present box keeping
// only what they cannot take.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Missions.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Tallies.h"
#include "domain/mission/Attribute.h"
#include "domain/mypage/Enums.h"
#include "infrastructure/db/master/Mission.h"
#include "infrastructure/db/master/MissionReward.h"
#include "infrastructure/net/endpoint/Mission.h"
#include "infrastructure/protocol/Mission/MissionFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
using Domain::Mypage::BadgeType;

// How m_mission counts (achieve_logic_type).
enum class Logic : std::int32_t {
    PlayerRank = 1,
    Friendship = 2,
    Trainings = 3,
    FightsWon = 4,
    CardLevelUps = 5,
    GachaDraws = 6,
    EventPoints = 7,
};

// Receipts are kept among the player's tallies under this name, such as "mission_received/12" for
// mission 12.
std::string ReceiptName(std::int32_t missionId) {
    return "mission_received/" + std::to_string(missionId);
}

// The daily flag only chooses between today's tally and the total. Player rank has no tally: it is
// worked out from the player's exp and is the same for either kind. TargetId selects the tally for
// friendship and event points, and the other cases ignore it.
std::int64_t Counted(Call& call, const Master::Mission& mission, bool daily) {
    const auto tally = [&](const std::string& name) {
        return daily ? Tallies::Today(call, name) : Tallies::Total(call, name);
    };
    switch (static_cast<Logic>(mission.AchieveLogicType)) {
        case Logic::PlayerRank:
            return call.world.PlayerRank(call.Signed().exp);
        case Logic::Friendship:
            return tally(Tallies::Favorite(mission.TargetId));
        case Logic::Trainings:
            return tally(Tallies::TRAININGS);
        case Logic::FightsWon:
            return tally(Tallies::FIGHTS_WON);
        case Logic::CardLevelUps:
            return tally(Tallies::CARD_LEVEL_UPS);
        case Logic::GachaDraws:
            return tally(Tallies::GACHA_DRAWS);
        case Logic::EventPoints:
            return tally(Tallies::EventPoints(mission.TargetId));
        // An unknown logic counts as 0, so such a mission is still listed but stays unachieved
        // while its target is above 0.
        default:
            return 0;
    }
}

// A daily receipt is filed under its day, so the next day's key finds none and the mission opens
// again without any clean-up. Running and Receive must both build the key here, or a received
// reward would look unreceived.
std::string ReceiptKey(const MissionProgress& mission, std::int64_t now) {
    const std::string name = ReceiptName(mission.missionId);
    return mission.daily ? Tallies::OfDay(name, now) : name;
}

Reply List(Call& call) {
    // The start of the next server day, sent as the reset time of daily and other missions alike.
    const std::int64_t tomorrow = ServerClock::DayStart(ServerClock::DayNumber(call.now) + 1);
    Protocol::Mission::MissionListGetResponse reply;
    reply.MissionProgresses.emplace();
    for (const MissionProgress& mission : Missions::Running(call)) {
        Protocol::Row::EMissionProgressRow row;
        row.MissionId = mission.missionId;
        row.Progress = mission.progress;
        row.TargetValue = mission.target;
        row.ResetAt = ServerClock::WallTime(tomorrow);
        row.CreateAt = ServerClock::WallTime(call.Signed().createdAt);
        if (mission.receivedAt) {
            row.ReceiveAt = ServerClock::WallTime(*mission.receivedAt);
        }
        reply.MissionProgresses->push_back(row);
    }
    return Reply::Json(reply);
}

Reply Receive(Call& call) {
    const auto request = call.Read<Protocol::Mission::MissionReceivePostRequest>();
    const auto running = Missions::Running(call);
    const auto rewards = Master::MissionReward::Map().ReadAll(*call.world.Master());
    const std::string& userId = call.Signed().userId;
    Protocol::Mission::MissionReceivePostResponse reply;
    reply.ReceivedMissionIds.emplace();
    for (const std::int32_t id : request.MissionIds.value_or(std::vector<std::int32_t>{})) {
        const auto mission = std::find_if(running.begin(), running.end(),
                                          [&](const MissionProgress& each) { return each.missionId == id; });
        if (mission == running.end()) {
            throw Refusal(400, RefusalCodes::BAD_REQUEST, "no running mission " + std::to_string(id));
        }
        const std::string key = ReceiptKey(*mission, call.now);
        // The store is asked again because running was read before the loop: for a request of {12,
        // 12} it still calls mission 12 receivable the second time, and only the new receipt stops
        // a second grant.
        if (!mission->Receivable() || call.store.Tally(userId, key) != 0) {
            continue;  // not achieved yet, or received already: nothing more is given
        }
        // The receipt's value is the time of receiving, which Running reads back as receivedAt.
        // This relies on the tally having been 0 just before.
        call.store.AddTally(userId, key, call.now);
        // A mission may have more than one reward row, and each of them is granted.
        for (const auto& reward : rewards) {
            if (reward.MissionId != id) {
                continue;
            }
            // The player holds it as any other reward: only what the holding limit or the card box
            // cannot take waits in the present box, which the reply's badge then shows.
            Rewards::Grant(call, reward.RewardType, reward.RewardId, reward.RewardQuantity);
        }
        reply.ReceivedMissionIds->push_back(id);
    }
    reply.Badges.emplace();
    reply.Badges->push_back({static_cast<std::int32_t>(BadgeType::PresentBox),
                             static_cast<std::int32_t>(call.store.Presents(userId, false).size())});
    // Counted afresh after the grants, so missions received just now drop out; the earlier running
    // list would still include them.
    reply.Badges->push_back({static_cast<std::int32_t>(BadgeType::Mission), Missions::ReceivableCount(call)});
    return Reply::Json(reply);
}

}  // namespace

std::vector<MissionProgress> Missions::Running(Call& call) {
    const Platform::DateTime now = ServerClock::WallTime(call.now);
    const std::string& userId = call.Signed().userId;
    std::vector<MissionProgress> running;
    for (const auto& mission : Master::Mission::Map().ReadAll(*call.world.Master())) {
        // Both the start and the end moment count as running.
        if (now < mission.StartAt || mission.EndAt < now) {
            continue;
        }
        MissionProgress progress;
        progress.missionId = mission.MissionId;
        progress.target = mission.TargetValue;
        // Must be set before the calls below: Counted and ReceiptKey both depend on it.
        progress.daily =
            mission.MissionCategoryId == Domain::Mission::Attribute::Value(Domain::Mission::Attribute::Daily);
        // The cap is applied in 64 bits before narrowing, so a huge tally cannot overflow:
        // 5000000000 against a target of 30 gives 30, while 12 stays 12. A capped value equals the
        // target, which is enough for Receivable.
        progress.progress = static_cast<std::int32_t>(
            std::min<std::int64_t>(Counted(call, mission, progress.daily), mission.TargetValue));
        // A tally of 0 means no receipt, and receivedAt then stays empty.
        if (const std::int64_t received = call.store.Tally(userId, ReceiptKey(progress, call.now));
            received != 0) {
            progress.receivedAt = received;
        }
        running.push_back(progress);
    }
    // Makes the order independent of the master's row order.
    std::sort(running.begin(), running.end(),
              [](const auto& left, const auto& right) { return left.missionId < right.missionId; });
    return running;
}

std::int32_t Missions::ReceivableCount(Call& call) {
    const auto running = Running(call);
    return static_cast<std::int32_t>(std::count_if(
        running.begin(), running.end(), [](const MissionProgress& each) { return each.Receivable(); }));
}

void AddMissionReplies(GameApi& api) {
    api.Get(EndPoint::Mission::List, List);
    api.Post(EndPoint::Mission::Receive, Receive);
}

}  // namespace VRDA::DevTools::SampleServer
