// The player's fighters (those it holds a card of, with the experience and friendship its fights
// and taps gave), the partner among them, the voices opened per category, and a tap: friendship
// for the first taps of the hour, nothing for more.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Tallies.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/net/endpoint/Fighter.h"
#include "infrastructure/protocol/Fighter/FighterFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Fighter;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

// The client allows three taps an hour; the server gives friendship for as many and no more.
constexpr std::int32_t TAPS_AN_HOUR = 3;
// Milliseconds, the unit of call.now, from which it is subtracted.
constexpr std::int64_t HOUR_MILLISECONDS = 60LL * 60 * 1000;
constexpr std::int32_t TAP_FRIENDSHIP = 1;

// The fighters of the player's cards, in the master's order.
std::vector<std::int32_t> Owned(Call& call) {
    // Works in two passes: the cards give the fighter ids, repeated when several cards share a
    // fighter, and the walk over the fighter table then yields each row at most once and sets the
    // order. A card without a master row adds nothing.
    auto& db = *call.world.Master();
    const auto cards = Master::Card::Map().ReadAll(db);
    std::vector<std::int32_t> held;
    for (const OwnedCard& card : call.store.Cards(call.Signed().userId)) {
        for (const auto& master : cards) {
            if (master.CardId == card.cardId) {
                held.push_back(master.FighterId);
            }
        }
    }
    std::vector<std::int32_t> fighters;
    for (const auto& fighter : Master::Fighter::Map().ReadAll(db)) {
        if (std::find(held.begin(), held.end(), fighter.FighterId) != held.end()) {
            fighters.push_back(fighter.FighterId);
        }
    }
    return fighters;
}

// A fighter of the player's; any other (another's, or none of the world's) is a bad request.
std::int32_t OwnedFighter(Call& call, std::int32_t fighterId) {
    // Hands the id back unchanged, so callers can check and use it in one expression.
    const auto fighters = Owned(call);
    if (std::find(fighters.begin(), fighters.end(), fighterId) == fighters.end()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "the player has no fighter " + std::to_string(fighterId));
    }
    return fighterId;
}

// Accepts a whole decimal number and nothing else. Empty text, a leading plus or space and a value
// beyond 32 bits fail in from_chars; "12a" parses as 12 but stops before the end, which the second
// test catches.
std::int32_t Number(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "not a number: " + std::string(text));
    }
    return value;
}

std::int32_t Friendship(Call& call, std::int32_t fighterId) {
    return static_cast<std::int32_t>(Tallies::Total(call, Tallies::Favorite(fighterId)));
}

Reply List(Call& call) {
    Protocol::FighterListGetResponse reply;
    // Engages the list first, so a player without fighters gets an empty list and push_back has
    // something to work on.
    reply.Fighters.emplace();
    for (const std::int32_t fighter : Owned(call)) {
        Protocol::FighterListGetResponse::FighterGetResponse row;
        row.FighterId = fighter;
        row.TotalExp = Tallies::Total(call, Tallies::FighterExp(fighter));
        row.FavoritePoint = Friendship(call, fighter);
        reply.Fighters->push_back(row);
    }
    return Reply::Json(reply);
}

Reply Partner(Call& call) {
    Protocol::FighterFavoriteGetResponse reply;
    // 0 stands for no partner, the value RemovePartner stores.
    reply.FighterId = call.Signed().partnerFighterId;
    return Reply::Json(reply);
}

Reply ChoosePartner(Call& call) {
    const auto request = call.Read<Protocol::FighterFavoritePostRequest>();
    Player& player = call.Signed();
    // The ownership check throws before the assignment, so a refused choice leaves the former
    // partner in place.
    player.partnerFighterId = OwnedFighter(call, request.FighterId);
    Protocol::FighterFavoritePostResponse reply;
    reply.FighterId = player.partnerFighterId;
    return Reply::Json(reply);
}

// Answers the fighter that was the partner (0 when there was none).
Reply RemovePartner(Call& call) {
    Player& player = call.Signed();
    Protocol::FighterFavoriteRemovePostResponse reply;
    // The old id must be copied into the reply before it is cleared.
    reply.FighterId = player.partnerFighterId;
    player.partnerFighterId = 0;
    return Reply::Json(reply);
}

