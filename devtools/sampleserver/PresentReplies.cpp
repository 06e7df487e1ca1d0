// The present box: what waits (some of it only until a time), what was received, and receiving
// what the player's holdings have room for.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Presents.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/net/endpoint/PresentBox.h"
#include "infrastructure/protocol/PresentBox/PresentBoxFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::PresentBox;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;

// Equals 86,400,000; the LL suffix makes the whole product 64-bit, so longer spans computed from
// it don't overflow a 32-bit int.
constexpr std::int64_t DAY_MILLISECONDS = 24LL * 3600 * 1000;

// Present 42 gets the tally "present_expires/42". AddExpiring writes and ExpiresAt reads through
// this one function, so a changed format here loses sight of the ends already stored under the old
// names.
std::string ExpiryName(std::int64_t presentId) {
    return "present_expires/" + std::to_string(presentId);
}

// The end time is looked up under the signed-in player, so the present has to be one of theirs.
// ExpireAt and ReceiveAt stay unset for a present without an end or not yet received.
Protocol::PresentListRow RowOf(Call& call, const Present& present) {
    Protocol::PresentListRow row;
    row.PresentBoxId = present.presentId;
    row.Reason = present.message;
    row.CreateAt = ServerClock::WallTime(present.createdAt);
    if (const auto expiresAt = Presents::ExpiresAt(call.store, call.Signed().userId, present.presentId)) {
        row.ExpireAt = ServerClock::WallTime(*expiresAt);
    }
    if (present.receivedAt) {
        row.ReceiveAt = ServerClock::WallTime(*present.receivedAt);
    }
    row.Reward.RewardType = present.rewardType;
    row.Reward.RewardId = present.rewardId;
    row.Reward.RewardQuantity = present.quantity;
    return row;
}

// Shared by List and Receive, so both replies describe the box in the same form.
std::vector<Protocol::PresentListRow> Waiting(Call& call) {
    std::vector<Protocol::PresentListRow> rows;
    for (const Present& present : call.store.Presents(call.Signed().userId, false)) {
        rows.push_back(RowOf(call, present));
    }
    return rows;
}

Reply List(Call& call) {
    Protocol::PresentBoxListGetResponse reply;
    reply.PresentList = Waiting(call);
    reply.TotalCount = static_cast<std::int32_t>(reply.PresentList->size());
    return Reply::Json(reply);
}

Reply History(Call& call) {
    Protocol::PresentBoxHistoryGetResponse reply;
    // Engages the optional before the loop, so a player who has received nothing gets an empty
    // list rather than an absent one.
    reply.PresentList.emplace();
    for (const Present& present : call.store.Presents(call.Signed().userId, true)) {
        reply.PresentList->push_back(RowOf(call, present));
    }
    return Reply::Json(reply);
}

// Handles the ids one by one in request order: an id that doesn't wait is refused, one without
// room stays in the box, and the others are granted and marked received.
Reply Receive(Call& call) {
    const auto request = call.Read<Protocol::PresentBoxReceivePostRequest>();
    Player& player = call.Signed();
    // A copy taken once, so the pointers found in it stay good while granting and marking change
    // the store.
    const std::vector<Present> waiting = call.store.Presents(player.userId, false);
    Protocol::PresentBoxReceivePostResponse reply;
    reply.ResultRewards.emplace();
    // A present named twice in one receive is granted once: the list of waiting ones was read before.
    std::set<std::int64_t> received;
    // A request without the id list counts as an empty one: nothing is granted and the reply only
    // shows what waits.
    for (const std::int64_t id : request.PresentBoxIds.value_or(std::vector<std::int64_t>{})) {
        if (!received.insert(id).second) {
            continue;
        }
        const auto found = std::find_if(waiting.begin(), waiting.end(),
                                        [&](const Present& present) { return present.presentId == id; });
        if (found == waiting.end()) {
            throw Refusal(400, RefusalCodes::BAD_REQUEST, "no such present waits: " + std::to_string(id));
        }
        // What the player cannot hold stays in the box, and the reply says the holdings are full.
        if (!Rewards::Fits(call, found->rewardType, found->rewardId, found->quantity)) {
            // Only this present is passed over. Later ids are still tried, since a smaller
            // quantity or another kind of reward may fit.
            reply.Errors.IsOverflow = 1;
            continue;
        }
        // Fits has just passed, so Grant has no remainder to send back to the box as a new
        // present. Room is measured anew for each id: with room for 7, two presents of 5 of one
        // item end with the first granted and the second still waiting.
        Rewards::Grant(call, found->rewardType, found->rewardId, found->quantity);
        call.store.MarkReceived(player.userId, id, call.now);
        Infrastructure::Networking::API::Protocol::Row::RewardRow reward;
        reward.RewardType = found->rewardType;
        reward.RewardId = found->rewardId;
        reward.RewardQuantity = found->quantity;
        reply.ResultRewards->push_back(reward);
    }
    // Read again after the loop, so the list lacks what was just received and still has what found
    // no room.
    reply.PresentList = Waiting(call);
    reply.TotalCount = static_cast<std::int32_t>(reply.PresentList->size());
    return Reply::Json(reply);
}

}  // namespace

Present Presents::AddExpiring(PlayerStore& store, const std::string& userId, Present present,
                              std::int64_t expiresAt) {
    // The present goes in first because the tally's name needs the id that the stored present
    // carries.
    const Present added = store.AddPresent(userId, std::move(present));
    store.AddTally(userId, ExpiryName(added.presentId), expiresAt);
    return added;
}

std::optional<std::int64_t> Presents::ExpiresAt(PlayerStore& store, const std::string& userId,
                                                std::int64_t presentId) {
    const std::int64_t expiresAt = store.Tally(userId, ExpiryName(presentId));
    // A tally of 0 stands for no end, so 0 itself can't serve as an end time.
    return expiresAt != 0 ? std::optional<std::int64_t>(expiresAt) : std::nullopt;
}

bool Presents::AnyEndingSoon(PlayerStore& store, const std::string& userId, std::int64_t now) {
    for (const Present& present : store.Presents(userId, false)) {
        const auto expiresAt = ExpiresAt(store, userId, present.presentId);
        // The limit is inclusive: with 7 days, an end exactly 604,800,000 ms after now already
        // counts. Presents without an end are passed over.
        if (expiresAt && *expiresAt <= now + NOTICE_DAYS * DAY_MILLISECONDS) {
            return true;
        }
    }
    return false;
}

void AddPresentReplies(GameApi& api) {
    api.Get(EndPoint::PresentBox::List, List);
    api.Get(EndPoint::PresentBox::History, History);
    api.Post(EndPoint::PresentBox::Receive, Receive);
}

}  // namespace VRDA::DevTools::SampleServer