// "<category>/<fighter>": the voices of that category and fighter the player has opened.
Reply Voices(Call& call) {
    const std::string_view tail = call.pathTail;
    const std::size_t slash = tail.find('/');
    // For "3/12" the part before the slash gives category 3 and the part after it fighter 12. The
    // fighter must be the player's, while a category that matches no voice just leaves the list
    // empty.
    const std::int32_t category = Number(tail.substr(0, slash));
    const std::int32_t fighter = OwnedFighter(call, Number(tail.substr(slash + 1)));
    const auto voices = Master::Voice::Map().ReadAll(*call.world.Master());
    Protocol::FighterVoiceGetResponse reply;
    reply.Activates.emplace();
    for (const Unlock& opened : call.store.Unlocks(call.Signed().userId, UnlockKind::Voice)) {
        // An unlock is matched by its voice id alone, so the category and the fighter have to come
        // from the voice table.
        const bool ofThese = std::any_of(voices.begin(), voices.end(), [&](const Master::Voice& voice) {
            return voice.VoiceId == opened.id && voice.VoiceCategory == category &&
                   voice.FighterId == fighter;
        });
        if (!ofThese) {
            continue;
        }
        Protocol::FighterVoiceGetResponse::ActivateGetResponse activate;
        activate.VoiceId = opened.id;
        activate.CreateAt = ServerClock::WallTime(opened.openedAt);
        // The finish time is filled in only for an unlock that has one.
        if (opened.finishedAt) {
            activate.FinishAt = ServerClock::WallTime(*opened.finishedAt);
        }
        reply.Activates->push_back(activate);
    }
    return Reply::Json(reply);
}

// The limit is per player, not per fighter, and its window slides with the clock. After taps at
// 10:00, 10:20 and 10:40, one at 10:50 earns nothing, but one at 11:01 counts again because the
// first has dropped out.
Reply Tap(Call& call) {
    const auto request = call.Read<Protocol::FighterInteractionTapPostRequest>();
    const std::int32_t fighter = OwnedFighter(call, request.FighterId);
    const std::string& userId = call.Signed().userId;
    const std::int64_t hourAgo = call.now - HOUR_MILLISECONDS;
    Protocol::FighterInteractionTapPostResponse reply;
    reply.Fighter.FighterId = fighter;
    if (call.store.Taps(userId, hourAgo).size() < static_cast<std::size_t>(TAPS_AN_HOUR)) {
        // Only a tap that earns friendship is stored, so further tapping does not lengthen the
        // wait. The tap and the friendship are recorded together; storing one without the other
        // would break the limit or lose the point.
        call.store.AddTap(userId, call.now);
        Tallies::Count(call, Tallies::Favorite(fighter), TAP_FRIENDSHIP);
        reply.Fighter.FavoritePointChange = TAP_FRIENDSHIP;
    }
    // Read after the counting, so the total already includes this tap's point. A tap over the
    // limit still gets a normal reply, with the total unchanged.
    reply.Fighter.FavoritePointTotal = Friendship(call, fighter);
    reply.InteractionTapTimes.emplace();
    // Queried again rather than reusing the first result, so that the tap just added is among the
    // times.
    for (const std::int64_t tapped : call.store.Taps(userId, hourAgo)) {
        reply.InteractionTapTimes->push_back({ServerClock::WallTime(tapped)});
    }
    return Reply::Json(reply);
}

}  // namespace

// Favorite is registered twice, reading the partner on GET and choosing it on POST. Voices is
// registered by prefix because its category and fighter are part of the path, which it takes from
// call.pathTail.
void AddFighterReplies(GameApi& api) {
    api.Get(EndPoint::Fighter::List, List);
    api.Get(EndPoint::Fighter::Favorite, Partner);
    api.Post(EndPoint::Fighter::Favorite, ChoosePartner);
    api.Post(EndPoint::Fighter::FavoriteRemove, RemovePartner);
    api.AddPrefix("GET", "/fighter/voice/", Voices, {}, 2);
    api.Post(EndPoint::Fighter::InteractionTap, Tap);
}

}  // namespace VRDA::DevTools::SampleServer
